#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "builder/TerrainPlanetParts.h"
#include "core/CommonGlobals.h"
#include "flight/Player.h"
#include "flight/PlayerMovement.h"
#include "flight/WarpPinExtra.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/PitchYaw.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingFollow.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/space/GravitySource.h"
#include "platform/ui/Button.h"
#include "scenes/FlightTemplates.h"
#include "scenes/SectorGlobalsTemplate.h"
#include "scenes/TerrainPlanetTemplate.h"
#include "sector/Scene3Globals.h"
#include "support/AppTest.h"

// The sector scene's globals, target pin and ship body as the scene builds them (the walking
// player sits on the ship body), over terrain planets made from the terrain template under the
// ship root: a smooth sphere of kRadius metres with its own gravity, registered as the terrain
// builder registers it, on a pivot that carries the pitch-yaw turn of flight mode.
class WalkingPlayerFixture : public AppTest {
protected:
    using Player = Orvenna::SectorScene::S3::Player;
    using PlayerMovement = Orvenna::SectorScene::S3::PlayerMovement;
    using Parts = Orvenna::TerrainPlanetParts;

    static constexpr double kRadius = 1000.0;

    void SetUp() override {
        AppTest::SetUp();
        HalcyraGlobals::TerrestrialScale = static_cast<float>(kRadius);
        engine::SceneManager::RegisterScene("Walk", [](engine::Scene&) {});
        scene = engine::SceneManager::LoadSceneNow("Walk");
        ASSERT_NE(scene, nullptr);
        globals = scenes::BuildSectorGlobals(*scene);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera", scene);
        camera->AddComponent<space::Camera>();
        camera->AddComponent<space::FloatingCamera>()->snapDistance = 0.0;
        globals->mainCamera = camera->transform();
        globals->CameraFollow =
            engine::GameObject::Create("Chase", scene)->AddComponent<space::FloatingFollow>();
        pin = scenes::BuildWarpPin(*globals, camera->transform(),
                                   scenes::BuildOrbitCameras(*scene, *globals));
        ASSERT_NE(pin, nullptr);
        body = pin->SpaceShip.get();
        ASSERT_NE(body, nullptr);
        player = body->GetComponent<Player>();
        ASSERT_NE(player, nullptr);
        system = std::make_shared<ObjectInfo>();
        system->NAME = "Fixture";
        system->SYSTEMTYPE = "Planetary System";
        Scene3Globals::objInfo = system;
        engine::Loop::Step();
    }

    // A terrain planet centred on the ship root; its record joins the system's tree.
    engine::GameObject* AddPlanet(const std::string& name, const std::string& subtype,
                                  float gravity = 0.0f, bool tidalLock = false) {
        engine::GameObject* pivot =
            engine::GameObject::Create(name + "Pivot", globals->RocketShip->transform());
        pivot->AddComponent<input::PitchYaw>();
        engine::GameObject* planet = engine::GameObject::Instantiate(
            scenes::BuildLargeTerrestrialTemplate(), pivot->transform());
        planet->name = name;
        parts = Parts::Of(planet);
        parts.terrain->radius = kRadius;
        parts.simplex->amplitude = 0.0f;
        // Dry until a test floods it.
        parts.ocean->radius = kRadius - 50.0;
        auto* source = planet->AddComponent<space::GravitySource>();
        CommonGlobals::GravitySources.emplace_back(source);
        CommonGlobals::CurrentPlanetTypes.emplace_back(name, subtype);
        auto record = std::make_shared<SystemComponent>();
        record->NAME = name;
        record->GRAVITY = gravity;
        record->TIDALLOCK = tidalLock;
        system->COMPONENT->push_back(record);
        return planet;
    }

    // The planet goes, with what the terrain builder registered of it.
    void RemovePlanet() {
        engine::DestroyImmediate(parts.root->Parent());
        CommonGlobals::GravitySources.clear();
        CommonGlobals::CurrentPlanetTypes.clear();
        system->COMPONENT->clear();
    }

    // Metres above the planet's surface, over its north pole unless told otherwise.
    void PlaceShip(double height, engine::Vector3d along = {0.0, 1.0, 0.0}) {
        body->SetPositionAndApply(space::FloatingPosition(along.normalized() * (kRadius + height)));
    }

    static void Press(const engine::Ref<engine::GameObject>& button) {
        ASSERT_TRUE(button);
        button->SetActive(true);
        button->GetComponent<ui::Button>()->Tap();
    }

    // The walk button, as the landing offer shows it near a surface.
    void Land(int frames = 4) {
        Press(globals->PlayerWalkButton);
        engine::Loop::Run(frames);
    }
    void Board(int frames = 2) {
        Press(globals->ExitPlayerModeButton);
        engine::Loop::Run(frames);
    }

    static engine::GameObject* Character() { return Scene3Globals::Player.get(); }
    static PlayerMovement* Walker() {
        engine::GameObject* character = Character();
        return character != nullptr ? character->GetComponent<PlayerMovement>() : nullptr;
    }
    // Metres the character stands above the planet's surface.
    double Height() const { return parts.terrain->DistanceToSurface(Walker()->GetPosition()); }

    engine::Scene* scene = nullptr;
    Scene3Globals* globals = nullptr;
    Orvenna::SectorScene::WarpPinExtra* pin = nullptr;
    space::FloatingRigidbody* body = nullptr;
    Player* player = nullptr;
    std::shared_ptr<ObjectInfo> system;
    Parts parts;
};
