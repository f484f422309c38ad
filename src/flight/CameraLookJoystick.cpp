/*
 * Turns stick and roll button input into a smoothed rotation of the ship rig. In each Update,
 * AddToDelta multiplies the frame's turn into remainingDelta and picks a tilt target, DampenDelta
 * moves a share of that store into the rig, and the ship model eases towards the tilt. The rig is
 * the scene's ship parent, or this object's own transform when there is none. With listen off no
 * input is added, but the stored turn still drains into the rig.
 */
#include "flight/CameraLookJoystick.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/CommonGlobals.h"
#include "core/ShipKeys.h"
#include "flight/CameraMoveJoystick.h"
#include "flight/MobileJoystick.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Time.h"
#include "platform/input/Touch.h"
#include "platform/maths/Mathf.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Image.h"

namespace Orvenna {

namespace {

// Below this many degrees in every axis the ship model straightens up.
constexpr float kTurning = 0.0001f;

struct ShipTilt {
    std::array<std::string_view, 2> names;
    CameraLookJoystick::Tilt tilt;
};

// Ship models that tilt their own way, first match first; others use the defaults.
const ShipTilt kShipTilts[] = {
    {{"AlienDestroyer", "FederationCorvette"}, {{60.0f, 60.0f, 60.0f}, {60.0f, 60.0f, 10.0f}}},
    {{"AlienFighter", ""}, {{60.0f, 60.0f, 60.0f}, {120.0f, 120.0f, 20.0f}}},
    {{"TerranFighter", "DragonFrigate"}, {{35.0f, 35.0f, 35.0f}, {50.0f, 50.0f, 10.0f}}},
};

// Matches by substring, so an object name with a suffix still finds its row. Empty names are
// skipped because find would report them in every ship name.
bool Names(const ShipTilt& row, const std::string& shipName) {
    for (std::string_view name : row.names) {
        if (!name.empty() && shipName.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// With the default multiplier of 60 and limit of 35, a pitch of 0.5 gives 30 and a pitch of 1
// gives 60, cut to 35. The limit must not be negative.
float Limited(float degrees, float multiplier, float limit) {
    return engine::Mathf::Clamp(degrees * multiplier, -limit, limit);
}

}  // namespace

CameraLookJoystick::Tilt CameraLookJoystick::TiltFor(const std::string& shipName) const {
    for (const ShipTilt& row : kShipTilts) {
        if (Names(row, shipName)) {
            return row.tilt;
        }
    }
    // Limits come first and multipliers second, in the order of the Tilt fields.
    return {{defaultPitchLimit, defaultYawLimit, defaultRollLimit},
            {basePitchMultiplier, baseYawMultiplier, baseRollMultiplier}};
}

void CameraLookJoystick::SetImageAlpha(const engine::Ref<engine::GameObject>& button, float alpha) {
    if (auto* image = button ? button->GetComponent<ui::Image>() : nullptr) {
        image->color.a = alpha;
    }
}

// The speed stays set after this call, and AddToDelta applies it every frame until StopRoll clears
// it.
void CameraLookJoystick::RollLeft() {
    rollSpeed = RollStep;
    SetImageAlpha(LeftRollButton, 1.0f);
}

void CameraLookJoystick::RollRight() {
    rollSpeed = -RollStep;
    SetImageAlpha(RightRollButton, 1.0f);
}

void CameraLookJoystick::StopRoll() {
    rollSpeed = 0.0f;
    SetRollImagesColorTo0();
}

// Changes the alpha alone; the button objects stay active.
void CameraLookJoystick::SetRollImagesColorTo0() {
    SetImageAlpha(LeftRollButton, 0.0f);
    SetImageAlpha(RightRollButton, 0.0f);
}

void CameraLookJoystick::OnEnable() {
    input::Touch::EnsureInputManager();
    // Drops any turn left over from before the component was disabled, so the rig does not go on
    // turning when it comes back.
    remainingDelta = engine::Quaternion::identity();
    shipTargetLocal = engine::Quaternion::identity();
}

engine::Transform* CameraLookJoystick::Rig() const {
    engine::GameObject* parent = CommonGlobals::SceneShipParent.get();
    return parent != nullptr ? parent->transform() : transform();
}

void CameraLookJoystick::Update() {
    if (listen) {
        AddToDelta();
    }
    DampenDelta();
    ShowRollHint();
    if (engine::GameObject* ship = CommonGlobals::CurrentSpaceShip.get()) {
        engine::Transform* model = ship->transform();
        model->localRotation = engine::Quaternion::Slerp(
            model->localRotation, shipTargetLocal, engine::Time::deltaTime() * shipRotationSmooth);
    }
}

void CameraLookJoystick::AddToDelta() {
    const MobileJoystick* stick = CommonGlobals::lookJoystick.get();
    const float x = stick != nullptr ? stick->XAxis() : 0.0f;
    const float y = stick != nullptr ? stick->YAxis() : 0.0f;
    const float sensitivity = CommonGlobals::sensitivity;
    const float pitch = sensitivity * (-y * static_cast<float>(CommonGlobals::invertedAxis));
    const float yaw = x * sensitivity;
    const float roll = rollSpeed;

    engine::Transform* rig = Rig();
    // The rig serves as a scratch transform here: it is turned, the change is read as inverse(old)
    // * new, and the old rotation is put back. Without that last step the turn would count twice,
    // once here and once when DampenDelta releases it.
    const engine::Quaternion remembered = rig->localRotation;
    rig->Rotate({pitch, yaw, 0.0f});
    rig->Rotate({0.0f, 0.0f, roll});
    remainingDelta =
        remainingDelta * (engine::Quaternion::Inverse(remembered) * rig->localRotation);
    rig->localRotation = remembered;
    UpdateTiltTarget(pitch, yaw, roll);
}

void CameraLookJoystick::UpdateTiltTarget(float pitch, float yaw, float roll) {
    const engine::GameObject* ship = CommonGlobals::CurrentSpaceShip.get();
    const bool turning =
        std::abs(roll) > kTurning || std::abs(pitch) > kTurning || std::abs(yaw) > kTurning;
    // An identity target levels the model again as soon as the input stops.
    if (ship == nullptr || !turning) {
        shipTargetLocal = engine::Quaternion::identity();
        return;
    }
    const Tilt tilt = TiltFor(ship->name);
    shipTargetLocal = engine::Quaternion::Euler(Limited(pitch, tilt.multipliers.x, tilt.limits.x),
                                                Limited(yaw, tilt.multipliers.y, tilt.limits.y),
                                                Limited(roll, tilt.multipliers.z, tilt.limits.z));
}

void CameraLookJoystick::DampenDelta() {
    const float f = CameraMoveJoystick::DampingFactor(damping, engine::Time::deltaTime());
    const engine::Quaternion next =
        engine::Quaternion::Slerp(remainingDelta, engine::Quaternion::identity(), f);
    engine::Transform* rig = Rig();
    // Applies what left the store in this frame, the difference between remainingDelta and next.
    // With 10 degrees stored and f = 0.15, the rig turns 1.5 and 8.5 remain. It must run before
    // remainingDelta is overwritten.
    rig->localRotation = rig->localRotation * engine::Quaternion::Inverse(next) * remainingDelta;
    remainingDelta = next;
}

void CameraLookJoystick::ShowRollHint() {
    if (!SpaceShipRB || !(SpaceShipRB->drag > RollHintDrag) || !CommonGlobals::showTwistRoll) {
        return;
    }
    // Cleared before the buttons are shown, so the next Update returns early and the hint does not
    // repeat.
    CommonGlobals::showTwistRoll = false;
    save::Save(shipkeys::ShowTwistRoll, false);
    for (const engine::Ref<engine::GameObject>& button : {LeftRollButton, RightRollButton}) {
        if (!button) {
            continue;
        }
        button->SetActive(true);
        if (auto* animator = button->GetComponent<engine::Animator>()) {
            animator->SetEnabled(true);
        }
        if (button->transform()->childCount() > 0) {
            button->transform()->GetChild(0)->gameObject()->SetActive(true);
        }
    }
}

}  // namespace Orvenna
