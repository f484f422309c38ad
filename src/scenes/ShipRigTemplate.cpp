#include "scenes/ShipRigTemplate.h"

#include <memory>
#include <string>

#include "builder/Create3DSystemComponent.h"
#include "model/AppSignals.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AudioSource.h"
#include "platform/space/Camera.h"
#include "platform/space/ParticleSystem.h"
#include "platform/space/Ring.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Signals.h"

namespace scenes {

namespace {

// The ship's flight, tuned to planets of the terrestrial scale (a radius of 100 km): slow
// within 20 m of a surface, at top speed beyond 40 km, linear between, so that an approach
// from ship mode's waiting place slows down smoothly over about a minute.
constexpr float kSpeedMin = 1.0f;
constexpr float kSpeedMax = 2000.0f;
constexpr float kSpeedRange = 20.0f;
// The body's drag sets the cruising speed (about 2.85 times the multiplier in metres per
// second) and lies in the band where the ship shakes and shields at top speed in an
// atmosphere; above 12 it reveals the roll buttons.
constexpr float kShipDrag = 15.0f;
constexpr float kEngineSoundSeconds = 4.0f;

services::AudioSource* MakeEngineSound(const char* name, engine::Transform* parent) {
    auto* source = engine::GameObject::Create(name, parent)->AddComponent<services::AudioSource>();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->length = kEngineSoundSeconds;
    source->clip = clip;
    source->loop = true;
    return source;
}

space::Camera* ShipCamera(Scene3Globals& globals) {
    engine::GameObject* object = globals.SpaceShipCamera.get();
    if (object == nullptr) {
        return nullptr;
    }
    auto* camera = object->GetComponent<space::Camera>();
    return camera != nullptr ? camera : object->AddComponent<space::Camera>();
}

Orvenna::CameraMoveJoystick* AddMoveJoystick(Scene3Globals& globals, engine::Transform* rig,
                                             space::FloatingRigidbody* body) {
    auto* move = rig->gameObject()->AddComponent<Orvenna::CameraMoveJoystick>();
    move->target = body;
    move->speedMin = kSpeedMin;
    move->speedMax = kSpeedMax;
    move->speedRange = kSpeedRange;
    move->SpaceShipCamera = ShipCamera(globals);
    move->defaultShipThruster = MakeEngineSound("ShipThrusterSound", rig);
    move->alienShipThruster = MakeEngineSound("AlienThrusterSound", rig);
    engine::GameObject* debris = engine::GameObject::Create("SpaceDebris", rig);
    debris->AddComponent<space::ParticleSystem>();
    debris->SetActive(false);
    move->SpaceDebris = debris;
    ui::Signals::Bind(move, appsignals::AddThrusters,
                      [move](const std::string&) { move->SetThrusters(); });
    // The ship grid's choice picks the engine sound: 1 alien, 0 human.
    ui::Signals::Bind(move, appsignals::AlienThrusters,
                      [move](const std::string&) { move->SetShip(1); });
    ui::Signals::Bind(move, appsignals::HumanThrusters,
                      [move](const std::string&) { move->SetShip(0); });
    move->SetEnabled(false);
    return move;
}

// Each roll button rolls while it is held.
void BindRollButton(const engine::Ref<engine::GameObject>& button,
                    Orvenna::CameraLookJoystick* look, bool left) {
    if (!button) {
        return;
    }
    auto* trigger = button->AddComponent<ui::EventTrigger>();
    engine::Ref<Orvenna::CameraLookJoystick> live(look);
    trigger->onPointerDown.AddListener([live, left] {
        if (live) {
            left ? live->RollLeft() : live->RollRight();
        }
    });
    trigger->onPointerUp.AddListener([live] {
        if (live) {
            live->StopRoll();
        }
    });
}

Orvenna::CameraLookJoystick* AddLookJoystick(Scene3Globals& globals, engine::Transform* rig,
                                             space::FloatingRigidbody* body) {
    auto* look = rig->gameObject()->AddComponent<Orvenna::CameraLookJoystick>();
    look->SpaceShipRB = body;
    look->LeftRollButton = globals.LeftRollButton;
    look->RightRollButton = globals.RightRollButton;
    BindRollButton(globals.LeftRollButton, look, true);
    BindRollButton(globals.RightRollButton, look, false);
    look->SetEnabled(false);
    return look;
}

// The ring template's material, whose render queue follows the ship into and out of a giant.
engine::MaterialPtr RingTemplateMaterial(Scene3Globals& globals) {
    Orvenna::SectorScene::Create3DSystemComponent* builder = globals.create3DComponentScript.get();
    engine::GameObject* ring = builder != nullptr ? builder->RingPrefab.get() : nullptr;
    auto* component = ring != nullptr ? ring->GetComponent<space::Ring>() : nullptr;
    return component != nullptr ? component->sourceMaterial : nullptr;
}

Orvenna::SectorScene::DistanceCheck* AddDistanceCheck(Scene3Globals& globals,
                                                      engine::Transform* rig,
                                                      Orvenna::CameraMoveJoystick* move) {
    // Scene data leaves it off: it reads the visit's record when flight starts.
    auto* check = rig->gameObject()->AddDisabledComponent<Orvenna::SectorScene::DistanceCheck>();
    check->cameraMoveJoystick = move;
    check->ringMat = RingTemplateMaterial(globals);
    engine::GameObject* inner = engine::GameObject::Create("InnerCore", rig);
    inner->SetActive(false);
    check->innerCore = inner;
    return check;
}

}  // namespace

void ShipRig::SetFlying(bool flying) const {
    for (engine::Component* joystick :
         {static_cast<engine::Component*>(move.get()), static_cast<engine::Component*>(look.get()),
          static_cast<engine::Component*>(proximity.get())}) {
        if (joystick != nullptr) {
            joystick->SetEnabled(flying);
        }
    }
}

ShipRig BuildShipRig(Scene3Globals& globals, engine::Scene* scene) {
    engine::GameObject* root = globals.RocketShip.get();
    engine::GameObject* object = root != nullptr
                                     ? engine::GameObject::Create("SpaceShip", root->transform())
                                     : engine::GameObject::Create("SpaceShip", scene);
    object->transform()->SetAsFirstSibling();
    auto* body = object->AddComponent<space::FloatingRigidbody>();
    body->useGravity = false;
    body->drag = kShipDrag;
    ShipRig rig;
    rig.body = body;
    engine::Transform* parent = globals.SceneShipParent.get();
    if (parent == nullptr) {
        return rig;
    }
    parent->SetParent(object->transform(), false);
    rig.move = AddMoveJoystick(globals, parent, body);
    rig.look = AddLookJoystick(globals, parent, body);
    rig.proximity = AddDistanceCheck(globals, parent, rig.move.get());
    return rig;
}

}  // namespace scenes
