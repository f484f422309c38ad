#pragma once

#include <gtest/gtest.h>

#include <string>

#include "menus/MainMenuChecks.h"
#include "menus/MenuNames.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Sprite.h"
#include "scenes/SceneRegistry.h"
#include "server/DataServerTest.h"
#include "support/TempDir.h"

namespace menutest {

// The name of the sprite an image shows, "(none)" without one.
inline std::string SpriteName(const engine::SpritePtr& sprite) {
    return sprite ? sprite->name : "(none)";
}

}  // namespace menutest

// The star-system main menu as the app loads it; its start runs on the first frame. The
// build is online with a local server that knows no path unless a test scripts it, so the
// menu's requests fail without a connection error (which would raise the offline popup).
class MenuTest : public DataServerTest {
protected:
    // No asset pack is on the device unless a test installs one, in a folder of its own.
    void SetUp() override {
        DataServerTest::SetUp();
        assets::AssetPacks::SetPacksRoot(packs.Path());
    }

    using MainMenuChecks = Orvenna::SectorScene::S3::MainMenuChecks;

    static constexpr const char* kMenuScene = menus::SectorMainMenuScene;

    // Loads the menu (the star-system edition's unless named) and steps its first frame; the
    // menu controller.
    MainMenuChecks* OpenMenu(const char* scene = kMenuScene) {
        scenes::RegisterAllScenes();
        EXPECT_NE(engine::SceneManager::LoadSceneNow(scene), nullptr);
        engine::Loop::Step();
        MainMenuChecks* menu = engine::FindFirstObjectByType<MainMenuChecks>();
        EXPECT_NE(menu, nullptr);
        return menu;
    }

    // A fresh start of the app within one test, with the fixture's save folder, packs folder
    // and server.
    void Restart() {
        DataServerTest::SetUp();
        assets::AssetPacks::SetPacksRoot(packs.Path());
    }

    static engine::GameObject* Find(const std::string& name) {
        return engine::GameObject::Find(name);
    }

    testsupport::TempDir packs;
};
