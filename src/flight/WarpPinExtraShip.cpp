/*
 * Switches a visited system into ship mode and back. CopyRocketShipLocation enters: it moves the
 * cameras behind the ship, turns the screen, freezes and resizes the bodies, lights the stars and
 * places the ship facing the visited object. ResumeOrientation leaves and works from what the
 * entry stored: the camera's z, an orbit radius, body sizes, star scales and the added lights.
 * ShipModeFreezeBodies sets TempMoon and, through ShipModeLightStar, ParentSize, so it has to run
 * before the ship is placed.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "builder/BodyKinds.h"
#include "builder/CopyMaterial.h"
#include "core/CommonGlobals.h"
#include "extras/ScalableText.h"
#include "flight/WarpPinExtra.h"
#include "flight/WarpPinExtraShared.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Device.h"
#include "platform/maths/Mathf.h"
#include "platform/space/AutoRotate.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/Planet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "sector/MagnetarPulse.h"
#include "sector/RotateAxisTilt.h"
#include "sector/Scene3.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

using namespace pinshared;

namespace {

// The chase camera sits just above and behind the ship; the cameras pull back from it.
const engine::Vector3d kChaseFollow{0.0, 0.005, 0.7};
constexpr float kChaseCameraZ = -2.3f;
// The ring's queue is one above the Jovian material's, so the two no longer share 3000 and keep a
// fixed order.
constexpr int kRingQueueShipMode = 3002;
constexpr int kJovianQueueShipMode = 3001;
constexpr int kQueueDefault = 3000;
// Stars get a light that reaches across the whole system.
constexpr float kStarLightIntensity = 5.0f;
constexpr float kStarLightRange = 1e10f;
// The star scale and the parent size, in terrestrial scales.
constexpr float kStarScale = 10.0f;
constexpr float kPairParentSize = 10.0f;
constexpr float kSingleParentSize = 20.0f;
// Above this many degrees between a star light and the pin's forward, the ship goes to the
// mirrored side.
constexpr float kMirrorAngle = 140.0f;
constexpr double kPlacementFactor = 1.5;
constexpr double kLookEpsilon = 1e-5;
constexpr float kMoonWait = 0.1f;
// A resumed body keeps a barely visible spin.
const engine::Vector3 kResumedSpin{0.0f, 0.0001f, 0.0f};
constexpr int kShipModeLayer = 3;
constexpr int kDefaultLayer = 0;
// In these systems of a giant the moons keep their orbits in ship mode.
constexpr std::array<const char*, 2> kKeptOrbits = {"Neptune", "Triton"};
constexpr const char* kPlanetParentPrefix = "PlanetParent";
// A giant's moon system: the ship parent, the giant and its moons' parent.
constexpr int kGasGiantSystemChildren = 3;

// An unset orientation counts as not landscape.
bool IsLandscape(const std::optional<engine::ScreenOrientation>& orientation) {
    return orientation == engine::ScreenOrientation::LandscapeLeft ||
           orientation == engine::ScreenOrientation::LandscapeRight;
}

void SetLocalPosition(const engine::Ref<engine::Transform>& transform, engine::Vector3 position) {
    if (transform) {
        transform->localPosition = position;
    }
}

void PressOnce(const engine::Ref<engine::GameObject>& object) {
    if (auto* button = object ? object->GetComponent<ui::Button>() : nullptr) {
        button->Press();
    }
}

// A star is recognised by the scripts found on it or below it, not by its name or record; one of
// the four is enough.
bool IsStar(engine::GameObject& object) {
    return object.GetComponentInChildren<CopyMaterial>(true) != nullptr ||
           object.GetComponentInChildren<space::BlackHole>(true) != nullptr ||
           object.GetComponentInChildren<MagnetarPulse>(true) != nullptr ||
           object.GetComponentInChildren<RotateAxisTilt>(true) != nullptr;
}

// The moons of a giant lose their orbits in ship mode, except around Neptune and Triton.
bool FlattensGasGiantMoons(engine::Transform& root) {
    // Three children and a live JovianParent mark the layout of a giant's system; with any other
    // count the orbits are left alone.
    if (root.childCount() != kGasGiantSystemChildren || !Scene3Globals::JovianParent) {
        return false;
    }
    // An absent CurrentName equals neither kept name, so the moons are then flattened.
    const NullableString& name = CommonGlobals::CurrentName;
    for (const char* kept : kKeptOrbits) {
        if (name == kept) {
            return false;
        }
    }
    return true;
}

// The spin sits on the second child, so a body with fewer children has none.
space::AutoRotate* SpinOf(engine::GameObject& body) {
    engine::GameObject* second = ChildObject(&body, 1);
    return second != nullptr ? second->GetComponent<space::AutoRotate>() : nullptr;
}

void EnablePitchYawSpins(engine::Transform* root, bool enabled) {
    if (root == nullptr) {
        return;
    }
    for (auto* spin :
         root->gameObject()->GetComponentsInChildren<input::PitchYawAutoRotate>(true)) {
        spin->SetEnabled(enabled);
    }
}

void SetStarVisualsLayer(int layer) {
    EachLive(Scene3Globals::RocketStarVisuals, [layer](engine::GameObject& visual) {
        CommonGlobals::SetGameLayerRecursive(&visual, layer);
    });
}

void SetRenderQueues(int ring, int jovian) {
    if (Scene3Globals::RingMat) {
        Scene3Globals::RingMat->renderQueue = ring;
    }
    Scene3Globals* globals = Scene3Globals::Instance();
    if (globals != nullptr && globals->JovianMat) {
        globals->JovianMat->renderQueue = jovian;
    }
}

std::string NameOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->name : std::string();
}

}  // namespace

void WarpPinExtra::ResetShipScripts() {
    ui::Signals::Send(appsignals::ShieldOff);
    ui::Signals::Send(appsignals::ShakeOff);
}

// Enters ship mode. Values needed for the way back are stored before the steps that overwrite
// them, and the bodies are touched only when the root holds more than the ship parent.
void WarpPinExtra::CopyRocketShipLocation() {
    ShipModeRollButtons();
    SetShown(RefreshButton, false);
    SavedOrbitRadius = space::FloatingLength(0.0);
    actualMoonSizes.clear();
    // Read before ShipModeCameras moves the camera to z = -2.3; ResumeLabelsAndCameras puts this z
    // back.
    cameraZpos = worldCamera ? worldCamera->transform()->localPosition.z : 0.0f;
    ShipModeCameras();
    // Set ahead of ShipModeOrientation, which clears it when the screen is already landscape.
    changeOrientationBack = true;
    isShipModeOn = true;
    ShipModeOrientation();
    if (Scene3Globals::isSolCenter) {
        SetRenderQueues(kRingQueueShipMode, kJovianQueueShipMode);
    }
    engine::Transform* root = RocketShip ? RocketShip->transform() : nullptr;
    // An empty system (nothing but the ship parent) changes only the view.
    if (root != nullptr && root->childCount() > 1) {
        const space::FloatingPosition rootPosition = RocketShip->position;
        // Has to come before ShipModePlaceShip, which reads the ParentSize that a star sets here,
        // and before the TempMoon test below.
        ShipModeFreezeBodies();
        EnablePitchYawSpins(root, false);
        ShipModePlaceShip(rootPosition);
        // If the visited object is itself one of the frozen bodies, the ship is moved next to it
        // by the delayed routine; otherwise it keeps its place and only turns.
        if (TempMoon) {
            StartCoroutine(DelayedSpaceshipNearMoon());
        } else {
            LookAtFromShip(Scene3Globals::go.get());
        }
    }
    SetStarVisualsLayer(kShipModeLayer);
    ui::Signals::Send(appsignals::HideBillboard);
}

void WarpPinExtra::ShipModeRollButtons() {
    Scene3Globals* globals = Scene3Globals::Instance();
    if (globals == nullptr) {
        return;
    }
    SetShown(globals->LeftRollButton, true);
    SetShown(globals->RightRollButton, true);
    if (!CommonGlobals::showTwistRoll) {
        PressOnce(globals->LeftRollButton);
        PressOnce(globals->RightRollButton);
    }
}

void WarpPinExtra::ShipModeCameras() {
    Scene3Globals* globals = Scene3Globals::Instance();
    if (globals != nullptr && globals->CameraFollow) {
        globals->CameraFollow->localPosition = kChaseFollow;
    }
    const engine::Vector3 chase{0.0f, 0.0f, kChaseCameraZ};
    if (globals != nullptr) {
        SetLocalPosition(globals->terrainCamera, chase);
    }
    if (worldCamera) {
        worldCamera->transform()->localPosition = chase;
    }
    SetLocalPosition(MainCamera, chase);
}

// Forces landscape and decides whether leaving turns the screen back. Starting from portrait the
// flag stays true, from landscape it becomes false. Where auto rotation is allowed it is true
// again and currentOrientation is replaced by AutoRotation, so ResumeOrientation hands the screen
// back to rotation, not to one side.
void WarpPinExtra::ShipModeOrientation() {
    std::optional<engine::ScreenOrientation>& current = Scene3Globals::currentOrientation;
    if (IsLandscape(current)) {
        changeOrientationBack = false;
    } else {
        engine::Screen::orientation = engine::ScreenOrientation::LandscapeLeft;
    }
    if (engine::Device::autoRotationAllowed) {
        changeOrientationBack = true;
        current = engine::ScreenOrientation::AutoRotation;
        engine::Screen::orientation = engine::ScreenOrientation::LandscapeLeft;
    }
}

// RocketShip is dereferenced without a test, so the caller has to check it. TempMoon is cleared
// first so that a match from an earlier entry cannot linger.
void WarpPinExtra::ShipModeFreezeBodies() {
    TempMoon = nullptr;
    engine::Transform* root = RocketShip->transform();
    const bool gasGiantMoons = FlattensGasGiantMoons(*root);
    const std::vector<engine::Transform*> children = root->children();
    for (engine::Transform* child : children) {
        engine::GameObject* body = child ? child->gameObject() : nullptr;
        // Inactive or childless bodies are left as they are.
        if (body != nullptr && body->activeSelf() && child->childCount() > 0) {
            ShipModeFreezeBody(*body, gasGiantMoons);
        }
    }
}

// Stops one body and readies it for the chase view. ResumeBody is the counterpart, so a change
// made here needs its reversal there.
void WarpPinExtra::ShipModeFreezeBody(engine::GameObject& body, bool gasGiantMoons) {
    if (space::AutoRotate* spin = SpinOf(body)) {
        spin->angularVelocity = engine::Vector3::zero();
    }
    // Matched by name alone: TempMoon is the child that carries the visited object's name,
    // whatever its kind, and stays null if that child has no FloatingPoint.
    if (Scene3Globals::go && body.name == Scene3Globals::go->name) {
        TempMoon = body.GetComponent<space::FloatingPoint>();
    }
    if (auto* visual = body.GetComponent<space::FloatingOrbitVisual>()) {
        visual->SetEnabled(false);
        if (auto* target = body.GetComponent<space::FloatingTarget>()) {
            target->SetEnabled(false);
        }
        auto* orbit = body.GetComponent<space::FloatingOrbit>();
        if (gasGiantMoons && orbit != nullptr) {
            // The giant's parent takes the moon's offset while the moon's orbit radius drops to
            // zero. The radius is saved before it is cleared, so that ResumeBody can restore it.
            Scene3Globals::JovianParent->localPosition = body.transform()->localPosition;
            SavedOrbitRadius = orbit->radius;
            orbit->radius = space::FloatingLength(0.0);
        }
    }
    engine::GameObject* visual = ChildObject(&body, 0);
    const float terrestrial = HalcyraGlobals::TerrestrialScale;
    // Planets of another size are brought to the terrestrial scale and remembered by name: with a
    // terrestrial scale of 1, a body at 3 is stored as 3 and set to 1. One already at that scale
    // needs no record.
    if (visual != nullptr && visual->transform()->localScale.x != terrestrial &&
        !body.name.starts_with(kPlanetParentPrefix) &&
        visual->GetComponent<space::Planet>() != nullptr) {
        actualMoonSizes.emplace_back(visual->name, visual->transform()->localScale.x);
        visual->transform()->localScale = engine::Vector3::one() * terrestrial;
    }
    if (IsStar(body)) {
        ShipModeLightStar(body);
    }
}

// Gives a star a far-reaching light, sets the ParentSize that the ship's distance is based on, and
// enlarges the star. With a terrestrial scale of 2, ParentSize becomes 20 in a pair system and 40
// otherwise, and a star of scale 1 grows to 20.
void WarpPinExtra::ShipModeLightStar(engine::GameObject& star) {
    const float terrestrial = HalcyraGlobals::TerrestrialScale;
    const bool pair = Scene3Globals::objInfo && Scene3Globals::objInfo->PAIRTYPE;
    HalcyraGlobals::ParentSize = terrestrial * (pair ? kPairParentSize : kSingleParentSize);
    // One light per star: a magnetar's or a tilted star's second, fainter request would land
    // on the same object, so every star shines with the strong light.
    auto* light = star.AddComponent<space::Light>();
    light->intensity = kStarLightIntensity;
    light->range = kStarLightRange;
    tempLight = light;
    // tempLight keeps only the latest light, while this list keeps each one so that
    // ResumeOrientation can remove them all.
    shipModeLights_.emplace_back(light);
    // Entering again before leaving keeps the scale from before the first entry.
    const bool recorded =
        std::any_of(shipModeStarScales_.begin(), shipModeStarScales_.end(),
                    [&star](const auto& entry) { return entry.first.get() == &star; });
    if (!recorded) {
        shipModeStarScales_.emplace_back(&star, star.transform()->localScale);
    }
    star.transform()->localScale = star.transform()->localScale * (terrestrial * kStarScale);
}

// Decides whether the ship goes to the mirrored side; one light past the limit is enough. Angles
// end at 180, so a camera angle of 40 or more can never mirror. A light at 170 with a camera angle
// of 20 gives 150, which does.
bool WarpPinExtra::ShipModeMirrored(float cameraAngle) const {
    bool mirrored = false;
    EachLive(Scene3Globals::SystemLights, [&](engine::GameObject& light) {
        engine::Transform* holder = light.transform()->parent();
        // Used as a direction from the world origin, not from the pin.
        const engine::Vector3 from = holder ? holder->position() : engine::Vector3::zero();
        const float d = engine::Vector3::Angle(from, transform()->forward());
        mirrored = mirrored || d - cameraAngle > kMirrorAngle;
    });
    return mirrored;
}

// Puts the ship at a distance of 1.5 r from the system root, level with it. For a terrestrial
// scale of 1 and a ParentSize of 20, r = 20 + (1 + 2) = 23 and the distance is 34.5. An angle of 0
// gives the offset (0, 0, -34.5), or (34.5, 0, 0) when mirrored.
void WarpPinExtra::ShipModePlaceShip(const space::FloatingPosition& root) {
    float a = 0.0f;
    bool anyLight = false;
    EachLive(Scene3Globals::SystemLights, [&anyLight](engine::GameObject&) { anyLight = true; });
    if (anyLight && worldCamera && Scene3Globals::go) {
        // The angle lies between the two position vectors as seen from the world origin. Without a
        // light, a camera or a visited object it stays 0.
        a = engine::Vector3::Angle(worldCamera->transform()->position(),
                                   Scene3Globals::go->transform()->position());
    }
    const bool mirrored = ShipModeMirrored(a);
    const double parentSize = HalcyraGlobals::ParentSize;
    const double r = parentSize + (HalcyraGlobals::TerrestrialScale + parentSize / 10.0);
    const double radians = a * engine::Mathf::Deg2Rad;
    const double along = kPlacementFactor * r * (mirrored ? std::cos(radians) : std::sin(radians));
    const double across =
        -kPlacementFactor * r * (mirrored ? std::sin(radians) : std::cos(radians));
    if (space::FloatingRigidbody* ship = SpaceShip.get()) {
        ship->SetPositionAndApply(root + engine::Vector3d(along, 0.0, across));
    }
}

// Turns the ship towards the target without moving it; a missing ship or target leaves the
// rotation alone.
void WarpPinExtra::LookAtFromShip(engine::GameObject* target) {
    space::FloatingRigidbody* ship = SpaceShip.get();
    if (ship == nullptr || target == nullptr) {
        return;
    }
    const engine::Vector3d to = engine::Vector3d(target->transform()->position()) -
                                engine::Vector3d(ship->transform()->position());
    // A distance under 1e-5 has no usable direction, so zero is passed on instead of a normalised
    // vector.
    const engine::Vector3 direction =
        to.magnitude() < kLookEpsilon ? engine::Vector3::zero() : to.normalized().ToVector3();
    ship->SetRotation(engine::Quaternion::LookRotation(direction));
}

// Brings the ship to TempMoon with a short-lived follower instead of a direct move. The follower
// is added after 0.1 s, holds the ship 1.5 terrestrial scales behind the moon for another 0.1 s,
// and is then destroyed so that it no longer ties the ship to the moon.
engine::Routine WarpPinExtra::DelayedSpaceshipNearMoon() {
    ShowAll(Scene3Globals::FlightModeTexts, true);
    co_await engine::WaitForSeconds{kMoonWait};
    if (space::FloatingRigidbody* ship = SpaceShip.get()) {
        auto* follow = ship->gameObject()->AddComponent<space::FloatingFollow>();
        follow->localPosition = {0.0, 0.0, -kPlacementFactor * HalcyraGlobals::TerrestrialScale};
        follow->target = TempMoon;
        // Straight behind the moon, not gliding there.
        follow->damping = 0.0f;
        TemporaryFollowMoon = follow;
    }
    co_await engine::WaitForSeconds{kMoonWait};
    if (space::FloatingFollow* follow = TemporaryFollowMoon.get()) {
        engine::DestroyImmediate(follow);
    }
    // ResumeLabelsAndCameras can clear TempMoon during the waits, so it is tested again.
    if (TempMoon) {
        LookAtFromShip(TempMoon->gameObject());
    }
}

// Leaves ship mode, reversing CopyRocketShipLocation from the stored values. The lists of lights
// and star scales are emptied on the way, so the next entry records afresh.
void WarpPinExtra::ResumeOrientation() {
    ui::Signals::Send(appsignals::ShowBillboard);
    for (engine::Ref<space::Light>& light : shipModeLights_) {
        if (light) {
            engine::DestroyImmediate(light.get());
        }
    }
    shipModeLights_.clear();
    tempLight = nullptr;
    if (Scene3Globals* globals = Scene3Globals::Instance()) {
        SetShown(globals->LeftRollButton, false);
        SetShown(globals->RightRollButton, false);
    }
    const ComponentPtr& visited = foundComponent.second;
    // Refreshing is offered only for a planet or a moon outside the default system.
    const bool refreshable =
        (IsType(visited, bodykinds::kPlanet) || IsType(visited, bodykinds::kNatural)) &&
        Scene3Globals::objInfo && !InSolarSystem();
    if (refreshable) {
        SetShown(RefreshButton, true);
    }
    isShipModeOn = false;
    ResumeLabelsAndCameras();
    if (Scene3Globals::isSolCenter) {
        SetRenderQueues(kQueueDefault, kQueueDefault);
    }
    // False when the screen was already landscape on entry, so nothing turns then. Otherwise the
    // stored value applies, which is AutoRotation if ShipModeOrientation put that there.
    if (changeOrientationBack && Scene3Globals::currentOrientation) {
        engine::Screen::orientation = *Scene3Globals::currentOrientation;
    }
    ResumeBodies();
    EachLive(Scene3Globals::FlightModeTexts, [](engine::Component& label) {
        auto* text = dynamic_cast<ScalableText*>(&label);
        if (ui::RichText* rich = text ? text->richText.get() : nullptr) {
            rich->color = engine::Color::white();
        }
    });
    SetStarVisualsLayer(kDefaultLayer);
}

void WarpPinExtra::ResumeLabelsAndCameras() {
    const std::string visitedName = NameOf(Scene3Globals::go);
    EachLive(Scene3Globals::FlightModeTexts, [&visitedName](engine::Component& label) {
        auto* text = dynamic_cast<ScalableText*>(&label);
        if (text == nullptr) {
            return;
        }
        text->ApplyLayout();
        // Only the visited object's own label is switched off; the others just get their layout
        // again.
        if (text->parent && text->parent->name == visitedName) {
            text->gameObject()->SetActive(false);
        }
    });
    const engine::Vector3 back{0.0f, 0.0f, cameraZpos};
    if (worldCamera) {
        worldCamera->transform()->localPosition = back;
    }
    SetLocalPosition(MainCamera, back);
    Scene3Globals* globals = Scene3Globals::Instance();
    if (globals == nullptr) {
        return;
    }
    SetLocalPosition(globals->terrainCamera, back);
    if (space::FloatingFollow* follow = globals->CameraFollow.get()) {
        follow->localPosition = engine::Vector3d();
        // TempMoon is used up here: the camera returns to the visited body and the reference is
        // cleared. Without one the camera follows the system root.
        if (TempMoon) {
            follow->target = TempMoon;
            TempMoon = nullptr;
        } else {
            follow->target = RocketShip.get();
        }
    }
}

void WarpPinExtra::ResumeBodies() {
    engine::Transform* root = RocketShip ? RocketShip->transform() : nullptr;
    if (root == nullptr) {
        return;
    }
    // Worked out afresh, so it matches the answer given on entry only while CurrentName,
    // JovianParent and the root's child count are unchanged.
    const bool gasGiantMoons = FlattensGasGiantMoons(*root);
    const std::vector<engine::Transform*> children = root->children();
    for (engine::Transform* child : children) {
        if (child != nullptr) {
            ResumeBody(*child->gameObject(), gasGiantMoons);
        }
    }
    // Emptied only after the loop, because ResumeBody looks up each star's scale in it.
    shipModeStarScales_.clear();
    EnablePitchYawSpins(root, true);
}

void WarpPinExtra::ResumeBody(engine::GameObject& body, bool gasGiantMoons) {
    const bool active = body.activeSelf();
    engine::Transform* own = body.transform();
    auto* visual = body.GetComponent<space::FloatingOrbitVisual>();
    if (active && visual != nullptr) {
        // The visited body is left out, so its orbit line and target are not switched on again
        // here.
        if (!Scene3Globals::go || body.name != Scene3Globals::go->name) {
            const bool moonOfPlanet =
                warpIndex == 1 && own->parent() != nullptr &&
                own->parent()->gameObject()->name.starts_with(kPlanetParentPrefix);
            // The orbit line returns for a moon under a planet parent on a first warp, or for a
            // body with a single child.
            if (moonOfPlanet || own->childCount() == 1) {
                visual->SetEnabled(true);
            }
            if (auto* target = body.GetComponent<space::FloatingTarget>()) {
                target->SetEnabled(true);
            }
        }
        auto* orbit = body.GetComponent<space::FloatingOrbit>();
        if (gasGiantMoons && orbit != nullptr) {
            // Reverses the exchange made in ShipModeFreezeBody: the giant's parent goes back to
            // the centre and the orbit regains its radius.
            Scene3Globals::JovianParent->localPosition = engine::Vector3::zero();
            orbit->radius = SavedOrbitRadius;
        }
    }
    if (active && body.name.starts_with(kPlanetParentPrefix) && own->childCount() > 1) {
        // The child count tested above guarantees that both lookups return an object.
        ChildObject(&body, 0)->SetActive(false);
        ChildObject(&body, 1)->SetActive(true);
    }
    if (engine::GameObject* first = ChildObject(&body, 0)) {
        // Sizes are found by the first child's name and the loop does not stop at a match, so with
        // equal names the last stored size applies.
        for (const auto& [name, scale] : actualMoonSizes) {
            if (first->name == name) {
                first->transform()->localScale = engine::Vector3::one() * scale;
            }
        }
    }
    if (active && own->childCount() > 1) {
        if (space::AutoRotate* spin = SpinOf(body)) {
            spin->angularVelocity = kResumedSpin;
        }
    }
    if (!IsStar(body)) {
        return;
    }
    // The recorded scale is exact and also covers repeated entries, so it is preferred to undoing
    // the multiplication.
    for (const auto& [star, scale] : shipModeStarScales_) {
        if (star.get() == &body) {
            own->localScale = scale;
            return;
        }
    }
    // Without a record the scale is divided by the factor ShipModeLightStar multiplies by: with a
    // terrestrial scale of 2, 20 / (2 * 10) gives 1.
    own->localScale = own->localScale / (HalcyraGlobals::TerrestrialScale * kStarScale);
}

}  // namespace Orvenna::SectorScene
