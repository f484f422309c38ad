/*
 * Gives planet tests a ready builder and shipped records to build from. SetUp adds the edition
 * object and its templates to the base fixture, then steps the engine once. ShippedPlanet finds a
 * system in the database, publishes a copy of it in Scene3Globals and returns a planet record the
 * test may change. After a build, Pivots picks the orbiting objects out of the shared visuals
 * list, and Body and OrbitOf read one of them.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BuilderTest.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/TextAsset.h"
#include "platform/space/FloatingOrbit.h"
#include "server/GenerateLocalFiles.h"
#include "support/platform/SourceDir.h"

// The builder with the edition's rocky and moon templates, and the shipped Solar System to take
// planets from.
class PlanetBuilderTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        edition = engine::GameObject::Create("HalcyraGlobals")->AddComponent<HalcyraGlobals>();
        // Both pointers are dereferenced here, so the base set-up and the edition object must come
        // first.
        scenes::BuildMoonTemplates(*edition, *globals);
        engine::Loop::Step();
    }

    // The shipped systems, read once.
    static const ObjectInfo& ShippedSystem(const std::string& name) {
        static const std::vector<ObjectInfo> systems = [] {
            std::ifstream file(testsupport::SourceDir() / "data/addressables/LocalDB.json");
            std::stringstream text;
            text << file.rdbuf();
            engine::TextAsset asset{"LocalDB", text.str()};
            return GenerateLocalFiles().ParseComponents(asset);
        }();
        // Static, so the reference returned for an unknown name outlives the call.
        static const ObjectInfo none;
        for (const ObjectInfo& info : systems) {
            if (info.NAME == name) {
                return info;
            }
        }
        return none;
    }
    static const ObjectInfo& SolarSystem() { return ShippedSystem("The Solar System"); }

    // Depth first: an entry's CHILDREN are searched before its next sibling, and the first match
    // wins. MOONCHILDREN are not searched.
    static ComponentPtr Find(const NullableList<ComponentPtr>& list, const std::string& name) {
        if (!list) {
            return nullptr;
        }
        for (const ComponentPtr& c : *list) {
            if (c->NAME == name) {
                return c;
            }
            if (ComponentPtr found = Find(c->CHILDREN, name)) {
                return found;
            }
        }
        return nullptr;
    }

    // A copy of the shipped planet (its moons copied too), with its system shown.
    ComponentPtr ShippedPlanet(const std::string& name,
                               const std::string& systemName = "The Solar System") {
        auto solar = std::make_shared<ObjectInfo>(ShippedSystem(systemName));
        Scene3Globals::objInfo = solar;
        ComponentPtr planet = Find(solar->COMPONENT, name);
        EXPECT_NE(planet, nullptr) << name << " is shipped";
        if (!planet) {
            return nullptr;
        }
        // Copying the system still leaves it pointing at the cached component records, so the
        // planet needs its own copy before anything writes to it.
        auto copy = std::make_shared<SystemComponent>(*planet);
        if (copy->MOONCHILDREN) {
            for (ComponentPtr& moon : *copy->MOONCHILDREN) {
                moon = std::make_shared<SystemComponent>(*moon);
            }
        }
        return copy;
    }

    // The live objects the builder listed as planets, moons and their versions.
    static std::vector<engine::GameObject*> Pivots() {
        std::vector<engine::GameObject*> out;
        for (const auto& visual : Scene3Globals::RocketVisuals) {
            if (visual && visual->GetComponent<space::FloatingOrbit>() != nullptr) {
                out.push_back(visual.get());
            }
        }
        return out;
    }
    // Declaring this overload hides the base fixture's record-making Body, which the using
    // declaration below brings back.
    static engine::GameObject* Body(engine::GameObject* pivot) { return ChildAt(pivot, 0); }
    // The pivot must carry a FloatingOrbit, as those from Pivots do.
    static double OrbitOf(engine::GameObject* pivot) {
        return pivot->GetComponent<space::FloatingOrbit>()->radius.meters();
    }
    using BuilderTest::Body;

    HalcyraGlobals* edition = nullptr;
};
