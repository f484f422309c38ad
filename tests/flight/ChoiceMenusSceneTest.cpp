#include <gtest/gtest.h>

#include <string>

#include "core/CommonGlobals.h"
#include "flight/CameraMoveJoystick.h"
#include "flight/CharacterGridAdapter.h"
#include "flight/SpaceshipGridAdapter.h"
#include "model/AppSignals.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Find.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Signals.h"
#include "scenes/CharacterMenuScene.h"
#include "scenes/ShipMenuScene.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"
#include "sector/scene/HalcyraSceneFixture.h"

namespace {

using Orvenna::SectorScene::S3::CharacterGridAdapter;
using Orvenna::SectorScene::S3::CharacterGridItemViewsHolder;

// The limit for each wait, not a fixed delay: a wait ends as soon as its condition holds.
constexpr int kMenuFrames = 60;

// The character and ship menus opened from the sector scene's buttons and driven by taps.
class ChoiceMenusSceneTest : public HalcyraSceneFixture {
protected:
    // The system name is saved before Load, so the sector scene comes up for that system. The five
    // frames then let it start before a menu is opened.
    void OpenSector() {
        save::Save(sectorkeys::SystemNameToGO, std::string("The Solar System"));
        ASSERT_NE(Load(), nullptr);
        engine::Loop::Run(5);
    }

    // The menu buttons belong to the walking or flight mode UI; the user sees them there.
    static void TapShown(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        object->SetActive(true);
        object->GetComponent<ui::Button>()->Tap();
    }

    // Takes the grid as an argument because this fixture keeps none. Gives null when no visible
    // cell has the name.
    static CharacterGridItemViewsHolder* CharacterCell(const CharacterGridAdapter& grid,
                                                       const std::string& name) {
        for (lists::BaseItemViewsHolder* holder : grid.VisibleHolders()) {
            auto* cell = static_cast<CharacterGridItemViewsHolder*>(holder);
            if (cell->Name == name) {
                return cell;
            }
        }
        return nullptr;
    }
};

TEST_F(ChoiceMenusSceneTest, TheCharacterMenuOpensFromTheSectorSceneAndSwitchesThePlayer) {
    OpenSector();
    int switches = 0;
    auto* player = engine::GameObject::Create("PlayerStandIn")->AddComponent<ui::Graphic>();
    // Bound before the menu opens, so the final counts cover the opening of the menu too.
    ui::Signals::Bind(player, appsignals::SwitchPlayer,
                      [&switches](const std::string&) { ++switches; });
    // With the pack already present, the cyborg tap leads straight to a load.
    assets::AssetPacks::Testing::Install("DragonFrigate");

    TapShown(Scene3Globals::Instance()->CharacterMenuButton.get());
    CharacterGridAdapter* grid = nullptr;
    // Finding the adapter is not enough, as its rows arrive later; the wait goes on until all four
    // characters are listed. The null checks come first, so an early frame ends the condition
    // without touching Data.
    engine::Loop::RunUntil(
        [&grid] {
            grid = engine::FindFirstObjectByType<CharacterGridAdapter>();
            return grid != nullptr && grid->Data && grid->Data->Count() == 4;
        },
        kMenuFrames);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(engine::SceneManager::IsLoaded(scenes::CharacterMenuScene));

    CharacterGridItemViewsHolder* cyborgs = CharacterCell(*grid, "Cyborgs");
    ASSERT_NE(cyborgs, nullptr);
    cyborgs->views.ClickButton->Tap();
    // The default android stands there first; the cyborg replaces it once loaded.
    engine::Loop::RunUntil([] { return save::KeyExists(sectorkeys::Character); }, kMenuFrames);
    EXPECT_EQ(save::Load<std::string>(sectorkeys::Character), "Cyborg1");
    // Exactly one: the default android standing there at first sends no switch of its own.
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(cyborgs->views.BGImageGreen->activeSelf());

    grid->NextButton->GetComponent<ui::Button>()->Tap();
    // The key exists by now, so its value is what has to change; it can be loaded without a check.
    engine::Loop::RunUntil(
        [] { return save::Load<std::string>(sectorkeys::Character) == "Cyborg2"; }, kMenuFrames);
    EXPECT_EQ(save::Load<std::string>(sectorkeys::Character), "Cyborg2");
    EXPECT_EQ(switches, 2);

    engine::GameObject* close = engine::GameObject::Find("CloseCharacterMenuButton");
    ASSERT_NE(close, nullptr);
    close->GetComponent<ui::Button>()->Tap();
    engine::Loop::RunUntil(
        [] { return !engine::SceneManager::IsLoaded(scenes::CharacterMenuScene); }, kMenuFrames);
    EXPECT_FALSE(engine::SceneManager::IsLoaded(scenes::CharacterMenuScene));
    // The adapter must go away with its scene, or a later search would find the old grid.
    EXPECT_EQ(engine::FindFirstObjectByType<CharacterGridAdapter>(), nullptr);
}

TEST_F(ChoiceMenusSceneTest, TheShipMenuOpensFromTheSectorSceneAndFliesTheChosenShip) {
    OpenSector();
    // Opening the menu and closing it each send one toggle, so the count reads 1 while the menu is
    // open and 2 once gravity is back.
    int gravityToggles = 0;
    auto* gravity = engine::GameObject::Create("GravityStandIn")->AddComponent<ui::Graphic>();
    ui::Signals::Bind(gravity, appsignals::ToggleGravity,
                      [&gravityToggles](const std::string&) { ++gravityToggles; });

    TapShown(Scene3Globals::Instance()->ShipMenuButton.get());
    Orvenna::SpaceshipGridAdapter* grid = nullptr;
    // Also waits for a ship on the stand, so the tap replaces a ship already shown and does not
    // run into the first one's loading.
    engine::Loop::RunUntil(
        [&grid] {
            grid = engine::FindFirstObjectByType<Orvenna::SpaceshipGridAdapter>();
            return grid != nullptr && grid->Data && grid->Data->Count() > 0 &&
                   grid->ShipOnStand() != nullptr;
        },
        kMenuFrames);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(gravityToggles, 1);

    Orvenna::SpaceshipGridItemViewsHolder* fighter = nullptr;
    for (lists::BaseItemViewsHolder* holder : grid->VisibleHolders()) {
        auto* cell = static_cast<Orvenna::SpaceshipGridItemViewsHolder*>(holder);
        // Keeps the match and goes on through the remaining cells; the pointer stays null if no
        // cell has the code.
        fighter = cell->Code == "AlienFighter" ? cell : fighter;
    }
    ASSERT_NE(fighter, nullptr);
    fighter->views.ClickButton->Tap();
    // Gives the tapped ship some frames to take its place before the menu is closed.
    engine::Loop::Run(10);

    engine::GameObject* close = engine::GameObject::Find(scenes::CloseShipMenuButtonName);
    ASSERT_NE(close, nullptr);
    close->GetComponent<ui::Button>()->Tap();
    // Both conditions are needed, since the scene being unloaded does not by itself show that the
    // chosen ship has been handed over.
    engine::Loop::RunUntil(
        [] {
            return !engine::SceneManager::IsLoaded(scenes::ShipMenuScene) &&
                   CommonGlobals::CurrentSpaceShip.get() != nullptr;
        },
        kMenuFrames);
    EXPECT_EQ(gravityToggles, 2) << "closing the menu switches gravity back";
    engine::GameObject* flown = CommonGlobals::CurrentSpaceShip.get();
    ASSERT_NE(flown, nullptr);
    // Drops the clone suffix, so "AlienFighter(Clone)" compares as "AlienFighter".
    EXPECT_EQ(flown->name.substr(0, flown->name.find("(Clone)")), "AlienFighter");
    EXPECT_EQ(flown->transform()->parent(), CommonGlobals::SceneShipParent->transform());
    const auto moves = engine::FindObjectsByType<Orvenna::CameraMoveJoystick>(true);
    // With exactly one joystick, front() below is certain to be the one that belongs to the flown
    // ship.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves.front()->ShipIndex, 1) << "an alien ship plays the alien engine";
}

}  // namespace
