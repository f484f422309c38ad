/*
 * Loads an empty registered scene, adds the globals, spawner and builder to it, and hands derived
 * tests short helpers for building a body and finding its parts by child index. The system member
 * and Scene3Globals::objInfo point to one object, so a test that edits the system's type or
 * partner list changes what the next build reads. SetUp must finish first, since the helpers use
 * the builder and globals it assigns.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "builder/Create3DSystemComponent.h"
#include "model/ObjectInfo.h"
#include "model/SystemComponent.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "scenes/BuilderTemplates.h"
#include "scenes/SectorGlobalsTemplate.h"
#include "scenes/SystemSpawnerTemplate.h"
#include "sector/Scene3Globals.h"
#include "support/AppTest.h"

// The sector scene's globals, system spawner and visited-object builder with the scene's own
// templates, a shown system of the test's making and a clock whose millisecond part the test
// sets.
class BuilderTest : public AppTest {
protected:
    using Builder = Orvenna::SectorScene::Create3DSystemComponent;
    using Kind = Builder::Kind;

    void SetUp() override {
        AppTest::SetUp();
        engine::SceneManager::RegisterScene("Builder", [](engine::Scene&) {});
        engine::Scene* scene = engine::SceneManager::LoadSceneNow("Builder");
        ASSERT_NE(scene, nullptr);
        globals = scenes::BuildSectorGlobals(*scene);
        scenes::BuildSystemSpawner(*scene, globals);
        builder = scenes::BuildVisitedObjectBuilder(*scene, *globals);
        // One step lets the new components start before the test body runs; RebuildTest checks the
        // result of that start without stepping again.
        engine::Loop::Step();
        system = std::make_shared<ObjectInfo>();
        system->NAME = "Fixture";
        system->SYSTEMTYPE = "Single Star";
        // The list has to exist, though empty, because tests clear and fill it through the
        // optional.
        system->COMPONENT = std::vector<ComponentPtr>{};
        Scene3Globals::objInfo = system;
        SetMillisecond(250);
    }

    void SetMillisecond(int ms) {
        // The whole seconds stay constant, so equal arguments give equal times: 250 gives
        // 1800000000.250 seconds on each call.
        const auto at = engine::Clock::TimePoint(std::chrono::seconds(1800000000) +
                                                 std::chrono::milliseconds(ms));
        engine::Clock::Set([at] { return at; });
    }

    static ComponentPtr Body(const std::string& name, const std::string& type) {
        auto body = std::make_shared<SystemComponent>();
        body->NAME = name;
        body->TYPE = type;
        body->RADIUS_KM = 1.0f;
        body->RADIUS_EARTH = 1.0f;
        body->RADIUS_JUPITER = 1.0f;
        body->RADIUS_SOL = 1.0f;
        return body;
    }

    engine::GameObject* Build(const ComponentPtr& body, NullableString pairtype = std::nullopt,
                              NullableString parentType = std::nullopt) {
        return builder->CreateObject({std::nullopt, body}, std::move(pairtype),
                                     std::move(parentType));
    }

    static engine::GameObject* ChildAt(engine::GameObject* parent, int index) {
        if (parent == nullptr || index >= parent->transform()->childCount()) {
            return nullptr;
        }
        return parent->transform()->GetChild(index)->gameObject();
    }

    // Null means either no such child or a child without a T, so a failed lookup does not tell
    // which.
    template <class T>
    static T* At(engine::GameObject* parent, int index) {
        engine::GameObject* child = ChildAt(parent, index);
        return child ? child->GetComponent<T>() : nullptr;
    }

    engine::Transform* ShipRoot() const { return globals->RocketShip->transform(); }

    Scene3Globals* globals = nullptr;
    Builder* builder = nullptr;
    std::shared_ptr<ObjectInfo> system;
};
