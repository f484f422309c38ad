#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "platform/engine/Ref.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Camera.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace {

// The field of view the arrival starts from and narrows to, one degree a frame.
constexpr float kWarpFieldOfView = 160.0f;
constexpr float kNormalFieldOfView = 60.0f;
constexpr float kShieldSeconds = 4.0f;

}  // namespace

engine::Routine FloatingSpawnerSystem::CameraWarp(std::string name) {
    SetShown(FakeShield.get(), true);
    CommonGlobals::cameraWarping = true;
    engine::Component* gestures[] = {Scene3MultiUpdate.get(), Scene3BGMultiUpdate.get(),
                                     Scene3Rotate.get(),      Scene3BGRotate.get(),
                                     Scene3Twist.get(),       Scene3BGTwist.get(),
                                     Scene3MultiPinch.get()};
    // Held as handles: a gesture or the camera may go with its scene during the warp.
    std::vector<engine::Ref<engine::Component>> switchedOff;
    for (engine::Component* gesture : gestures) {
        if (gesture != nullptr) {
            gesture->SetEnabled(false);
            switchedOff.emplace_back(gesture);
        }
    }
    engine::Ref<space::Camera> camera = SystemCamera();
    if (camera) {
        camera->fieldOfView = kWarpFieldOfView;
    }

    while (camera && camera->fieldOfView > kNormalFieldOfView) {
        camera->fieldOfView -= 1.0f;
        co_await engine::NextFrame{};
    }

    if (camera && camera->transform()->childCount() > 0) {
        camera->transform()->GetChild(0)->localPosition = engine::Vector3(0.0f, 0.0f, -20.0f);
    }
    if (CommonGlobals::duringTutorial && name == "Alpha Centauri") {
        SetShown(TutorialProximaTooltip.get(), true);
    }
    if (engine::GameObject* pins = Scene3Globals::Instance()->PinHolder.get()) {
        if (engine::Transform* layer = pins->transform()->parent()) {
            layer->gameObject()->SetActive(true);
        }
    }
    RefreshInfoPanel();
    if (!CommonGlobals::duringTutorial) {
        SetExitButton();
    }
    // A planet to go on to keeps the shield up until the warp to it has started.
    if (!save::KeyExists(sectorkeys::ObjectNameToGO)) {
        SetShown(FakeShield.get(), false);
    }
    for (const engine::Ref<engine::Component>& gesture : switchedOff) {
        if (gesture) {
            gesture->SetEnabled(true);
        }
    }
    CommonGlobals::cameraWarping = false;

    co_await engine::WaitForSeconds{kShieldSeconds};
    SetShown(FakeShield.get(), false);
}
