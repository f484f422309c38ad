/*
 * Drives a character walking on a terrain planet through engine callbacks that share state such as
 * isDead, Movement and beamingDown. Start finds the planet, its sea and the cameras, which the
 * later steps rely on. FixedUpdate applies look input to body and camera before the base class's
 * step, and UpdateRotation points gravity at the planet's centre and rights the body. Update tests
 * sea and core first, since either can kill, then turns input into direction, animation, jump
 * button and ground state. Both deaths end in DelayedExitShip, which signals the boarding.
 */
#include "flight/PlayerMovement.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>

#include "builder/Create3DSystemComponent.h"
#include "builder/TerrainPlanetParts.h"
#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "flight/Children.h"
#include "flight/MobileJoystick.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Time.h"
#include "platform/input/Touch.h"
#include "platform/maths/Quaternion.h"
#include "platform/services/AudioSource.h"
#include "platform/space/FloatingFollow.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Terrain.h"
#include "platform/space/TerrainObjectScatterer.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace Orvenna::SectorScene::S3 {

namespace {

using children::ChildOf;
using children::LastChildOf;
using children::SetShown;
using engine::GameObject;
using engine::Vector3;
using engine::Vector3d;
using Parts = Orvenna::TerrainPlanetParts;

const Vector3 kCameraBack{0.0f, 0.0f, -0.5f};
const Vector3 kFollowOffset{0.5f, 1.8f, -1.0f};
constexpr float kPoleShare = 0.7f;
constexpr float kLookDamping = 0.6f;
constexpr float kCoreWalkSpeed = 3.0f;
constexpr float kCoreAcceleration = 1.0f;
constexpr float kCoreAnimatorSpeed = 0.2f;
constexpr float kLavaBoardingDelay = 8.0f;
constexpr float kCoreBoardingDelay = 2.0f;
constexpr int kOceanChildMinimum = 7;
constexpr const char* kCoreMark = " Core";

void SetSliderShown(bool shown) {
    if (ui::Slider* slider = Scene3Globals::PlayerTimeSlider.get()) {
        slider->gameObject()->SetActive(shown);
    }
}

void SetLocalPosition(const engine::Ref<engine::Transform>& at, Vector3 position) {
    if (engine::Transform* camera = at.get()) {
        camera->localPosition = position;
    }
}

// The scream of the saved character's family; none for an unknown family.
GameObject* ScreamOf(const std::optional<std::string>& label) {
    // With no character saved, the female scream is the default.
    if (!label) {
        return Scene3Globals::FemaleScreamPrefab.get();
    }
    if ((*label).starts_with("Male")) {
        return Scene3Globals::MaleScreamPrefab.get();
    }
    if ((*label).starts_with("AlienSoldier")) {
        return Scene3Globals::AlienScreamPrefab.get();
    }
    if ((*label).starts_with("Cyborg")) {
        return Scene3Globals::CyborgScreamPrefab.get();
    }
    return nullptr;
}

// Banker's rounding, as the engine rounds a float to a whole number.
float RoundHalfEven(float value) {
    // In the default rounding mode 4.5 becomes 4 and 5.5 becomes 6; UpdateJumpButton depends on
    // this at its lower edge.
    return std::nearbyint(value);
}

}  // namespace

void PlayerMovement::Awake() {
    // The signal's text is ignored, because SetFlagChosen reads the saved setting again.
    ui::Signals::Bind(this, appsignals::SetFlagChosen,
                      [this](const std::string&) { SetFlagChosen(); });
}

// Points a clone's references at its own parts instead of those of the object it was copied from.
// The planet and sea references are not listed because Start looks them up.
void PlayerMovement::RemapReferences(const engine::CloneMap& copies) {
    copies.Remap(m_animator);
    copies.Remap(PlayerLight);
    copies.Remap(BodyChild);
    copies.Remap(FootstepSoundParent);
    copies.Remap(Body);
}

void PlayerMovement::Start() {
    CommonGlobals::LogAnalyticsEvent("PlayerMovement", "StartFunction", "ok");
    SetFlagChosen();
    Scene3Globals* globals = Scene3Globals::ExistingInstance();
    if (globals != nullptr) {
        camera = globals->mainCamera;
    }
    // This must run before the sea lookup below, which starts from planetTransform.
    FindPlanet();
    ToggleLights();
    PlaceCameras();
    if (auto* builder = Scene3Globals::Create3DComponentScript.get()) {
        builder->HideShip(false);
    }
    GameObject* planet = planetTransform ? planetTransform->gameObject() : nullptr;
    // More than seven children are required before the ocean child is asked for, so a planet with
    // exactly seven counts as having no sea.
    GameObject* sea = planet != nullptr && planet->transform()->childCount() > kOceanChildMinimum
                          ? ChildOf(planet, Parts::kOcean)
                          : nullptr;
    if (auto* ocean = sea != nullptr ? sea->GetComponent<space::TerrainOcean>() : nullptr) {
        swapperTransform = sea->transform();
        currentPlanetOceanSize = ocean->radius;
        // The radius is kept even for an inactive sea, but only this flag makes Update run
        // OceanTest.
        isOceanPlanet = sea->activeInHierarchy();
    }
    if (CommonGlobals::switchJoysticks) {
        ui::Signals::Send(appsignals::InvertJump);
    }
    isDead = false;
    isUnderwater = false;
}

// Looks for the gravity source named like the parent of the terrain the character stands on.
// Without a match it takes one from the list of all sources, and planetTransform stays null if
// that list is empty.
void PlayerMovement::FindPlanet() {
    const auto* standing = GetComponent<space::TerrainObject>();
    const space::Terrain* terrain = standing != nullptr ? standing->terrain.get() : nullptr;
    const GameObject* planet = terrain != nullptr ? terrain->gameObject()->Parent() : nullptr;
    planetTransform = nullptr;
    if (planet != nullptr) {
        for (const auto& source : CommonGlobals::GravitySources) {
            if (source && source->name() == planet->name) {
                // The loop goes on after a match, so the last source with this name wins.
                planetTransform = source->transform();
            }
        }
    }
    if (!planetTransform) {
        for (space::GravitySource* source : space::GravitySource::Instances()) {
            planetTransform = source->transform();
        }
    }
}

void PlayerMovement::PlaceCameras() {
    Scene3Globals* globals = Scene3Globals::ExistingInstance();
    if (globals == nullptr) {
        return;
    }
    SetLocalPosition(globals->terrainCamera, kCameraBack);
    SetLocalPosition(globals->mainCamera, kCameraBack);
    engine::Component* follow = globals->PlayerCameraFollow.get();
    if (follow == nullptr) {
        return;
    }
    // A FloatingFollow keeps its own offset and needs a target; for another kind of component the
    // offset goes to its transform.
    if (auto* floating = dynamic_cast<space::FloatingFollow*>(follow)) {
        floating->localPosition = Vector3d(kFollowOffset);
        floating->target = GetComponent<space::FloatingObject>();
    } else {
        follow->transform()->localPosition = kFollowOffset;
    }
    follow->SetEnabled(true);
}

// Undoes PlaceCameras: both cameras go back to their offset and the follow component is switched
// off, so it does not go on following a destroyed character.
void PlayerMovement::OnDestroy() {
    try {
        Scene3Globals* globals = Scene3Globals::ExistingInstance();
        if (globals == nullptr) {
            return;
        }
        SetLocalPosition(globals->terrainCamera, kCameraBack);
        SetLocalPosition(globals->mainCamera, kCameraBack);
        if (engine::Component* follow = globals->PlayerCameraFollow.get()) {
            follow->SetEnabled(false);
        }
        auto* builder = Scene3Globals::Create3DComponentScript.get();
        // Start's HideShip(false) is answered with true here, unless the button is gone or the
        // ship menu's own hide flag is set.
        if (globals->HideShipButton && builder != nullptr &&
            !CommonGlobals::isShipHiddenFromShipMenu) {
            builder->HideShip(true);
        }
    } catch (const std::exception&) {
        // The scene may be going away with the character.
    }
}

void PlayerMovement::SetFlagChosen() {
    isFlagChosen = IsSettingSaved(sectorkeys::SelectedCountry);
}

void PlayerMovement::ToggleLights() {
    SetShown(PlayerLight.get(), Scene3Globals::isLightOn);
}

void PlayerMovement::SetAnimatorBool(const char* name, bool value) {
    if (engine::Animator* animator = m_animator.get()) {
        animator->SetBool(name, value);
    }
}

// Any type other than Jump and Run, such as Idle, just clears the Run flag. The Jump flag is not
// cleared here; StopJumpLater does that.
void PlayerMovement::MovementAnimation(const std::string& type) {
    engine::Animator* animator = m_animator.get();
    if (animator == nullptr) {
        return;
    }
    if (type == "Jump") {
        animator->SetBool("Jump", true);
    } else if (type == "Run") {
        animator->SetBool("Run", true);
        animator->SetSpeed(Scene3Globals::isJovianCore ? kCoreAnimatorSpeed : 1.0f);
    } else {
        animator->SetBool("Run", false);
    }
}

// Recomputes the direction to the planet's centre on each call, so gravity and the character's up
// turn with it as it walks around the globe.
void PlayerMovement::UpdateRotation(float deltaTime) {
    Character::UpdateRotation(deltaTime);
    engine::Transform* planet = planetTransform.get();
    if (planet == nullptr) {
        return;
    }
    const auto* source = planet->gameObject()->GetComponent<space::GravitySource>();
    // The gravity source's floating position is preferred; the transform's position is the
    // fallback.
    const space::FloatingPosition centre =
        source != nullptr ? source->Position()
                          : space::FloatingPosition(Vector3d(planet->position()));
    const Vector3d toCentre = space::FloatingPosition::Vector(GetPosition(), centre);
    if (!sendSignal) {
        // The height along y from the centre decides the weather. If TerrestrialScale were 1000, a
        // character 700 or more above or below the centre would get snow, and one nearer the
        // equator dust. sendSignal then blocks further hints.
        const bool pole = std::abs(toCentre.y) >=
                          kPoleShare * static_cast<double>(HalcyraGlobals::TerrestrialScale);
        ui::Signals::Send(pole ? appsignals::WeatherSnow : appsignals::WeatherDust);
        sendSignal = true;
    }
    const double distance = toCentre.magnitude();
    // Dividing by a distance near zero would give a meaningless direction, so at the centre down
    // is zero: gravity becomes zero and the body is not turned.
    const Vector3d down = distance > 1e-5 ? toCentre / distance : Vector3d::zero();
    SetGravityVector(static_cast<Vector3>(down * static_cast<double>(GetGravityMagnitude())));
    if (down == Vector3d::zero()) {
        return;
    }
    // The shortest turn from the present up to the direction away from the centre. Multiplied from
    // the left, it acts in world space and keeps the heading as far as possible.
    const engine::Quaternion upright =
        engine::Quaternion::FromToRotation(transform()->up(), static_cast<Vector3>(down * -1.0));
    transform()->SetRotation(upright * transform()->rotation());
}

void PlayerMovement::FixedUpdate() {
    if (!IsThePlayer()) {
        return;
    }
    const MobileJoystick* look = CommonGlobals::lookJoystick.get();
    // A missing joystick reads as zero, which lets Look fall back to the other controls.
    Look(look != nullptr ? look->XAxis() : 0.0f, look != nullptr ? look->YAxis() : 0.0f);
    Character::FixedUpdate();
}

// The joystick has priority: the pitch and yaw axes are read only when both of its values are
// exactly zero. Inversion affects pitch alone, and sensitivity only the yaw taken from the axes.
void PlayerMovement::Look(float horizontal, float vertical) {
    const float invert = static_cast<float>(CommonGlobals::invertedAxis);
    float pitch = -vertical * invert;
    float yaw = horizontal;
    if (pitch == 0.0f && yaw == 0.0f) {
        const float dt = engine::Time::deltaTime();
        pitch = -pitchControls.GetValue(dt) * invert * kLookDamping;
        yaw = yawControls.GetValue(dt) * CommonGlobals::sensitivity * kLookDamping;
    }
    if (engine::Animator* animator = m_animator.get()) {
        if (yaw < 0.0f) {
            animator->SetBool("RotateLeft", true);
            animator->SetBool("RotateRight", false);
        } else {
            // A yaw of zero lands here as well and clears both turning flags.
            animator->SetBool("RotateRight", yaw > 0.0f);
            animator->SetBool("RotateLeft", false);
        }
    }
    // The pitch tilts the body too, but UpdateRotation stands it upright again; the lasting pitch
    // is the one TurnFollowCamera adds up.
    transform()->Rotate(Vector3(pitch, yaw, 0.0f));
    TurnFollowCamera(pitch);
}

void PlayerMovement::TurnFollowCamera(float pitch) {
    // The steps add up and stop at the limit: 30 degrees plus 15 gives 40, and z below becomes 0.
    // At 20 degrees z is -0.5, and looking level it is -1.
    followPitch_ = std::clamp(followPitch_ + pitch, -kPitchLimit, kPitchLimit);
    Scene3Globals* globals = Scene3Globals::ExistingInstance();
    engine::Component* follow = globals != nullptr ? globals->PlayerCameraFollow.get() : nullptr;
    if (follow == nullptr) {
        return;
    }
    // Looking level the camera stays a metre behind; at either limit it comes to the head.
    const float z = std::abs(followPitch_ / kPitchLimit) - 1.0f;
    if (auto* floating = dynamic_cast<space::FloatingFollow*>(follow)) {
        floating->localRotation = engine::Quaternion::Euler(followPitch_, 0.0f, 0.0f);
        floating->localPosition.z = z;
        return;
    }
    // Only the x angle is replaced, so the camera keeps its other two angles.
    Vector3 angles = follow->transform()->localEulerAngles();
    angles.x = followPitch_;
    follow->transform()->SetLocalEulerAngles(angles);
    follow->transform()->localPosition.z = z;
}

// The depth is the sea's radius minus the distance to its centre: with a radius of 1000 and a
// distance of 998 the character is 2 deep.
double PlayerMovement::DepthUnderSea() const {
    const engine::Transform* sea = swapperTransform.get();
    const auto* ocean =
        sea != nullptr ? sea->gameObject()->GetComponent<space::TerrainOcean>() : nullptr;
    if (ocean == nullptr) {
        // Without an ocean the result is the negated radius, which OceanTest takes as above the
        // surface.
        return -currentPlanetOceanSize;
    }
    const double a = space::FloatingPosition::Distance(GetPosition(), ocean->CentrePosition());
    return currentPlanetOceanSize - a;
}

bool PlayerMovement::IsThePlayer() const {
    return Scene3Globals::Player.get() == gameObject();
}

void PlayerMovement::Update() {
    // A character the ship has just boarded goes at the end of the frame; until then it must
    // not swim or die again.
    if (!IsThePlayer()) {
        return;
    }
    // A dead character skips the sea test, so it cannot start swimming or burn a second time.
    if (isOceanPlanet && !isDead) {
        OceanTest();
    }
    if (Scene3Globals::isJovianCore) {
        if (!HalcyraGlobals::invincible) {
            // Returning here keeps input, jumping and ground handling from running for a crushed
            // character. An invincible one carries on below, only slower.
            CrushInCore();
            return;
        }
        maxWalkSpeed = kCoreWalkSpeed;
        maxAcceleration = kCoreAcceleration;
        SetSliderShown(false);
    }
    float x = 0.0f;
    float y = 0.0f;
    // The input is read once, so direction, animation and body turn work from the same values in a
    // frame.
    ReadInput(x, y);
    SetDirection(x, y);
    Animate(x, y);
    TurnBody(x, y);
    UpdateJumpButton();
    UpdateGround();
    const bool space = input::Touch::IsKeyHeld(input::KeyCode::Space);
    // Comparing with the last frame's key state gives one jump per press, however long Space is
    // held. showJump ties the key to the same conditions as the button.
    if (space && !spaceHeld_ && showJump) {
        Jump();
    }
    spaceHeld_ = space;
}

// Walks through the sea's levels. At 1.6 deep swimming starts, at 1.9 the character is under
// water, back at 1.6 it is above water but still swims, and at 1.4 it walks again.
void PlayerMovement::OceanTest() {
    const double depth = DepthUnderSea();
    // Read once at the top, so the frame that starts the swimming does not also start a dive.
    const bool swimming = Scene3Globals::isSwimming;
    if (!isUnderwater && depth >= kDiveDepth && swimming) {
        ui::Signals::Send(appsignals::PlayerUnderwater);
        isUnderwater = true;
    }
    if (isUnderwater && depth < kDiveDepth && swimming) {
        isUnderwater = false;
        ui::Signals::Send(appsignals::PlayerAboveWater);
    }
    // In lava only an invincible character floats. For others both swimming branches fail and the
    // burning test is reached.
    const bool mayFloat = !Scene3Globals::isLavaWorld || HalcyraGlobals::invincible;
    if (depth >= kSwimDepth && !Scene3Globals::isSwimming && mayFloat) {
        StartSwimming();
    } else if (depth < kSwimDepth && Scene3Globals::isSwimming && mayFloat) {
        StopSwimming();
    } else if (Scene3Globals::isLavaWorld && !HalcyraGlobals::invincible && depth >= kLavaDepth) {
        BurnInLava();
    }
}

void PlayerMovement::StartSwimming() {
    SetAnimatorBool("Swim", true);
    SetFootsteps(false);
    Scene3Globals::isSwimming = true;
    ui::Signals::Send(appsignals::PlayerSwimming);
    // Flying mode frees the swimmer from the ground and makes SetDirection steer by the camera's
    // view.
    SetMovementMode(character::MovementMode::Flying);
    HideBeam();
}

void PlayerMovement::StopSwimming() {
    SetMovementMode(character::MovementMode::Walking);
    SetAnimatorBool("Swim", false);
    ui::Signals::Send(appsignals::PlayerNotSwimming);
    ui::Signals::Send(appsignals::PlayerAboveWater);
    // OceanTest has already cleared isUnderwater when it gets here, because the swimming limit
    // lies above the diving one.
    Scene3Globals::isSwimming = false;
}

void PlayerMovement::BurnInLava() {
    if (isDead) {
        return;
    }
    // From here on Update skips OceanTest and SetDirection holds the character still while the
    // boarding delay runs.
    isDead = true;
    SetAnimatorBool("DeathFire", true);
    SetFootsteps(false);
    if (GameObject* fire = FirePrefab.get()) {
        // Created as a child of the character, so the fire stays with the body.
        GameObject::Instantiate(fire, transform());
    }
    if (GameObject* scream = ScreamOf(LoadSavedSetting<std::string>(sectorkeys::Character))) {
        GameObject::Instantiate(scream, transform());
    }
    ui::Signals::Send(appsignals::FakeShieldOn);
    ui::Signals::Send(appsignals::PlayerAboveWater);
    StartCoroutine(DelayedExitShip(kLavaBoardingDelay));
}

// Update calls this on each frame spent in the core, so the steps must bear repeating.
// deathStarted_ keeps the boarding from being started more than once.
void PlayerMovement::CrushInCore() {
    ui::Signals::Send(appsignals::FakeShieldOn);
    SetSliderShown(false);
    SetAnimatorBool("DeathCrush", true);
    if (GameObject* parent = gameObject()->Parent()) {
        if (auto* audio = parent->GetComponent<services::AudioSource>()) {
            audio->SetEnabled(true);
        }
    }
    HideBeam();
    isDead = true;
    SetMovementDirection(Vector3::zero());
    if (!deathStarted_) {
        deathStarted_ = true;
        StartCoroutine(DelayedExitShip(kCoreBoardingDelay));
    }
}

engine::Routine PlayerMovement::DelayedExitShip(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // The shield effect both deaths switched on is ended before the ship is boarded.
    ui::Signals::Send(appsignals::FakeShieldOff);
    ui::Signals::Send(appsignals::EnterShip);
}

void PlayerMovement::ReadInput(float& x, float& y) const {
    const MobileJoystick* stick = CommonGlobals::moveJoystick.get();
    x = stick != nullptr ? stick->XAxis() : 0.0f;
    y = stick != nullptr ? stick->YAxis() : 0.0f;
    // The axes are consulted only when the stick is centred and the character is alive.
    if (x == 0.0f && y == 0.0f && !isDead) {
        const float dt = engine::Time::deltaTime();
        x = horizontalControls.GetValue(dt);
        y = depthControls.GetValue(dt);
    }
}

void PlayerMovement::SetDirection(float x, float y) {
    if (isDead) {
        SetMovementDirection(Vector3::zero());
        return;
    }
    if (IsFlying()) {
        const engine::Transform* view = camera ? camera.get() : transform();
        // Forward follows the camera, so looking down while pushing forward moves a swimmer
        // deeper; sideways follows the character's own right.
        SetMovementDirection(transform()->right() * x + view->forward() * y);
        return;
    }
    // The stick's (x, y) as (x, 0, y) on the ground plane, turned to the camera's view.
    SetMovementDirection(RelativeToCamera(Vector3(x, y, 0.0f)));
}

void PlayerMovement::Animate(float x, float y) {
    const bool swimming = Scene3Globals::isSwimming;
    Scene3Globals* globals = Scene3Globals::ExistingInstance();
    GameObject* flagButton = globals != nullptr ? globals->PlaceFlagButton.get() : nullptr;
    // Sideways input starts a run in any state, but forward or backward input alone does so only
    // when neither jumping nor swimming.
    if (x != 0.0f || (y != 0.0f && Movement != "Jump" && !swimming)) {
        MovementAnimation("Run");
        Movement = "Run";
        SetSliderShown(false);
        SetShown(flagButton, false);
        // Steps are heard only on the ground: not during the beam, a fall, a jump or a swim.
        SetFootsteps(!beamingDown && !IsFalling() && !swimming && !isJumping);
        return;
    }
    // The idle steps run once per stop. They need zero input and the state Run, and setting Idle
    // makes the following frames return here.
    if (x != 0.0f || y != 0.0f || Movement != "Run") {
        return;
    }
    Movement = "Idle";
    MovementAnimation("Idle");
    if (!Scene3Globals::isTidalLock && Scene3Globals::isUIShown) {
        SetSliderShown(true);
    }
    SetFootsteps(false);
    // A name containing the core mark means there is no surface to plant a flag on.
    const bool onSurface =
        planetTransform && planetTransform->name().find(kCoreMark) == std::string::npos;
    if (!Scene3Globals::isFlagPlaced && isFlagChosen && !beamingDown && Scene3Globals::isUIShown &&
        onSurface) {
        SetShown(flagButton, true);
    }
}

void PlayerMovement::TurnBody(float x, float y) {
    GameObject* body = BodyChild.get();
    if (!Body || body == nullptr || (x == 0.0f && y == 0.0f)) {
        return;
    }
    // Forward (0, 1) gives 0 degrees, backward (0, -1) gives 180 and right (1, 0) gives 90.
    const float yaw = (y <= 0.0f ? std::abs(y) * 180.0f : 0.0f) + x * 90.0f;
    // The exponential makes the turn independent of the frame rate: a frame of 0.02 seconds closes
    // about 2 percent of the remaining angle.
    const float blend = 1.0f - std::exp(-engine::Time::deltaTime());
    engine::Transform* model = body->transform();
    model->localRotation = engine::Quaternion::Slerp(
        model->localRotation, engine::Quaternion::Euler(0.0f, yaw, 0.0f), blend);
}

void PlayerMovement::UpdateJumpButton() {
    // The button appears and vanishes at different speeds so that it does not flicker. With
    // maxWalkSpeed 6 the threshold is 5: it shows at 5.0, stays at 4.6, which rounds to 5, and
    // goes at 4.5, which rounds to 4.
    const float threshold = maxWalkSpeed - 1.0f;
    const float speed = GetSpeed();
    if (speed >= threshold && !showJump && IsGrounded() && !Scene3Globals::isSwimming &&
        !Scene3Globals::isJovianCore) {
        ui::Signals::Send(appsignals::ShowJump);
        showJump = true;
    } else if ((RoundHalfEven(speed) < threshold && showJump) || !IsGrounded()) {
        // Off the ground this is sent on each frame, even when the button is already hidden.
        ui::Signals::Send(appsignals::HideJump);
        showJump = false;
    }
}

void PlayerMovement::UpdateGround() {
    if (!IsGrounded()) {
        SetAnimatorBool("MidAir", true);
        return;
    }
    // Touching the ground ends the beam-down, which allows footsteps and the flag button in
    // Animate.
    if (beamingDown) {
        HideBeam();
    }
    // Run rather than Idle, because Animate enters Idle only from Run.
    if (Movement == "Jump") {
        Movement = "Run";
    }
    SetAnimatorBool("MidAir", false);
}

void PlayerMovement::Jump() {
    Character::Jump();
    Movement = "Jump";
    SetAnimatorBool("Jump", true);
    SetAnimatorBool("MidAir", true);
    SetFootsteps(false);
    isJumping = true;
    StartCoroutine(StopJumpLater());
}

// The jump is released after 0.1 seconds, but isJumping lasts 0.6 in total and keeps the footsteps
// silent until then.
engine::Routine PlayerMovement::StopJumpLater() {
    co_await engine::WaitForSeconds{0.1f};
    SetAnimatorBool("Jump", false);
    Character::StopJump();
    co_await engine::WaitForSeconds{0.5f};
    isJumping = false;
}

void PlayerMovement::SetFootsteps(bool on) {
    SetShown(FootstepSoundParent.get(), on);
}

GameObject* PlayerMovement::Beam() const {
    // The beam has to stay the first child of the character's first child, as it is found by
    // position alone.
    return ChildOf(ChildOf(gameObject(), 0), 0);
}

void PlayerMovement::HideBeam() {
    SetShown(Beam(), false);
    beamingDown = false;
}

}  // namespace Orvenna::SectorScene::S3
