/*
 * Picks a starting zoom for a star system, glides the camera between two distances and places the
 * cameras near a body. GetDefaultZoomSMAxis turns the orbit sizes of a system's components into
 * one distance in metres. ZoomToPos starts ZoomToPosition, which moves the camera frame by frame,
 * ends the warp by signal and then decides whether the exit button comes back. MoveCameraCloser
 * works apart from the glide and sets its values at once.
 */
#include <algorithm>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Camera.h"
#include "platform/ui/Signals.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace {

// The glide covers its distance in 2 s at normal speed.
constexpr float kGlideRate = 0.5f;
constexpr float kAfterWarpWait = 0.5f;
constexpr float kAfterPlanetWarpWait = 1.0f;
// Axes spread by more than this factor zoom to the smallest one.
constexpr float kSpreadFactor = 10.0f;
// The main camera stays this far inside its far clip plane.
constexpr float kFarClipMargin = 3.0f;

// The orbit size of a component in AU; 0 when it has none.
float ComponentAxis(const SystemComponent& sc) {
    // Zero stands for a missing value throughout. Without a direct or average axis the mean of the
    // extremes is used, so 6 and 4 give 5; one extreme alone gives 0.
    if (sc.SMAXIS_AU != 0.0f) {
        return sc.SMAXIS_AU;
    }
    if (sc.SMAXISAVG_AU != 0.0f) {
        return sc.SMAXISAVG_AU;
    }
    if (sc.SMAXISMAX_AU != 0.0f && sc.SMAXISMIN_AU != 0.0f) {
        return (sc.SMAXISMAX_AU + sc.SMAXISMIN_AU) / 2.0f;
    }
    return 0.0f;
}

bool IsPlanetLike(const SystemComponent& sc) {
    return sc.TYPE == "Planet" || sc.TYPE == "Dwarf planet";
}

void PlaceCamera(engine::Transform* camera, float depth) {
    if (camera != nullptr) {
        camera->localPosition = engine::Vector3(0.0f, 0.0f, depth);
    }
}

}  // namespace

// Planets decide the zoom when at least one has an axis; other components count only when none
// does. The result is in metres, and 0 means that no component has a known orbit size.
float Scene3Globals::GetDefaultZoomSMAxis(const std::vector<ComponentPtr>& scList) {
    std::vector<float> planetAxes;
    std::vector<float> otherAxes;
    for (const ComponentPtr& sc : scList) {
        if (!sc) {
            continue;
        }
        float axis = ComponentAxis(*sc);
        if (axis == 0.0f) {
            continue;
        }
        (IsPlanetLike(*sc) ? planetAxes : otherAxes).push_back(axis);
    }
    const std::vector<float>& axes = planetAxes.empty() ? otherAxes : planetAxes;
    if (axes.empty()) {
        return 0.0f;
    }
    auto [smallest, largest] = std::minmax_element(axes.begin(), axes.end());
    // Axes of 1 and 5 AU give 1 + 5 = 6 AU. Axes of 0.4 and 30 AU are too far apart (30 > 4), so
    // the result is 0.8 AU. A single axis is both smallest and largest and is doubled.
    float axisAU = *largest > kSpreadFactor * *smallest ? 2.0f * *smallest : *smallest + *largest;
    return axisAU * AU_TO_Meters;
}

void Scene3Globals::ZoomToPos(float fromDistance, float toDistance) {
    Scene3Globals* globals = Instance();
    globals->StartCoroutine(globals->ZoomToPosition(fromDistance, toDistance));
}

engine::Routine Scene3Globals::ZoomToPosition(float fromDistance, float toDistance) {
    SetShown(ExitSystemButton, false);
    ui::Signals::Send(appsignals::ResetTargetNoDelay);
    float t = 0.0f;
    while (t < 1.0f) {
        // The cap at 1 keeps a long last frame from overshooting toDistance. A time scale of 0
        // holds the glide where it is.
        t = std::min(t + engine::Time::deltaTime() * engine::Time::timeScale() * kGlideRate, 1.0f);
        // The handle is read anew on each frame because the camera may go away between frames; the
        // signals are still sent without it.
        if (input::MaintainDistance* camera = Scene3MaintainDistance.get()) {
            camera->distance = fromDistance + t * (toDistance - fromDistance);
        }
        ui::Signals::Send(appsignals::UpdateDistance);
        co_await engine::NextFrame{};
    }

    ui::Signals::Send(appsignals::EndWarp);
    SetShown(Starfield, false);
    co_await engine::WaitForSeconds{kAfterWarpWait};

    if (save::KeyExists(sectorkeys::ObjectNameToGO)) {
        ui::Signals::Send(appsignals::WarpToPlanet);
    }
    co_await engine::WaitForSeconds{kAfterPlanetWarpWait};

    // Tested after both waits, so a planet warp under way by then keeps the button hidden.
    if (CommonGlobals::duringTutorial || warpingToPlanet) {
        co_return;
    }
    SetShown(ExitSystemButton, FloatingSpawnerSystem::ExitButtonWanted());
}

void Scene3Globals::MoveCameraCloser(float size) {
    for (OrbitZoom* zoom : {customZoomScript.get(), customZoomScript2.get()}) {
        if (zoom == nullptr) {
            continue;
        }
        // The limits and the distance scale with size: a size of 5 gives 4 to 100, with the
        // distance at 10.
        zoom->setMinDistance(0.8f * size);
        zoom->setMaxDistance(20.0f * size);
        zoom->setDistance(2.0f * size);
    }

    float depth = 2.0f * size;
    if (engine::Transform* camera = mainCamera.get()) {
        if (auto* lens = camera->GetComponent<space::Camera>()) {
            depth = std::max(depth, -kFarClipMargin - lens->farClipPlane);
        }
    }
    PlaceCamera(mainCamera.get(), depth);
    PlaceCamera(mainCamera2.get(), 2.0f * size);
    PlaceCamera(terrainCamera.get(), 2.0f * size);
}
