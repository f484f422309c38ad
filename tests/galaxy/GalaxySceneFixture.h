#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/CommonGlobals.h"
#include "galaxy/Create3DGalacticStructure.h"
#include "galaxy/FloatingSpawnerGalaxy.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/Scene1Globals.h"
#include "menus/MenuNames.h"
#include "model/OrvennaGlobals.h"
#include "platform/engine/Find.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "scenes/SceneRegistry.h"
#include "support/AppTest.h"

// The galaxy menu after its start, which read the shipped galactic structures, and the galaxy
// scene opened over it on a chosen selection, as the menu's lists hand it over.
class GalaxySceneFixture : public AppTest {
protected:
    using Globals = Orvenna::GalaxyScene::Scene1Globals;
    using Spawner = Orvenna::GalaxyScene::FloatingSpawnerGalaxy;
    using Builder = Orvenna::GalaxyScene::S1::Create3DGalacticStructure;

    void SetUp() override {
        AppTest::SetUp();
        scenes::RegisterAllScenes();
        ASSERT_NE(engine::SceneManager::LoadSceneNow(menus::GalaxyMainMenuScene), nullptr);
        // The menu starts as the app's does: it reads the galactic structures.
        engine::Loop::Step();
        ASSERT_TRUE(OrvennaGlobals::GalacticObjects);
    }

    // The shipped object of that name; the test fails without one.
    static const GalacticObject& Catalogued(const std::string& name) {
        const GalacticObject* found =
            Globals::FindGalacticObjectInList(name, *OrvennaGlobals::GalacticObjects);
        if (found == nullptr) {
            ADD_FAILURE() << "no galactic object named " << name;
            static const GalacticObject none;
            return none;
        }
        return *found;
    }

    static void Select(const GalacticObject& object) {
        Globals::foundObj = object;
        Globals::warpedToObj = object;
        CommonGlobals::CurrentName = object.NAME;
    }

    // Opens the galaxy scene over the menu and steps its first frame.
    void OpenScene() {
        ASSERT_NE(engine::SceneManager::LoadSceneNow(galaxykeys::GalaxyScene,
                                                     engine::LoadSceneMode::Additive),
                  nullptr);
        engine::Loop::Step();
        globals = Globals::Instance();
        spawner = engine::FindFirstObjectByType<Spawner>();
        builder = engine::FindFirstObjectByType<Builder>();
        ASSERT_NE(spawner, nullptr);
        ASSERT_NE(builder, nullptr);
    }

    void OpenOn(const std::string& name) {
        Select(Catalogued(name));
        OpenScene();
    }

    Globals* globals = nullptr;
    Spawner* spawner = nullptr;
    Builder* builder = nullptr;
};
