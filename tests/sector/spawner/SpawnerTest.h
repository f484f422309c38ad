/*
 * Gives spawner tests a ready sector scene, small builders for catalogue data and lookups for what
 * was spawned. SetUp builds the globals first because the spawner is built from them, then runs
 * one loop step, fixes the clock and seeds the random source, so a test starts from a known state.
 * A test makes components with Star or Planet, then either opens a whole system through Open or
 * runs a single creation step with ParentPoint as the parent. Results are read back by name from
 * the spawner's instances or through the orbit helpers.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/input/MaintainDistance.h"
#include "platform/maths/Random.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/ui/Signals.h"
#include "scenes/SectorGlobalsTemplate.h"
#include "scenes/SystemSpawnerTemplate.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/Scene3Globals.h"
#include "sector/globals/SectorTest.h"

// A sector scene with its globals, the system camera (its maintain-distance component and one
// child) and the system spawner wired to its templates, started; warping off, today fixed.
class SpawnerTest : public SectorTest {
protected:
    static constexpr float AU = Scene3Globals::AU_TO_Meters;

    void SetUp() override {
        SectorTest::SetUp();
        HalcyraGlobals::WarpOption = false;
        globals = scenes::BuildSectorGlobals(*scene);
        engine::GameObject* cameraObject = engine::GameObject::Create("SystemCamera", scene);
        camera = cameraObject->AddComponent<space::Camera>();
        engine::GameObject::Create("CameraPivot", cameraObject->transform());
        maintainDistance = cameraObject->AddComponent<input::MaintainDistance>();
        // System-view distances are in scene units of hundreds of gigametres.
        maintainDistance->clamp = false;
        // The globals must point at the camera before the loop step below starts the scene.
        globals->mainCamera2 = cameraObject->transform();
        globals->scene3MaintainDistance = maintainDistance;
        spawner = scenes::BuildSystemSpawner(*scene, globals);
        ASSERT_NE(spawner, nullptr);
        engine::Loop::Step();
        SetToday(2024, 3, 1);
        // Seeded after the loop step, so random draws made while starting do not shift the
        // sequence a test gets.
        engine::Random::InitState(17);
    }

    // Noon UTC of that day.
    static void SetToday(int year, unsigned month, unsigned day) {
        using namespace std::chrono;
        const system_clock::time_point today =
            sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}} +
            hours{12};
        // The time is captured by value because the clock keeps this function after SetToday has
        // returned.
        engine::Clock::Set([today] { return today; });
    }

    // A body is a leaf until a test fills its child lists. The sizes and the solar mass are 1, so
    // bodies differ just in what a test sets.
    static ComponentPtr Body(const std::string& name, const std::string& type) {
        auto body = std::make_shared<SystemComponent>();
        body->NAME = name;
        body->TYPE = type;
        body->CHILDREN = std::nullopt;
        body->MOONCHILDREN = std::nullopt;
        body->RADIUS_EARTH = 1.0f;
        body->RADIUS_JUPITER = 1.0f;
        body->RADIUS_KM = 1.0f;
        body->RADIUS_SOL = 1.0f;
        body->MASS_SOL = 1.0f;
        return body;
    }

    static ComponentPtr Star(const std::string& name) {
        ComponentPtr star = Body(name, "Star");
        star->BASE1 = "G";
        return star;
    }

    // The period of 100 days is a default; tests of the orbit phase overwrite it.
    static ComponentPtr Planet(const std::string& name, float axis) {
        ComponentPtr planet = Body(name, "Planet");
        planet->PLANETTYPE = "Terrestrial";
        planet->SMAXIS_AU = axis;
        planet->PERIOD_DAYS = 100.0f;
        return planet;
    }

    static std::shared_ptr<ObjectInfo> System(const std::string& name, const std::string& type,
                                              std::vector<ComponentPtr> components) {
        auto info = std::make_shared<ObjectInfo>();
        info->NAME = name;
        info->SYSTEMTYPE = type;
        info->X = 3.0f;
        info->COMPONENT = std::move(components);
        return info;
    }

    // Opens the system as the sector-scene controller does.
    void Open(const std::shared_ptr<ObjectInfo>& info) {
        // Set before the call, so creation code that reads the global sees the system being opened
        // and not the previous one.
        CommonGlobals::currentObjectInfo = info;
        spawner->CreateSystem(info);
    }

    // Takes the first instance with that name, so a second body of the same name stays hidden.
    // Returns null when nothing matches.
    engine::GameObject* Spawned(const std::string& name) const {
        for (space::FloatingObject* instance : spawner->Instances()) {
            if (instance->gameObject()->name == name) {
                return instance->gameObject();
            }
        }
        return nullptr;
    }

    std::vector<std::string> SpawnedNames() const {
        std::vector<std::string> names;
        for (space::FloatingObject* instance : spawner->Instances()) {
            names.push_back(instance->gameObject()->name);
        }
        return names;
    }

    // A floating point named like a parent body, for the creation steps that look at it.
    space::FloatingObject* ParentPoint(const std::string& name) {
        return engine::GameObject::Create(name, scene)->AddComponent<space::FloatingObject>();
    }

    // A null body gives a null orbit, so check the result where a body may not have been spawned.
    static space::FloatingOrbit* OrbitOf(engine::GameObject* body) {
        return body ? body->GetComponent<space::FloatingOrbit>() : nullptr;
    }

    // The orbit radius in scene units of the system view.
    static double OrbitRadius(engine::GameObject* body) {
        // The radius is converted to AU first, whatever unit the orbit holds, and then scaled: 2
        // AU gives 2 * AU. The body must have an orbit.
        return OrbitOf(body)->radius.In(space::LengthUnit::AU).value * AU;
    }

    Scene3Globals* globals = nullptr;
    space::Camera* camera = nullptr;
    input::MaintainDistance* maintainDistance = nullptr;
    FloatingSpawnerSystem* spawner = nullptr;
};
