#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "menus/MenuNames.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Text.h"
#include "scenes/HalcyraScene.h"
#include "scenes/SceneRegistry.h"
#include "sector/Scene3.h"
#include "support/AppTest.h"

// The whole sector scene as the app loads it, offline unless a test points it at a server.
class HalcyraSceneFixture : public AppTest {
protected:
    using Scene3 = Orvenna::SectorScene::Scene3;

    void SetUp() override {
        AppTest::SetUp();
        scenes::RegisterAllScenes();
    }

    // Loads the scene over the main menu, as the app does, and runs its first frame, in which
    // the controller opens a system.
    Scene3* Load() {
        engine::SceneManager::LoadSceneNow("Main Menu - Halcyra", engine::LoadSceneMode::Single);
        scene = engine::SceneManager::LoadSceneNow("Halcyra", engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        engine::Loop::Step();
        return engine::FindFirstObjectByType<Scene3>();
    }

    static ObjectInfo Saved() { return save::Load<ObjectInfo>("ObjectInfo"); }

    static std::string OpenedName() {
        return CommonGlobals::currentObjectInfo
                   ? CommonGlobals::currentObjectInfo->NAME.value_or("")
                   : std::string();
    }

    // The shown one-button popups' description texts.
    static std::vector<std::string> ShownPopups() {
        std::vector<std::string> texts;
        for (ui::Popup* popup : engine::FindObjectsByType<ui::Popup>()) {
            // The main menu's own offline popup, which an offline start shows, is not the
            // sector scene's.
            if (popup->isVisible() && popup->popupName != menus::Generic2ButtonPopup) {
                engine::GameObject* label = popup->ChildAt({1, 2});
                texts.push_back(label ? label->GetComponent<ui::Text>()->text : "?");
            }
        }
        return texts;
    }

    static Favourites Favourite(std::string system, std::string object = {}) {
        Favourites favourite;
        favourite.SYSTEMNAME = std::move(system);
        if (!object.empty()) {
            favourite.OBJECTNAME = std::move(object);
        }
        return favourite;
    }

    static std::vector<std::string> SavedFavouriteNames() {
        std::vector<std::string> names;
        for (const Favourites& f : save::Load<std::vector<Favourites>>("Favorites")) {
            names.push_back(f.SYSTEMNAME.value_or("") + "/" + f.OBJECTNAME.value_or(""));
        }
        return names;
    }

    engine::Scene* scene = nullptr;
};
