#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "flight/TargetPinState.h"
#include "model/ObjectInfo.h"
#include "model/SystemComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/input/Finger.h"
#include "platform/input/Gestures.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/Vector2.h"
#include "platform/maths/Vector3.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingFollow.h"
#include "platform/space/FloatingLength.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/FloatingPoint.h"
#include "platform/space/FloatingPosition.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/FloatingWarp.h"
#include "platform/space/Light.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class ContentFitterRefresh;
class StopRotation;

namespace Orvenna {
class CameraS3;
}

namespace Orvenna::SectorScene {

// The sector scene's target pin: picks the star system (sector view) or the body (system view)
// under a tap, draws a pin that follows it, and owns every later step taken with that target:
// the warps to it and back, visits, orbit exits, ship mode and centring. Scene data sets the
// references; the names of the targets' objects are the catalogue names of what they stand for.
class WarpPinExtra : public engine::Component, public targetpin::PinState {
public:
    // --- Targets and positions of the later steps
    engine::Ref<space::FloatingTarget> InitialTarget;
    engine::Ref<space::FloatingTarget> SavedTarget;
    engine::Ref<space::FloatingTarget> CloneWarpTarget;
    engine::Ref<space::FloatingTarget> SavedCenteredTarget;
    space::FloatingPosition InitialPosition;
    engine::Ref<Orvenna::CameraS3> LookScript;

    // --- The pin's and the scene's UI
    engine::Ref<engine::GameObject> ExitOrbitButton;
    engine::Ref<engine::GameObject> LoadingCircle;
    engine::Ref<engine::GameObject> AUDistance;
    engine::Ref<engine::GameObject> ObjectIcon;
    engine::Ref<engine::GameObject> PinHeader;
    engine::Ref<engine::GameObject> CenterSystem;
    engine::Ref<engine::GameObject> ExitSubSystemButton;
    engine::Ref<engine::GameObject> VisitS3Button;
    engine::Ref<engine::GameObject> BG;
    engine::Ref<engine::GameObject> Slider;
    engine::Ref<engine::GameObject> FakeShield;
    engine::Ref<engine::GameObject> FlightModeButton;
    engine::Ref<engine::GameObject> InfoButton;
    engine::Ref<engine::GameObject> ZoomTwistTooltip;
    engine::Ref<engine::GameObject> RefreshButton;

    // --- Gesture drivers of the system view and its backdrop
    engine::Ref<input::MultiUpdate> Scene3BGMultiUpdate;
    engine::Ref<input::MultiUpdate> Scene3MultiUpdate;
    engine::Ref<input::ManualRotate> Scene3Rotate;
    engine::Ref<input::ManualRotate> Scene3BGRotate;
    engine::Ref<input::TwistRotate> Scene3Twist;
    engine::Ref<input::TwistRotate> Scene3BGTwist;
    engine::Ref<input::PinchScale> Scene3MultiPinch;
    engine::Ref<input::PinchScale> multiPinchScript;
    engine::Ref<input::PinchScale> multiPinchScript2;
    engine::Ref<ui::Image> TopInfo;
    engine::Ref<input::PitchYaw> CameraLookScript;
    engine::Ref<ContentFitterRefresh> cfr;
    engine::Ref<StopRotation> stopRotationScript;
    engine::Ref<space::FloatingObject> RocketShip;
    engine::Ref<space::FloatingRigidbody> SpaceShip;
    engine::Ref<ui::Text> NameLabel;
    engine::Ref<ui::RectTransform> DeselectButton;
    engine::Ref<engine::Transform> MainCamera;
    engine::MaterialPtr StarfieldInfiniteRGB;
    engine::MaterialPtr StarfieldInfinite;

    // --- State of visits, ship mode and centring
    std::vector<std::string> foundChildren;
    // Sprite names that call for the backdrop behind compact objects.
    std::vector<std::string> list{"Pulsar", "Magnetar", "BlackHole"};
    std::vector<std::pair<std::string, float>> actualMoonSizes;
    std::vector<engine::Ref<engine::GameObject>> savedPinInfo;
    // The centred member's orbit before centring, in the orbit's own precision.
    double angle = 0.0;
    double radius = 0.0;
    float currentDistance = 0.0f;
    float smallestSMAxis = 2.0056e11f;
    float calculatedMultiplier = 1.0f;
    float cameraZpos = 0.0f;
    float degreesPerSecond = 0.0f;
    float tempTopSystemPeriod = 0.0f;
    // 1 while a centring move runs; picking waits for 0.
    int warping = 0;
    // 0 in the system view, 1 orbiting an object, 2 orbiting an object inside a visit.
    int warpIndex = 0;
    bool changeOrientationBack = true;
    bool firstTutorialPass = true;
    bool isShipModeOn = false;
    engine::Vector3d localPosition;
    engine::Ref<space::Light> tempLight;
    engine::Ref<space::FloatingOrbit> orbit;
    engine::Ref<space::FloatingPoint> InitialParent;
    engine::Ref<space::FloatingPoint> TempMoon;
    engine::Ref<space::FloatingFollow> TemporaryFollowMoon;
    space::FloatingLength SavedOrbitRadius{0.0};
    engine::Ref<engine::GameObject> goLight;
    engine::Ref<engine::GameObject> terrainGo;
    engine::Ref<engine::GameObject> parentPlanet;
    engine::Ref<engine::Transform> InitialGOParent;
    // (parent, component) records of the visited object.
    std::pair<ComponentPtr, ComponentPtr> foundComponent;

    // Every static field with its default, so that a reset is one assignment.
    struct Statics {
        double tempScalerRange = 1.0;
        double currentMultiplier = 0.5;
    };
    static Statics statics;
    static inline double& tempScalerRange = statics.tempScalerRange;
    static inline double& currentMultiplier = statics.currentMultiplier;
    static void ResetStatics() { statics = Statics{}; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // --- Picking (WarpPinExtraPick.cpp)
    void HandleFingerDown(const input::Finger& finger);
    void Pick(engine::Vector2 screenPoint);
    void PickExtra(space::FloatingTarget* target);

    void SetFakeShield(bool value);
    void ResetTargetNoDelay();
    void CheckTutorialPhase();
    void TutorialCheckLanding();

    // --- The three button rules the later steps share
    static void ApplyExitSystemRule();
    static bool TimeSliderRule();
    static bool DistanceLabelRule();

    // --- Warps (WarpPinExtraWarp.cpp)
    void ZoomTransition();
    void ZoomTransitionInstant();
    void ClickWarp();
    void ClickWarpBack();
    void WarpToObject();
    engine::Routine DelayedView();
    engine::Routine DelayedMCPosition();
    engine::Routine WarpToObjectDelay(std::optional<std::string> name);

    // --- Visits (WarpPinExtraVisit.cpp)
    // The visit button: freezes the system view, starts the visit and warps to the target.
    void VisitSystemObj();
    // Freezes (false) or releases (true) the system view's animations, gestures and labels.
    void ToggleEverything(bool value);
    engine::Routine VisitSystemObject();

    // --- Leaving an orbit (WarpPinExtraExit.cpp)
    // The exit-orbit button: back to the system view, or from a moon to its planet's orbit.
    void ExitOrbit();
    // Leaves any visit depth straight to the system view.
    void ExitOrbitAnytime();
    engine::Routine ExitObjectOrbit();

    // --- Centring a subsystem (WarpPinExtraCentre.cpp)
    // The centre button: glides the picked member's orbit onto the system centre and zooms to
    // its own scale; in the Solar System it visits the picked body instead.
    void CenterSystemObject();
    // The exit-subsystem button: glides the member back to where it was.
    void ExitCenterSystemObject();
    // Both glides: 2 s of angle and radius, then the buttons and the clock of either end.
    engine::Routine DelayedWarp(engine::Ref<space::FloatingOrbit> floatingOrbit, double fromAngle,
                                double toAngle, double fromRadius, double toRadius,
                                engine::Vector3d offset, bool enter);
    // Collects into foundChildren the names of the records to hide while name is centred.
    void CheckChildren(const std::string& name, const std::vector<ComponentPtr>& scList);
    // Sets smallestSMAxis, the zoom basis of the centred member, in metres.
    void FindComponent(const std::string& name, const std::vector<ComponentPtr>& scList);

    // --- Ship mode (WarpPinExtraShip.cpp)
    // The flight-mode button: landscape, the chase camera, the system's bodies at the
    // terrestrial scale with their orbits and spins frozen, stars lit, and the ship placed
    // beside the visited body.
    void CopyRocketShipLocation();
    // The exit-flight-mode button: undoes every change of CopyRocketShipLocation.
    void ResumeOrientation();
    // The ship's shield and shaking off.
    static void ResetShipScripts();
    // A visited moon: the ship waits behind it for a moment, then turns to it.
    engine::Routine DelayedSpaceshipNearMoon();

    // --- Host-star scaling (WarpPinExtraScale.cpp)
    engine::Routine ScaleStellarObjects(float multiplier, std::string parentName, bool restore);
    engine::Routine ScaleStellarObjectsSeparate(engine::Ref<space::FloatingScaler> scaler,
                                                float multiplier, bool restore);
    // The dimming factor of the visited body's host star, as step 2 of a visit computes it:
    // capped at 50 for a moon, 20 otherwise; previous when the body has no orbit to measure.
    static float DimmingFactor(const ObjectInfo& system, const ComponentPtr& parent,
                               const ComponentPtr& component, float previous);
    // Above the body cap of that factor, every atmosphere lighting under go (inactive ones
    // too) gets the narrow sunset band.
    static void NarrowSunsetBand(engine::GameObject* go, float multiplier);

private:
    // Null objects are left alone: scene data may leave a button out.
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    static bool Shown(const engine::Ref<engine::GameObject>& object);
    void RequestWarp();
    void Arrive();
    void ResetShipRoot();
    void ShowTimeSliderByRule();
    void ColourIcon(const ComponentPtr& record);
    void OfferCentreButton(const ComponentPtr& record);
    void RenewSectorBadges(const std::string& name);
    void FadePin(float targetAlpha);
    float VisibleOpacity(space::FloatingTarget& target, engine::Vector3 screen);
    void ShowTargetName(space::FloatingTarget& target);

    // The visit's steps (WarpPinExtraVisit.cpp).
    bool VisitStart(bool& pairBuilt);
    void VisitBuild(bool pairBuilt);
    void VisitBuildMoon(bool pairBuilt);
    void VisitBuildBody(bool pairBuilt);
    void VisitLookAndDim();
    void VisitDim();
    void VisitFrame();
    void VisitLights();
    void VisitPlanetVisuals();
    void VisitHideFarLights();
    void VisitBackdrop();
    void VisitEnd();
    void SaveFoundComponent();
    // The exit's steps (WarpPinExtraExit.cpp).
    void ExitCommonStart();
    void ExitToSystemView();
    void ExitReshowSubsystem();
    void ExitRestoreHostStar();
    void ExitReleaseSystemView();
    void ExitToPlanetOrbit();
    void ExitCommonEnd();
    // Ship mode's steps (WarpPinExtraShip.cpp).
    void ShipModeRollButtons();
    void ShipModeCameras();
    void ShipModeOrientation();
    void ShipModeFreezeBodies();
    void ShipModeFreezeBody(engine::GameObject& body, bool gasGiantMoons);
    void ShipModeLightStar(engine::GameObject& star);
    void ShipModePlaceShip(const space::FloatingPosition& root);
    bool ShipModeMirrored(float cameraAngle) const;
    void LookAtFromShip(engine::GameObject* target);
    void ResumeBodies();
    void ResumeBody(engine::GameObject& body, bool gasGiantMoons);
    void ResumeLabelsAndCameras();
    // The centring's steps (WarpPinExtraCentre.cpp).
    void CentreSolarSystemBody();
    space::FloatingTarget* CentredMember();
    void HideOtherMembers(engine::GameObject* member);
    void SaveCentredOrbit();
    void GlideEnd(engine::GameObject* orbitObject, bool enter, bool fromCentre);
    void SolarSystemRedirect();
    engine::GameObject* Build(NullableString name, const ComponentPtr& record,
                              NullableString pairtype, NullableString parentType);

    int fingerDownListener_ = 0;
    // The sibling hidden while a moon is built, and the visited object's rotation before it is
    // brought in front of the camera.
    engine::Ref<engine::GameObject> parentMarker_;
    std::optional<engine::Quaternion> savedGoRotation_;
    // The lights ship mode gave the stars, and the stars' scales before it, restored as they
    // were rather than divided back, so that entering and leaving never drifts.
    std::vector<engine::Ref<space::Light>> shipModeLights_;
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Vector3>> shipModeStarScales_;
};

inline WarpPinExtra::Statics WarpPinExtra::statics;

}  // namespace Orvenna::SectorScene
