/*
 * Moves the ship from stick, key and gesture input and changes the flight state when it enters or
 * leaves a planet's sea. GetDelta reads the input, AddToDelta turns it into a world displacement
 * scaled by the distance to the nearest surface, and DampenDelta pays that out over several steps.
 * With a target body this happens in FixedUpdate on input sampled by Update; without one, Update
 * moves the transform itself. OnEnable looks up the planet, its sea and the terrain, on which the
 * later ocean checks depend. A dive changes speeds and draw queues that surfacing or disabling
 * must put back.
 */
#include "flight/CameraMoveJoystick.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/CommonGlobals.h"
#include "core/ShipKeys.h"
#include "flight/MobileJoystick.h"
#include "flight/SurfaceDistance.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Time.h"
#include "platform/input/Touch.h"
#include "platform/maths/Mathf.h"
#include "platform/space/GravitySource.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3Globals.h"

namespace Orvenna {

namespace {

// Squared input length below which the ship counts as idle.
constexpr float kMovingThreshold = 1e-10f;
// A walkable planet template keeps its sea at child 2 among more than 7 children.
constexpr int kPlanetChildrenWithSea = 7;
constexpr int kSeaChild = 2;
constexpr const char* kLavaWorld = "Lava world";
constexpr const char* kChthonianPlanet = "Chthonian planet";
// Under the sea the atmosphere and inner clouds draw with the sea, above it after.
constexpr int kUnderSeaQueue = 3000;
constexpr int kAtmosphereQueue = 3001;
constexpr int kInnerCloudsQueue = 3003;
// Speeds under a sea: halved in water, quartered in lava.
constexpr float kWaterSlowdown = 0.5f;
constexpr float kLavaSlowdown = 0.25f;

bool Moving(engine::Vector3 delta) {
    return delta.sqrMagnitude() >= kMovingThreshold;
}

void SetQueue(const engine::MaterialPtr& material, int queue) {
    if (material) {
        material->renderQueue = queue;
    }
}

}  // namespace

// Gives the share of a remainder to release in deltaTime. The exponential makes it independent of
// the frame rate: two half steps leave as much as one full step. A rate of 10 over 0.1 s gives
// about 0.63, a rate of 0 releases nothing, and a negative rate releases everything at once.
float CameraMoveJoystick::DampingFactor(float rate, float deltaTime) {
    if (rate < 0.0f) {
        return 1.0f;
    }
    return 1.0f - std::exp(-rate * deltaTime);
}

engine::Vector3 CameraMoveJoystick::GetDelta(float deltaTime) {
    engine::Vector3 delta;
    if (MobileJoystick* stick = CommonGlobals::moveJoystick.get()) {
        // Stick values are taken as they are, while the key and gesture axes below receive
        // deltaTime.
        delta = {stick->XAxis(), 0.0f, stick->YAxis()};
    }
    // An idle stick lets the keys and finger gestures fly the ship.
    if (delta.x == 0.0f && delta.z == 0.0f) {
        delta = {horizontalControls.GetValue(deltaTime), verticalControls.GetValue(deltaTime),
                 depthControls.GetValue(deltaTime)};
    }
    ApplyEffects(Moving(delta));
    return delta;
}

float CameraMoveJoystick::GetSpeedMultiplier() const {
    if (!(speedMax > 0.0f)) {
        return 0.0f;
    }
    const double distance = surface::DistanceToNearestSurface(*this);
    // The speeds also set the distance bounds. With speedMin 1, speedMax 11 and speedRange 10 the
    // bounds are 10 and 110, so a distance of 60 gives t = 0.5 and a multiplier of 6.
    const double lo = static_cast<double>(speedMin) * speedRange;
    const double hi = static_cast<double>(speedMax) * speedRange;
    double t = 0.0;
    // Equal bounds would divide by zero; t then stays 0 and the result is speedMin.
    if (lo != hi) {
        t = std::isinf(distance) && distance > 0.0
                ? 1.0
                : engine::Mathf::Clamp((distance - lo) / (hi - lo), 0.0, 1.0);
    }
    // Far out the multiplier is speedMax itself, so that top speed is recognised exactly.
    if (t >= 1.0) {
        return speedMax;
    }
    return speedMin + (speedMax - speedMin) * static_cast<float>(t);
}

void CameraMoveJoystick::AddToDelta(engine::Vector3 delta) {
    // The displacement along the rig's own axes, as a move of its transform would give it.
    const engine::Vector3 world = transform()->TransformDirection(delta * GetSpeedMultiplier());
    remainingDelta += world;
    TurnTarget(world, delta);
}

void CameraMoveJoystick::TurnTarget(engine::Vector3 displacement, engine::Vector3 delta) {
    space::FloatingRigidbody* body = target.get();
    if (body == nullptr || targetRotation == RotationType::None || !Moving(delta)) {
        return;
    }
    const float f = DampingFactor(targetDamping, engine::Time::deltaTime());
    // Starting from the current rotation means that a missing camera or a zero displacement leaves
    // the body's heading as it is. LookRotation needs a direction, and the displacement can be
    // zero despite input when the speed multiplier is 0.
    engine::Quaternion goal = body->rotation();
    if (targetRotation == RotationType::MainCamera) {
        if (space::Camera* camera = space::Camera::main()) {
            goal = camera->transform()->rotation();
        }
    } else if (displacement.sqrMagnitude() > 0.0f) {
        goal = engine::Quaternion::LookRotation(displacement, body->transform()->up());
    }
    body->SetRotation(engine::Quaternion::Slerp(body->rotation(), goal, f));
    // Existing spin fades by the same share as the turn, so it does not work against the new
    // heading.
    body->angularVelocity = body->angularVelocity * (1.0 - engine::Mathf::Clamp01(f));
}

void CameraMoveJoystick::DampenDelta() {
    const float f = engine::Mathf::Clamp01(DampingFactor(damping, engine::Time::deltaTime()));
    // The released part and the rest add up to the old store, so a push is spread out and not
    // lost. From 10 units with f = 0.25, the first step releases 2.5 and the second 1.875.
    const engine::Vector3 next = remainingDelta * (1.0f - f);
    const engine::Vector3 released = remainingDelta - next;
    // With a body the released part is added to its velocity; without one it shifts the position
    // directly.
    if (space::FloatingRigidbody* body = target.get()) {
        body->SetVelocity(body->velocity + engine::Vector3d(released));
    } else {
        transform()->SetPosition(transform()->position() + released);
    }
    remainingDelta = next;
}

void CameraMoveJoystick::Update() {
    // Sampled once per frame with the fixed step, because FixedUpdate may run several times or not
    // at all between frames and reuses this value.
    lastFixedDelta = GetDelta(engine::Time::fixedDeltaTime());
    if (!target && listen) {
        AddToDelta(GetDelta(engine::Time::deltaTime()));
        DampenDelta();
    }
    ApplyWheel();
    CheckOcean();
}

void CameraMoveJoystick::FixedUpdate() {
    if (target && listen) {
        AddToDelta(lastFixedDelta);
        DampenDelta();
    }
}

void CameraMoveJoystick::ApplyWheel() {
    if (!input::Touch::mousePresent) {
        return;
    }
    const float wheel = engine::Mathf::Clamp(input::Touch::MouseWheel(), -1.0f, 1.0f);
    // With speedWheel at 0.2, a full notch forward takes a range of 10 to 8 and one back takes it
    // to 12. A smaller range brings top speed nearer to the surface. The clamp above keeps a fast
    // spin from counting as more than one notch per frame.
    speedRange *= 1.0f - speedWheel * wheel;
}

void CameraMoveJoystick::SetThrusters() {
    // Emptied first, so no plumes of a previous ship stay in the list, even when there is no ship
    // now.
    Thrusters.clear();
    try {
        engine::GameObject* ship = CommonGlobals::CurrentSpaceShip.get();
        if (ship == nullptr) {
            return;
        }
        for (space::Thruster* plume : ship->GetComponentsInChildren<space::Thruster>()) {
            Thrusters.emplace_back(plume);
        }
    } catch (const std::exception&) {
        // The plumes found so far stay; a ship without plumes flies all the same.
    }
}

// --- Flight start and end

void CameraMoveJoystick::OnEnable() {
    input::Touch::EnsureInputManager();
    LoadChosenShip();
    isUnderwater = false;
    everythingOff = false;
    isOceanPlanet = false;
    HalcyraGlobals::isInsideJovian = false;
    ui::Signals::Send(appsignals::AboveWater);
    FindPlanet();
    // Must come before DetectLavaWorld, which starts from this terrain's parent.
    st = space::Terrain::FindNearest(surface::FloatingPositionOf(*transform()));
    DetectLavaWorld();
}

void CameraMoveJoystick::LoadChosenShip() {
    engine::GameObject* parent = CommonGlobals::SceneShipParent.get();
    auto labels = std::make_shared<std::vector<std::string>>(1, CommonGlobals::ChosenShipLabel());
    // The load runs as a coroutine, so code after this call must not count on the ship being there
    // yet.
    StartCoroutine(CommonGlobals::LoadGOReference(
        labels, std::string(assets::AssetPacks::InstallTimePack),
        parent != nullptr ? parent->transform() : nullptr, std::string(shipkeys::Scene)));
}

void CameraMoveJoystick::FindPlanet() {
    if (!planetTransform) {
        const std::vector<space::GravitySource*> sources = space::GravitySource::Instances();
        if (!sources.empty()) {
            planetTransform = sources.back()->transform();
        }
    }
    engine::Transform* planet = planetTransform.get();
    if (planet == nullptr || planet->childCount() <= kPlanetChildrenWithSea) {
        // Leaving early keeps isOceanPlanet false, as OnEnable set it just before, and CheckOcean
        // then does nothing.
        return;
    }
    engine::Transform* sea = planet->GetChild(kSeaChild);
    auto* ocean = sea->gameObject()->GetComponent<space::TerrainOcean>();
    if (ocean == nullptr) {
        return;
    }
    swapperTransform = sea;
    currentPlanetOceanSize = ocean->radius;
    // A sea that is hidden at this moment does not count, and the answer is kept for the whole
    // flight.
    isOceanPlanet = sea->gameObject()->activeInHierarchy();
}

// Finds the terrain's parent by name in the list of planet types. Either of the two subtypes marks
// a lava world, which gives a dive the stronger slowdown and the lava signal.
void CameraMoveJoystick::DetectLavaWorld() {
    engine::Transform* parent = st ? st->transform()->parent() : nullptr;
    if (parent == nullptr) {
        return;
    }
    for (const auto& [name, subtype] : CommonGlobals::CurrentPlanetTypes) {
        if (name.empty() && subtype.empty()) {
            continue;
        }
        if (parent->gameObject()->name == name &&
            (subtype == kLavaWorld || subtype == kChthonianPlanet)) {
            Scene3Globals::isLavaWorld = true;
        }
    }
}

void CameraMoveJoystick::OnDisable() {
    HalcyraGlobals::isInsideJovian = false;
    try {
        SetSeaQueues(kAtmosphereQueue, kInnerCloudsQueue);
    } catch (const std::exception&) {
        // The scene controller may be gone with its scene; nothing is left to reset.
    }
    // The speeds were scaled in place, and OnEnable clears isUnderwater without touching them.
    // Skipping this would leave the ship slow and let the next dive slow it further.
    if (isUnderwater) {
        ScaleSpeeds(false);
    }
}

// --- The sea

void CameraMoveJoystick::CheckOcean() {
    if (!isOceanPlanet) {
        return;
    }
    engine::Transform* sea = swapperTransform.get();
    if (sea == nullptr) {
        // The planet went with its sea: nothing to dive into, and a ship still under it comes
        // up with its speeds back.
        if (isUnderwater) {
            Surface();
        }
        return;
    }
    const double distance = space::FloatingPosition::Distance(
        surface::FloatingPositionOf(*sea), surface::FloatingPositionOf(*transform()));
    // The flag makes each crossing act once instead of every frame. A distance equal to the radius
    // counts as under the sea.
    if (!isUnderwater && distance <= currentPlanetOceanSize) {
        Dive();
    } else if (isUnderwater && distance > currentPlanetOceanSize) {
        Surface();
    }
}

void CameraMoveJoystick::Dive() {
    HalcyraGlobals::isInsideJovian = true;
    ui::Signals::Send(appsignals::ShieldOn);
    isUnderwater = true;
    SetSeaQueues(kUnderSeaQueue, kUnderSeaQueue);
    ui::Signals::Send(Scene3Globals::isLavaWorld ? appsignals::LavaUnder : appsignals::WaterUnder);
    ScaleSpeeds(true);
}

void CameraMoveJoystick::Surface() {
    isUnderwater = false;
    HalcyraGlobals::isInsideJovian = false;
    ui::Signals::Send(appsignals::AboveWater);
    ui::Signals::Send(appsignals::ShieldOff);
    SetSeaQueues(kAtmosphereQueue, kInnerCloudsQueue);
    ScaleSpeeds(false);
}

// Surfacing multiplies by the reciprocal, so a dive and a rise cancel out: in lava a speed of 8
// drops to 2, then 2 times 4 is 8 again. This needs paired calls and the same isLavaWorld value in
// both.
void CameraMoveJoystick::ScaleSpeeds(bool diving) {
    const float slowdown = Scene3Globals::isLavaWorld ? kLavaSlowdown : kWaterSlowdown;
    const float factor = diving ? slowdown : 1.0f / slowdown;
    speedMin *= factor;
    speedMax *= factor;
}

// The queues belong to materials held by the scene controller, not to this component, so they
// outlast it unless they are set back.
void CameraMoveJoystick::SetSeaQueues(int atmosphere, int innerClouds) {
    Scene3Globals* globals = Scene3Globals::ExistingInstance();
    if (globals == nullptr) {
        return;
    }
    SetQueue(globals->AtmosphereMat, atmosphere);
    SetQueue(globals->InnerCloudsphere, innerClouds);
}

}  // namespace Orvenna
