#pragma once

#include <optional>

#include "flight/TargetPinState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/input/Finger.h"
#include "platform/maths/Vector2.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/FloatingWarp.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class ContentFitterRefresh;

namespace Orvenna {
class CameraS3;
}

namespace Orvenna::GalaxyScene::S1 {

// The galaxy scene's target pin. A tap picks the target nearest the finger on screen (galaxies,
// satellites, regions, the arm map's structures, member stars, the Solar System); the pin then
// follows it with its name and icon and the buttons that fit it, and hands the object to the
// information panel. Its warp flies the camera there and, 2.5 s later, opens what the target
// stands for: the arm map for the Orion Arm, the sector scene for the Solar System and for a
// member star, the 3D structure of anything else. It also takes the scene into and out of
// flight mode.
class WarpPinS1Extra : public engine::Component, public targetpin::PinState {
public:
    // Names of the galaxy models' copies, whose targets stand for a region.
    static constexpr const char* CloneMark = "Clone";
    // The name of a region's own target, which takes its icon from its region.
    static constexpr const char* RegionTargetName = "FloatingTarget";
    // Seconds between the warp's start and what it opens.
    static constexpr float kWarpSeconds = 2.5f;
    // Where the deselect button sits beside the centre button, and without it.
    static constexpr float kDeselectBesideCentre = -95.0f;
    static constexpr float kDeselectAlone = -45.0f;
    // The warp button's icon turn.
    static constexpr float kTargetIconTurn = -90.0f;
    // Flight mode: the scene root's scale and where the ship is put.
    static constexpr float kFlightModeScale = 10.0f;
    static constexpr float kViewScale = 0.002f;
    static constexpr double kScalerDivisor = 1000.0;
    static constexpr double kShipDepth = -10000.0;

    engine::Ref<ContentFitterRefresh> cfr;
    engine::Ref<space::FloatingRigidbody> SpaceShip;
    engine::Ref<ui::Text> NameLabel;
    engine::Ref<engine::GameObject> VisitS1Button;
    engine::Ref<engine::GameObject> FakeShield;
    engine::Ref<engine::GameObject> CenterObjectButton;
    engine::Ref<engine::GameObject> ObjectIcon;
    engine::Ref<engine::GameObject> InfoButton;
    engine::Ref<Orvenna::CameraS3> LookScript;
    engine::Ref<ui::Image> TargetIcon;
    engine::SpritePtr GoIcon;
    engine::Ref<ui::RectTransform> DeselectButton;
    bool changeOrientationBack = true;
    bool isShipModeOn = false;
    engine::ScreenOrientation currentOrientation = engine::ScreenOrientation::Portrait;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // --- Picking (WarpPinS1ExtraPick.cpp)
    void HandleFingerDown(const input::Finger& finger);
    void Pick(engine::Vector2 screenPoint);
    void PickRegion();
    void PickExtra(space::FloatingTarget* target, bool noCheck);

    // --- Warps and flight mode (WarpPinS1ExtraWarp.cpp)
    void ClickWarp();
    engine::Routine DelayedWarpTo();
    void SetNullTarget() { currentTarget = nullptr; }
    void CopyRocketShipLocation();
    void ResumeOrientation();

    // A member star of the structure on show: its warp opens its system in the sector scene.
    static bool IsMemberStar(const space::FloatingTarget& target);

private:
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    void ShowIcon(space::FloatingTarget& target);
    void PointTargetIcon();
    void PickRegionTarget(space::FloatingTarget& target);
    void PickObjectTarget(space::FloatingTarget& target);
    void ShowTargetName(space::FloatingTarget& target);
    void OpenWarpedTarget(const std::string& warpName, bool onMap, bool memberStar);
    // Member stars shrink by the divisor in flight mode and grow back after it.
    void ScaleMemberStars(bool shrink);

    int fingerDownListener_ = 0;
};

}  // namespace Orvenna::GalaxyScene::S1
