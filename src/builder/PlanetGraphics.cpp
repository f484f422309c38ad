/*
 * Three signal handlers switch a planet's rocks, surface clouds and underwater haze to match the
 * current global options, provided the part is there.
 */
#include "builder/PlanetGraphics.h"

#include <string>

#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/ui/Signals.h"

namespace Orvenna {

void PlanetGraphics::Awake() {
    // The signal's text is ignored: the handlers read HalcyraGlobals, so the options must be
    // written before the signal is sent.
    ui::Signals::Bind(this, appsignals::ToggleRocks,
                      [this](const std::string&) { ToggleSpawnRocks(); });
    ui::Signals::Bind(this, appsignals::ToggleSurfaceClouds,
                      [this](const std::string&) { ToggleSurfaceClouds(); });
    ui::Signals::Bind(this, appsignals::ToggleHaze,
                      [this](const std::string&) { ToggleUnderwaterHaze(); });
}

void PlanetGraphics::ToggleSpawnRocks() {
    if (space::TerrainObjectScatterer* rocks = TerrainSpawnerScript.get()) {
        rocks->SetEnabled(HalcyraGlobals::spawnRocks);
    }
}

void PlanetGraphics::ToggleSurfaceClouds() {
    if (engine::GameObject* clouds = InnerCloudSphere.get()) {
        // Both flags are read afresh at each signal, so changing canHaveClouds has no effect until
        // ToggleSurfaceClouds runs again.
        clouds->SetActive(HalcyraGlobals::surfaceClouds && canHaveClouds);
    }
}

void PlanetGraphics::ToggleUnderwaterHaze() {
    if (engine::GameObject* haze = InnerAtmosphere.get()) {
        haze->SetActive(HalcyraGlobals::underwaterHaze && canHaveHaze);
    }
}

}  // namespace Orvenna
