/*
 * Flies the camera to the target, opens what the target stands for when the flight time is over,
 * and takes the scene into and out of flight mode. ClickWarp starts the flight and the coroutine
 * DelayedWarpTo, which waits, resets the camera and has OpenWarpedTarget send the signals.
 * CopyRocketShipLocation and ResumeOrientation form a pair: the second reverses the star scaling
 * and the orientation change of the first, so each entry needs exactly one exit.
 */
#include <string>

#include "flight/CameraS3.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/Scene1Globals.h"
#include "galaxy/WarpPinS1Extra.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"
#include "platform/save/SaveFile.h"
#include "platform/space/FloatingScaler.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3.h"
#include "sector/SectorKeys.h"

namespace Orvenna::GalaxyScene::S1 {

namespace {

bool OnArmMap(const space::FloatingTarget* target) {
    if (target == nullptr || !Scene1Globals::OrionFloatingTargets) {
        return false;
    }
    for (const engine::Ref<space::FloatingTarget>& marker : *Scene1Globals::OrionFloatingTargets) {
        if (marker.get() == target) {
            return true;
        }
    }
    return false;
}

void SetUniformScale(const engine::Ref<engine::GameObject>& object, float scale) {
    if (object) {
        object->transform()->localScale = engine::Vector3(scale, scale, scale);
    }
}

bool IsLandscape(engine::ScreenOrientation orientation) {
    return orientation == engine::ScreenOrientation::LandscapeLeft ||
           orientation == engine::ScreenOrientation::LandscapeRight;
}

}  // namespace

void WarpPinS1Extra::ClickWarp() {
    if (!currentTarget) {
        return;
    }
    SetShown(FakeShield, true);
    if (LookScript) {
        LookScript->SetCenterIt(true);
    }
    Scene1Globals::warpedToObj = Scene1Globals::foundObj;
    if (warp) {
        warp->WarpTo(currentTarget.get());
    }
    OnWarp().Invoke();
    // Starts even when there is no warp to fly with, so the target still opens after the 2.5 s.
    // The shield shown above stays up until this routine hides it.
    StartCoroutine(DelayedWarpTo());
}

engine::Routine WarpPinS1Extra::DelayedWarpTo() {
    // What the warp opens is decided by the target it started for.
    const std::string warpName = currentTarget ? currentTarget->warpName : std::string();
    // Taken now because currentTarget can be emptied during the wait, for instance by
    // SetNullTarget.
    const bool onMap = OnArmMap(currentTarget.get());
    const bool memberStar = currentTarget && IsMemberStar(*currentTarget);
    co_await engine::WaitForSeconds{kWarpSeconds};
    SetShown(FakeShield, false);
    if (floatingCamera) {
        floatingCamera->transform()->localPosition = Scene1Globals::kCameraStart.ToVector3();
    }
    OpenWarpedTarget(warpName, onMap, memberStar);
    if (LookScript) {
        LookScript->CenterIt = false;
        LookScript->rotationSpeed = 1;
    }
    // Emptied only after the target has been opened; from here on LateUpdate fades the pin out.
    currentTarget = nullptr;
    const Scene1Globals* globals = Scene1Globals::Instance();
    engine::Transform* pivot = globals != nullptr && globals->SceneCamera
                                   ? globals->SceneCamera->transform()->parent()
                                   : nullptr;
    if (pivot != nullptr) {
        pivot->localRotation = engine::Quaternion::identity();
    }
}

void WarpPinS1Extra::OpenWarpedTarget(const std::string& warpName, bool onMap, bool memberStar) {
    // Tested first, so the Orion Arm opens the arm map even if its target is also a marker. The
    // flag signal goes out before the one that creates the map.
    if (warpName == galaxykeys::OrionArm) {
        ui::Signals::Send(galaxykeys::signals::SetOrionFlag);
        ui::Signals::Send(galaxykeys::signals::CreateOrionMap);
        return;
    }
    if (warpName == SectorScene::Scene3::DefaultSystem || memberStar) {
        // The name is saved before the jump is signalled, so it is in place when the sector scene
        // is asked for.
        save::Save(sectorkeys::SystemNameToGO, warpName);
        ui::Signals::Send(galaxykeys::signals::JumpToScene3Load);
        return;
    }
    // Only a marker of the open map closes it first; from the 3D view the toggle would open
    // the map over the structure being built.
    if (onMap) {
        ui::Signals::Send(galaxykeys::signals::CreateOrionMap);
    }
    ui::Signals::Send(galaxykeys::signals::CreateStructure);
}

// --- Flight mode

void WarpPinS1Extra::CopyRocketShipLocation() {
    // Without a target the pin fades out, and isShipModeOn makes HandleFingerDown ignore presses
    // until ResumeOrientation clears it.
    currentTarget = nullptr;
    changeOrientationBack = true;
    isShipModeOn = true;
    // currentOrientation still holds the value read in Start, unless an earlier entry changed it.
    // From portrait, the screen is turned and the old value is put back later; from landscape,
    // there is nothing to turn or put back.
    if (!IsLandscape(currentOrientation)) {
        engine::Screen::orientation = engine::ScreenOrientation::LandscapeLeft;
    } else {
        changeOrientationBack = false;
    }
    // Overrides both cases above. Storing AutoRotation makes ResumeOrientation hand the screen
    // back to the device instead of fixing it to one side, even if the scene started in landscape.
    if (engine::Device::autoRotationAllowed) {
        changeOrientationBack = true;
        currentOrientation = engine::ScreenOrientation::AutoRotation;
        engine::Screen::orientation = engine::ScreenOrientation::LandscapeLeft;
    }
    const Scene1Globals* globals = Scene1Globals::Instance();
    SetUniformScale(globals->Scene1Parent, kFlightModeScale);
    ScaleMemberStars(true);
    if (space::FloatingRigidbody* ship = SpaceShip.get()) {
        ship->SetPositionAndApply(space::FloatingPosition(engine::Vector3d(0.0, 0.0, kShipDepth)));
        ship->SetRotation(engine::Quaternion::identity());
    }
    if (globals->Scene1Parent) {
        globals->Scene1Parent->transform()->localRotation = engine::Quaternion::identity();
    }
}

void WarpPinS1Extra::ResumeOrientation() {
    if (floatingCamera) {
        floatingCamera->transform()->localPosition = Scene1Globals::kCameraStart.ToVector3();
        floatingCamera->transform()->localRotation = engine::Quaternion::identity();
    }
    if (changeOrientationBack) {
        engine::Screen::orientation = currentOrientation;
    }
    isShipModeOn = false;
    const Scene1Globals* globals = Scene1Globals::Instance();
    // The root gets a fixed scale, not one remembered from the entry, so going from 10 to 0.002
    // makes it 5000 times smaller.
    SetUniformScale(globals->Scene1Parent, kViewScale);
    ScaleMemberStars(false);
    const std::optional<GalacticObject>& selection = Scene1Globals::foundObj;
    if (selection && selection->CI && !selection->CI->empty()) {
        SetShown(globals->HideClusterNamesButton, true);
    }
}

void WarpPinS1Extra::ScaleMemberStars(bool shrink) {
    for (const engine::Ref<engine::GameObject>& star : Scene1Globals::CustomStars) {
        if (auto* scaler = star ? star->GetComponent<space::FloatingScaler>() : nullptr) {
            // The change is relative to the present value, so calls must alternate: a multiplier
            // of 5 shrinks to 0.005 and grows back to 5, but a second shrink in a row would leave
            // 0.000005.
            scaler->multiplier =
                shrink ? scaler->multiplier / kScalerDivisor : scaler->multiplier * kScalerDivisor;
        }
    }
}

}  // namespace Orvenna::GalaxyScene::S1
