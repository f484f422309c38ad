#pragma once

#include <array>

#include "core/SceneGlobals.h"
#include "extras/FlightModeSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"

namespace scenes {

// What the scene "Menu - Flight Mode Settings" holds, for its opener and tests: the panel, the
// buttons of its choice rows (terrain resolution, terrain detail, triangle size, gravity) and
// its close button.
struct FlightModeSettingsMenu {
    Orvenna::FlightModeSettings* panel = nullptr;
    std::array<ui::Button*, 4> choiceButtons{};
    ui::Button* closeButton = nullptr;
};

// The panel on its own canvas: one row per on/off setting (label pair, state image, toggle),
// the three terrain rows and the gravity row (label pair and a button for the next choice),
// the four profile toggles in one group, the look-sensitivity slider (0 to 1) and the close
// button, which closes the panel and unloads the scene.
FlightModeSettingsMenu BuildFlightModeSettingsMenu(engine::Scene& scene);
void BuildFlightModeSettingsScene(engine::Scene& scene);

// A 3D scene's flight-mode settings button opens the panel's scene over it.
void BindFlightModeSettingsButton(engine::GameObject* button, SceneGlobals& moves);

}  // namespace scenes
