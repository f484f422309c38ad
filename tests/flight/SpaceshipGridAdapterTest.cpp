#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/ShipKeys.h"
#include "flight/SpaceshipGridAdapter.h"
#include "model/AppSignals.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Signals.h"
#include "scenes/SceneRegistry.h"
#include "scenes/ShipMenuScene.h"
#include "support/AppTest.h"

namespace {

using Orvenna::SpaceshipGridAdapter;
using Orvenna::SpaceshipGridItemViewsHolder;

// Frames given to the menu after an action, so that coroutines and ship swaps are done before a
// check.
constexpr int kShipFrames = 40;

// The ship menu scene on its own, over one gravity source of the sector scene.
class SpaceshipGridTest : public AppTest {
protected:
    // The sector globals are filled before any test opens the menu, because the menu reads them: a
    // gravity source it can switch off and a parent for the ship that is flown on closing.
    void SetUp() override {
        AppTest::SetUp();
        scenes::RegisterAllScenes();
        CommonGlobals::Instance();
        source = engine::GameObject::Create("Planet")->AddComponent<space::GravitySource>();
        CommonGlobals::GravitySources.emplace_back(source);
        engine::GameObject* sector = engine::GameObject::Create("SceneShipParent");
        CommonGlobals::SceneShipParent = sector;
        receiver = engine::GameObject::Create("MoveJoystick")->AddComponent<ui::Graphic>();
        for (const ui::SignalId& signal :
             {appsignals::AlienThrusters, appsignals::HumanThrusters}) {
            // The signal is captured by value because the handler outlives this loop and its
            // temporary list. Each send adds one name to the record, so both the order and the
            // number of sends can be checked.
            ui::Signals::Bind(receiver, signal, [this, signal](const std::string&) {
                thrusters.push_back(signal.name);
            });
        }
    }

    // Loads the menu additively, beside the objects made in SetUp, and finds the grid. Anything a
    // test wants saved beforehand has to be written before this call, since opening already picks
    // a ship from the save.
    void Open() {
        ASSERT_NE(engine::SceneManager::LoadSceneNow(scenes::ShipMenuScene,
                                                     engine::LoadSceneMode::Additive),
                  nullptr);
        grid = engine::FindFirstObjectByType<SpaceshipGridAdapter>();
        ASSERT_NE(grid, nullptr);
        Settle();
    }

    static void Settle() { engine::Loop::Run(kShipFrames); }

    // Name of the ship on the stand without its instance suffix: "Explorer(Clone)" gives
    // "Explorer". A name without the suffix comes back whole, because find returns npos and substr
    // then takes everything. An empty stand gives "none".
    std::string Previewed() const {
        const engine::GameObject* ship = grid->ShipOnStand();
        if (ship == nullptr) {
            return "none";
        }
        return ship->name.substr(0, ship->name.find("(Clone)"));
    }

    // Searches only the holders now visible, so a cell scrolled out of view or belonging to
    // another grid mode gives null.
    SpaceshipGridItemViewsHolder* Cell(const std::string& code) const {
        for (lists::BaseItemViewsHolder* holder : grid->VisibleHolders()) {
            auto* cell = static_cast<SpaceshipGridItemViewsHolder*>(holder);
            if (cell->Code == code) {
                return cell;
            }
        }
        return nullptr;
    }

    // Invokes the handler without running a frame, for tests that must look at the state before
    // the menu settles. Tap is the same followed by the settling frames.
    void Click(const std::string& code) {
        SpaceshipGridItemViewsHolder* cell = Cell(code);
        ASSERT_NE(cell, nullptr) << code;
        cell->views.ClickButton->onClick.Invoke();
    }

    void Tap(const std::string& code) {
        Click(code);
        Settle();
    }

    void Mode(const std::string& mode) {
        grid->SetGridMode(mode);
        Settle();
    }

    // Reads a string key, with "none" for a missing one, so that a cleared preset can be compared
    // like any other value.
    static std::string Saved(const char* key) {
        return save::KeyExists(key) ? save::Load<std::string>(key) : std::string("none");
    }

    SpaceshipGridAdapter* grid = nullptr;
    space::GravitySource* source = nullptr;
    ui::Graphic* receiver = nullptr;
    // Names of the thruster signals in the order they were sent, starting with the one for the
    // ship chosen on opening.
    std::vector<std::string> thrusters;
};

TEST_F(SpaceshipGridTest, OpeningPreviewsTheSavedShipAndClearsThePresets) {
    struct Case {
        const char* saved;
        const char* previewed;
    };
    for (const Case& c : {Case{nullptr, "Explorer"}, Case{"AlienFighter", "AlienFighter"},
                          Case{"TerranFighter_Night", "TerranFighter"}}) {
        SCOPED_TRACE(c.saved ? c.saved : "nothing saved");
        // Each round rebuilds the fixture by hand, so one case's scene and save do not carry over
        // into the next. The save is written after SetUp and before Open, where the menu will read
        // it.
        TearDown();
        SetUp();
        if (c.saved != nullptr) {
            save::Save(shipkeys::ChosenShip, std::string(c.saved));
        }
        save::Save(shipkeys::UnlockableShield, std::string("RedShield"));
        Open();
        EXPECT_EQ(Previewed(), c.previewed);
        EXPECT_EQ(Saved(shipkeys::UnlockableShield), "none");
        // For the saved label "TerranFighter_Night" the menu shows TerranFighter and writes that
        // name back over the label.
        EXPECT_EQ(Saved(shipkeys::ChosenShip), c.previewed) << "a skin label names its ship";
        ASSERT_NE(Cell(c.previewed), nullptr);
        EXPECT_TRUE(Cell(c.previewed)->views.BGImageGreen->activeSelf());
    }
}

TEST_F(SpaceshipGridTest, ChoosingAShipSavesItAndPicksItsEngineSound) {
    Open();
    Tap("AlienDestroyer");
    EXPECT_EQ(Previewed(), "AlienDestroyer");
    EXPECT_EQ(Saved(shipkeys::ChosenShip), "AlienDestroyer");
    Tap("TerranFighter");
    EXPECT_EQ(Previewed(), "TerranFighter");
    // Opening chose the explorer: a human engine.
    EXPECT_EQ(thrusters,
              (std::vector<std::string>{"HumanThrusters", "AlienThrusters", "HumanThrusters"}));
    // The expected count is 2 for a single ship, as the stand has one other child. A previous ship
    // left behind after two taps would raise it.
    EXPECT_EQ(grid->ShipParent->transform()->childCount(), 2) << "one ship on the stand";
}

TEST_F(SpaceshipGridTest, SkinsWrapAndASkinLabelNamesItsShip) {
    Open();
    grid->TerranFighterSkins = {"TerranFighter_A", "TerranFighter_B", "TerranFighter_C"};
    const std::vector<std::string> skins = grid->TerranFighterSkins;
    // From index 2 of three skins, +1 runs past the end to the first, A. Then -1 runs below zero
    // to the last, C, and another -1 gives B. The key is written within the call, so no frames are
    // needed between the steps.
    grid->index = 2;
    grid->SaveShipSkin(skins, +1);
    EXPECT_EQ(Saved(shipkeys::ChooseShipSkin), "TerranFighter_A");
    grid->SaveShipSkin(skins, -1);
    EXPECT_EQ(Saved(shipkeys::ChooseShipSkin), "TerranFighter_C");
    grid->SaveShipSkin(skins, -1);
    EXPECT_EQ(Saved(shipkeys::ChooseShipSkin), "TerranFighter_B");
}

TEST_F(SpaceshipGridTest, TheSkinButtonsPageThroughTheChosenShipsSkins) {
    Open();
    grid->CheckShipSkins(true);
    EXPECT_FALSE(grid->NextButton->activeSelf()) << "the explorer has no skins";
    Tap("TerranFighter");
    ASSERT_TRUE(grid->NextButton->activeSelf());
    grid->NextButton->GetComponent<ui::Button>()->onClick.Invoke();
    Settle();
    EXPECT_EQ(Previewed(), "TerranFighter_Night");
    // Paging changes the preview and the skin key but leaves the chosen ship at its base name, so
    // ship and skin are kept apart in the save.
    EXPECT_EQ(Saved(shipkeys::ChosenShip), "TerranFighter");
    grid->NextButton->GetComponent<ui::Button>()->onClick.Invoke();
    Settle();
    // The second step forward comes back to the plain ship, whose own name serves as the first
    // skin label.
    EXPECT_EQ(Saved(shipkeys::ChooseShipSkin), "TerranFighter");
    EXPECT_EQ(Previewed(), "TerranFighter");
    grid->PreviousButton->GetComponent<ui::Button>()->onClick.Invoke();
    Settle();
    EXPECT_EQ(Previewed(), "TerranFighter_Night") << "previous from the first wraps to the last";
}

TEST_F(SpaceshipGridTest, APresetClearsTheCustomColourAndTheCustomCellOpensThePicker) {
    const engine::Color saved(0.2f, 0.4f, 0.6f, 1);
    save::Save(shipkeys::CustomThrusterColor, saved);
    Open();
    Mode("Thruster");
    ASSERT_NE(Cell("RedThruster"), nullptr);
    for (const auto& cell : {Cell("RedThruster"), Cell("CustomThruster")}) {
        EXPECT_EQ(cell->views.LabelText->text, "") << "thrusters show icons without names";
        EXPECT_NE(cell->views.TypeImage->sprite, nullptr);
    }
    // Picking a preset removes the custom colour key, so the two cannot both be in force. The ship
    // on the stand stays the same, as this cell names a thruster and not a ship.
    Tap("RedThruster");
    EXPECT_FALSE(save::KeyExists(shipkeys::CustomThrusterColor));
    EXPECT_EQ(Saved(shipkeys::UnlockableThruster), "RedThruster");
    EXPECT_EQ(Previewed(), "Explorer");

    // The preset has just erased the colour, so it is written again. The picker should start from
    // this value when the custom cell is tapped.
    save::Save(shipkeys::CustomThrusterColor, saved);
    Tap("CustomThruster");
    EXPECT_EQ(grid->toggle, 2);
    EXPECT_TRUE(grid->ColorPickerArea->activeSelf());
    EXPECT_EQ(grid->UIColorPicker->currentColor(), saved);
    // A change on the picker colours the previewed ship's plumes and is saved.
    const engine::Color picked(1, 0, 0.5f, 1);
    grid->UIColorPicker->SetNewColor(picked);
    // The test sends the change signal itself, standing in for a drag on the picker. The handler
    // then has to save the colour and paint the plumes in the same call, as no frame runs before
    // the checks.
    ui::Signals::Send(appsignals::ColorPickerChanged);
    EXPECT_EQ(save::Load<engine::Color>(shipkeys::CustomThrusterColor), picked);
    for (space::SpriteRenderer* plume :
         grid->ShipOnStand()->GetComponentsInChildren<space::SpriteRenderer>(true)) {
        EXPECT_EQ(plume->color, picked);
    }
    // Going back to the default drops the saved colour and has to leave the same ship on the
    // stand.
    grid->ResetToDefaultColor();
    Settle();
    EXPECT_FALSE(save::KeyExists(shipkeys::CustomThrusterColor));
    EXPECT_EQ(Previewed(), "Explorer");
}

TEST_F(SpaceshipGridTest, TheShieldListShowsIconsAndThePreviewShowsTheShield) {
    Open();
    Mode("Shield");
    // One cell for each shield label. No shield has been saved in this test, so none of the
    // visible cells may carry the green mark of the current choice.
    EXPECT_EQ(grid->Data->Count(), static_cast<int>(grid->ShieldLabels.size()));
    for (lists::BaseItemViewsHolder* holder : grid->VisibleHolders()) {
        const auto& cell = static_cast<SpaceshipGridItemViewsHolder&>(*holder);
        EXPECT_EQ(cell.views.LabelTMPText->text(), "");
        EXPECT_FALSE(cell.views.BGImageGreen->activeSelf()) << cell.Code;
    }
    grid->ToggleShields(true);
    // The shield is the first child of the previewed ship. Toggling it also sets a global flag, so
    // the state is known outside this grid.
    EXPECT_TRUE(grid->ShipOnStand()->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(CommonGlobals::isShieldOnInMenu);
    // A mode that names no list empties the grid instead of keeping the previous cells.
    Mode("Nothing");
    EXPECT_EQ(grid->Data->Count(), 0);
}

TEST_F(SpaceshipGridTest, PackShipsAreDownloadedFirst) {
    Open();
    Tap("AlienFighter");
    // The frigate is the choice at once and shows once its pack is here.
    assets::AssetPacks::Testing::SetDownloadRate(0);
    Tap("DragonFrigate");
    EXPECT_EQ(Saved(shipkeys::ChosenShip), "DragonFrigate");
    // The stand is empty while the pack is awaited: the fighter shown before is gone, although the
    // frigate is already saved as the choice.
    EXPECT_EQ(Previewed(), "none");
    EXPECT_TRUE(grid->isDownloading);
    EXPECT_TRUE(grid->TMPProgressText->gameObject()->activeInHierarchy());
    // While it stalls, the other ships can still be chosen.
    Tap("AlienFighter");
    EXPECT_EQ(Previewed(), "AlienFighter");

    // The frigate's download goes on and the corvette's follows it.
    assets::AssetPacks::Testing::SetDownloadRate(16000000);
    Click("FederationCorvette");
    // A single step instead of the usual settling, which could let the download finish before the
    // saved choice is checked. Until the corvette shows, the save still names the fighter tapped
    // earlier.
    engine::Loop::Step();
    EXPECT_EQ(Saved(shipkeys::ChosenShip), "AlienFighter")
        << "the corvette becomes the choice once it shows";
    engine::Loop::RunUntil([this] { return Previewed() == "FederationCorvette"; }, 200);
    EXPECT_EQ(Previewed(), "FederationCorvette");
    EXPECT_EQ(Saved(shipkeys::ChosenShip), "FederationCorvette");
}

TEST_F(SpaceshipGridTest, AFailedDownloadCanBeAskedForAgain) {
    Open();
    // Failure is set on the pack, whose name differs from the label of the ship it holds.
    assets::AssetPacks::Testing::Fail("FreeCorvette");
    Tap("FederationCorvette");
    EXPECT_FALSE(grid->isDownloading);
    EXPECT_TRUE(log.Contains("Unhandled download status: Failed"));
    // The failed ship never becomes the choice, so the save keeps the explorer chosen on opening.
    EXPECT_EQ(Saved(shipkeys::ChosenShip), "Explorer");

    assets::AssetPacks::Testing::ClearFailure("FreeCorvette");
    Tap("FederationCorvette");
    engine::Loop::RunUntil([this] { return Previewed() == "FederationCorvette"; }, 200);
    // Two requests in all: the one that failed and the one made by the second tap. A failure must
    // not leave the pack marked as already asked for, or the second tap would do nothing.
    EXPECT_EQ(assets::AssetPacks::Testing::DownloadRequests().size(), 2u);
    EXPECT_EQ(Previewed(), "FederationCorvette");
    EXPECT_EQ(Saved(shipkeys::ChosenShip), "FederationCorvette");
    EXPECT_FALSE(grid->isDownloading);
    EXPECT_FALSE(grid->TMPProgressText->gameObject()->activeInHierarchy());
}

TEST_F(SpaceshipGridTest, GravityComesBackHoweverTheMenuCloses) {
    // Two ways out: the button runs the menu's own closing code, while unloading the scene goes
    // around it. Gravity has to return in both, so restoring it cannot depend on the button's
    // handler.
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "close button" : "scene unloaded");
        TearDown();
        SetUp();
        // Checked before opening, so that the later checks show a real change from on to off and
        // back.
        ASSERT_TRUE(source->enabled());
        Open();
        EXPECT_FALSE(source->enabled()) << "the ship menu holds gravity off";
        if (byButton) {
            engine::GameObject::Find("CloseShipMenuButton")
                ->GetComponent<ui::Button>()
                ->onClick.Invoke();
        } else {
            engine::SceneManager::UnloadSceneAsync(scenes::ShipMenuScene);
        }
        Settle();
        EXPECT_FALSE(engine::SceneManager::IsLoaded(scenes::ShipMenuScene));
        EXPECT_TRUE(source->enabled());
    }
}

TEST_F(SpaceshipGridTest, LeavingTheMenuFliesTheChosenShipInTheSectorScene) {
    Open();
    Tap("AlienDestroyer");
    engine::GameObject::Find("CloseShipMenuButton")->GetComponent<ui::Button>()->onClick.Invoke();
    Settle();
    // Closing the menu brings the saved ship into the sector, under the parent made in SetUp. The
    // ship on the stand went with the menu scene, so this is a separate instance.
    engine::GameObject* flown = CommonGlobals::CurrentSpaceShip.get();
    ASSERT_NE(flown, nullptr);
    EXPECT_EQ(flown->name.substr(0, flown->name.find("(Clone)")), "AlienDestroyer");
    EXPECT_EQ(flown->transform()->parent(), CommonGlobals::SceneShipParent->transform());
}

}  // namespace
