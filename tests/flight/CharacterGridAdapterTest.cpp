/*
 * Runs the character grid inside its own menu scene and reads what it leaves behind: the preview
 * object, the saved choice, the cells' backgrounds and the number of SwitchPlayer signals. A test
 * first prepares packs, language or network, then calls Open, which writes the saved character
 * before the scene loads and lets it settle. It then taps cells or pages and runs frames again,
 * because loads and downloads finish over several frames. Tests that loop over a table rebuild the
 * fixture for each row, so no row sees another's save, packs or signal count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "flight/CharacterGridAdapter.h"
#include "model/AppSignals.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/Touch.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signals.h"
#include "scenes/CharacterMenuScene.h"
#include "scenes/SceneRegistry.h"
#include "sector/CustomRotate.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"
#include "support/AppTest.h"

namespace {

using Orvenna::SectorScene::S3::CharacterGridAdapter;
using Orvenna::SectorScene::S3::CharacterGridItemViewsHolder;

// Besides setting the length of Settle, this bounds the turn allowed in the yaw test and the
// frames watched in the download test, so a new value shifts those checks too.
constexpr int kCharacterFrames = 40;

// The character menu scene on its own, with the packs the test puts on the device.
class CharacterGridTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        scenes::RegisterAllScenes();
        // Cleared here and not only in the member initializer, because table tests call SetUp
        // several times on one fixture object.
        switches = 0;
        receiver = engine::GameObject::Create("Player")->AddComponent<ui::Graphic>();
        // Bound before Open, so a signal sent while the scene is still loading is counted as well.
        ui::Signals::Bind(receiver, appsignals::SwitchPlayer,
                          [this](const std::string&) { ++switches; });
    }

    // A null argument leaves the save untouched, which is how tests start with no chosen
    // character. The save has to be written before the load for the grid to come up with that
    // character. The return type is void because the ASSERT macros need it.
    void Open(const char* saved = nullptr) {
        if (saved != nullptr) {
            save::Save(sectorkeys::Character, std::string(saved));
        }
        ASSERT_NE(engine::SceneManager::LoadSceneNow(scenes::CharacterMenuScene,
                                                     engine::LoadSceneMode::Additive),
                  nullptr);
        grid = engine::FindFirstObjectByType<CharacterGridAdapter>();
        ASSERT_NE(grid, nullptr);
        Settle();
    }

    // Frames enough for the cells, a location lookup and a load.
    static void Settle() { engine::Loop::Run(kCharacterFrames); }

    // Cuts the clone suffix, so "Cyborg1(Clone)" reads as "Cyborg1". Without a suffix, find gives
    // npos and substr keeps the whole name. With no preview the result is "none".
    std::string Preview() const {
        const engine::GameObject* preview = grid->InstantiatedMaleSoldier.get();
        if (preview == nullptr) {
            return "none";
        }
        std::string name = preview->name;
        return name.substr(0, name.find("(Clone)"));
    }

    // Looks only through the holders visible now, and gives null when none has the name. The
    // static_cast relies on this grid creating no other kind of holder.
    CharacterGridItemViewsHolder* Cell(const std::string& name) const {
        for (lists::BaseItemViewsHolder* holder : grid->VisibleHolders()) {
            auto* cell = static_cast<CharacterGridItemViewsHolder*>(holder);
            if (cell->Name == name) {
                return cell;
            }
        }
        return nullptr;
    }

    // Invokes the click handlers directly and runs no frame, so the caller decides whether to
    // Settle before checking.
    void Tap(const std::string& name) {
        CharacterGridItemViewsHolder* cell = Cell(name);
        ASSERT_NE(cell, nullptr) << name;
        cell->views.ClickButton->onClick.Invoke();
    }

    bool PagingShown() const { return grid->NextButton->activeSelf(); }

    // Checks for the key before loading, so a missing or deleted save can be compared as plain
    // text, "none".
    std::string SavedCharacter() const {
        return save::KeyExists(sectorkeys::Character)
                   ? save::Load<std::string>(sectorkeys::Character)
                   : std::string("none");
    }

    // Null until Open finds the adapter in the loaded scene; each further Open sets it again.
    CharacterGridAdapter* grid = nullptr;
    ui::Graphic* receiver = nullptr;
    int switches = 0;
};

// Each row takes one step from its saved variant and then the opposite step, which must return to
// the start. Cyborgs wrap between 6 and 1 and aliens between 4 and 1, while Male5 to Male6 is a
// plain step.
TEST_F(CharacterGridTest, PagingWrapsInBothDirections) {
    struct Case {
        const char* saved;
        const char* pack;
        bool next;
        const char* shown;
    };
    const Case cases[] = {
        {"Cyborg6", "DragonFrigate", true, "Cyborg1"},
        {"Cyborg1", "DragonFrigate", false, "Cyborg6"},
        {"Cyborg3", "DragonFrigate", false, "Cyborg2"},
        {"AlienSoldier4", "AlienCharacters", true, "AlienSoldier1"},
        {"AlienSoldier1", "AlienCharacters", false, "AlienSoldier4"},
        {"Male5", "FreeCharacters", true, "Male6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // The test framework has already run SetUp before the first row and runs TearDown after
        // the last, so this order keeps the calls paired.
        TearDown();
        SetUp();
        // Installed before Open, so the saved character can be loaded without a download.
        assets::AssetPacks::Testing::Install(c.pack);
        Open(c.saved);
        EXPECT_EQ(Preview(), c.saved);
        c.next ? grid->Next() : grid->Previous();
        // The new variant is loaded over later frames, so the preview and the save are read only
        // after these.
        Settle();
        EXPECT_EQ(Preview(), c.shown);
        EXPECT_EQ(SavedCharacter(), c.shown);
        // And back again.
        c.next ? grid->Previous() : grid->Next();
        Settle();
        EXPECT_EQ(Preview(), c.saved);
    }
}

// The scale depends on the family: 0.5 for the aliens, 0.6 for the males and cyborgs. The height
// of -0.83 is the same for all three.
TEST_F(CharacterGridTest, ThePreviewIsScaledByFamilyStrippedAndTurning) {
    struct Case {
        const char* saved;
        const char* pack;
        float scale;
    };
    for (const Case& c :
         {Case{"AlienSoldier2", "AlienCharacters", 0.5f}, Case{"Male3", "FreeCharacters", 0.6f},
          Case{"Cyborg4", "DragonFrigate", 0.6f}}) {
        SCOPED_TRACE(c.saved);
        TearDown();
        SetUp();
        assets::AssetPacks::Testing::Install(c.pack);
        Open(c.saved);
        const engine::GameObject* preview = grid->InstantiatedMaleSoldier.get();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->transform()->parent(), grid->CharacterParent->transform());
        EXPECT_FLOAT_EQ(preview->transform()->localScale.x, c.scale);
        EXPECT_FLOAT_EQ(preview->transform()->localPosition.y, -0.83f);
        // The preview neither walks nor answers input: only its animation and its turn stay.
        for (engine::Component* component : preview->GetComponents<engine::Component>()) {
            // A component of any other type fails the check and is reported by its type name.
            EXPECT_TRUE(dynamic_cast<engine::Animator*>(component) != nullptr ||
                        dynamic_cast<engine::Transform*>(component) != nullptr ||
                        dynamic_cast<CustomRotate*>(component) != nullptr)
                << engine::Component::ShortTypeName(typeid(*component));
        }
        // The loop above permits an Animator but does not demand one; this check does.
        EXPECT_NE(preview->GetComponentInChildren<engine::Animator>(true), nullptr);
        const auto* spin = preview->GetComponent<CustomRotate>();
        ASSERT_NE(spin, nullptr);
        EXPECT_FLOAT_EQ(spin->angularVelocity.y, 30.0f);
        EXPECT_TRUE(PagingShown());
        EXPECT_EQ(switches, 1) << "the walking character is replaced by the loaded one";
    }
}

TEST_F(CharacterGridTest, EachNewPreviewKeepsTheYawThePreviousOneReached) {
    assets::AssetPacks::Testing::Install("FreeCharacters");
    Open("Male1");
    // Goes through the grid on each call, so after Next the same lambda reads the new preview and
    // not the replaced one.
    const auto yaw = [this] {
        return grid->InstantiatedMaleSoldier->transform()->localEulerAngles().y;
    };
    // Two seconds at 30 degrees a second.
    const float before = yaw();
    engine::Loop::Run(static_cast<int>(2 / kStep));
    const float reached = yaw();
    // Adding 360 before the remainder keeps the difference positive when the yaw passes a full
    // turn: from 330 to 30 gives 30 - 330 + 360 = 60.
    EXPECT_NEAR(std::fmod(reached - before + 360.0f, 360.0f), 60.0f, 0.01f);
    grid->Next();
    engine::Loop::Step();
    // One frame after Next, the adapter must hold the exact yaw at which the old preview stood,
    // ready for the one still to come.
    EXPECT_FLOAT_EQ(grid->Yrotation, reached);
    Settle();
    ASSERT_EQ(Preview(), "Male2");
    // The new preview starts there and has turned on for the frames it has stood.
    const float turned = std::fmod(yaw() - reached + 360.0f, 360.0f);
    // Above zero shows that the new preview is turning. The upper bound is what 30 degrees a
    // second yields over the settling frames, with half a degree of slack.
    EXPECT_GT(turned, 0.0f);
    EXPECT_LT(turned, kCharacterFrames * kStep * 30.0f + 0.5f);
}

TEST_F(CharacterGridTest, ThePreviewHoldsStillWhileAFingerIsOnTheScreen) {
    assets::AssetPacks::Testing::Install("FreeCharacters");
    Open("Male1");
    const auto yaw = [this] {
        return grid->InstantiatedMaleSoldier->transform()->localEulerAngles().y;
    };
    // Measures the yaw gained over the given time, folded into 0 to 360. Whole turns would vanish,
    // but one second at 30 degrees stays far below that.
    const auto turnedOver = [&yaw](float seconds) {
        const float before = yaw();
        engine::Loop::Run(static_cast<int>(seconds / kStep));
        return std::fmod(yaw() - before + 360.0f, 360.0f);
    };
    input::Touch::PressFinger(1, {100, 200});
    EXPECT_NEAR(turnedOver(1.0f), 0.0f, 0.01f) << "held while the finger is down";
    // The second finger goes down before the first is lifted, so the release happens with a finger
    // still on the screen.
    input::Touch::PressFinger(2, {300, 200});
    input::Touch::ReleaseFinger(1);
    // Lifting any finger lets it turn on, at its speed, though another is still down.
    engine::Loop::Step();
    // The single step before this lets the release take effect, so the measured second holds
    // nothing but turning.
    EXPECT_NEAR(turnedOver(1.0f), 30.0f, 0.01f);
    input::Touch::ReleaseFinger(2);
    engine::Loop::Step();
    EXPECT_NEAR(turnedOver(1.0f), 30.0f, 0.01f);
}

// A megabyte is a million bytes here, with at most two decimals and no trailing zeros: 1234567
// gives "1.23 MB" and 36000000 gives "36 MB".
TEST_F(CharacterGridTest, TheProgressTextShowsMegabytesOnTwoLines) {
    struct Case {
        std::int64_t bytes, size;
        const char* text;
    };
    for (const Case& c :
         {Case{12500000, 48000000, "12.5 MB/\n48 MB"}, Case{1234567, 36000000, "1.23 MB/\n36 MB"},
          Case{36000000, 36000000, "36 MB/\n36 MB"}}) {
        EXPECT_EQ(Orvenna::choicegrid::ProgressText(c.bytes, c.size), c.text);
    }
}

TEST_F(CharacterGridTest, AMissingFamilyIsDownloadedWithItsProgressThenLoaded) {
    assets::AssetPacks::Testing::SetSize("AlienCharacters", 48000000);
    // 12.5 MB a frame.
    assets::AssetPacks::Testing::SetDownloadRate(12500000 / kStep);
    Open();
    // Set before the tap, which carries the index into the new family and so asks for
    // AlienSoldier3.
    grid->ChoiceIndex = 3;
    Tap("Alien soldiers");
    std::vector<std::string> shown;
    // Steps frame by frame instead of calling Settle, since the texts in between would be lost.
    // Only a visible label counts, and a repeated text is kept once.
    for (int frame = 0; frame < kCharacterFrames; ++frame) {
        engine::Loop::Step();
        const ui::RichText* label = grid->TMPProgressText.get();
        if (label->gameObject()->activeInHierarchy() &&
            (shown.empty() || shown.back() != label->text())) {
            shown.push_back(label->text());
        }
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "12.5 MB/\n48 MB");
    // Four frames at 12.5 MB would make 50, but the count stops at the pack's size of 48.
    EXPECT_EQ(shown.back(), "48 MB/\n48 MB");
    EXPECT_FALSE(grid->TMPProgressText->gameObject()->activeInHierarchy());
    EXPECT_FALSE(grid->isDownloading);
    EXPECT_EQ(Preview(), "AlienSoldier3") << "the family's current variant";
    EXPECT_EQ(SavedCharacter(), "AlienSoldier3");
}

TEST_F(CharacterGridTest, TheDefaultCharacterDeletesTheSavedChoiceAndHidesPaging) {
    engine::GameObject* android = engine::GameObject::CreateTemplate("FemaleAndroid");
    // The default character is taken from this prefab and not from a pack, so it needs no
    // download.
    Scene3Globals::DefaultFemalePrefab = android;
    assets::AssetPacks::Testing::Install("DragonFrigate");
    Open("Cyborg2");
    ASSERT_TRUE(PagingShown());
    // Opening with a saved character has already sent a switch, so the tap is measured against
    // this count.
    const int before = switches;
    Tap("Female android");
    // No frames run after the tap: the deletion, the preview, the signal and the cell colours must
    // all be in place at once.
    EXPECT_EQ(SavedCharacter(), "none");
    EXPECT_FALSE(PagingShown());
    EXPECT_EQ(Preview(), "FemaleAndroid");
    EXPECT_EQ(switches, before + 1);
    EXPECT_TRUE(Cell("Female android")->views.BGImageGreen->activeSelf());
    EXPECT_FALSE(Cell("Cyborgs")->views.BGImageGreen->activeSelf());
}

// "Male5" before the aliens, who have four variants, would ask for "AlienSoldier5".
TEST_F(CharacterGridTest, AFamilyChangeAfterALaterVariantLoadsOneThatExists) {
    // With all three packs installed, both family changes are plain loads.
    for (const char* pack : {"FreeCharacters", "AlienCharacters", "DragonFrigate"}) {
        assets::AssetPacks::Testing::Install(pack);
    }
    Open("Male6");
    Tap("Alien soldiers");
    Settle();
    // The index 6 is lowered to 4, the last alien variant.
    EXPECT_EQ(Preview(), "AlienSoldier4");
    EXPECT_EQ(SavedCharacter(), "AlienSoldier4");
    Tap("Cyborgs");
    Settle();
    // The lowered index is what carries on: cyborgs go up to 6, yet the earlier 6 does not come
    // back.
    EXPECT_EQ(Preview(), "Cyborg4") << "a variant that exists is kept";
}

TEST_F(CharacterGridTest, AFailedOrStalledDownloadLeavesTheGridUsable) {
    Open();
    assets::AssetPacks::Testing::Fail("FreeCharacters");
    Tap("Male soldiers");
    Settle();
    // The flag must drop after a failure, or the second tap could not be told apart from a
    // download still running.
    EXPECT_FALSE(grid->isDownloading);
    EXPECT_TRUE(log.Contains("Unhandled download status: Failed"));
    EXPECT_EQ(SavedCharacter(), "none");

    // The next attempt starts a download again; this one stalls at the store.
    assets::AssetPacks::Testing::ClearFailure("FreeCharacters");
    // At rate zero the download never completes, so isDownloading is still set after settling.
    assets::AssetPacks::Testing::SetDownloadRate(0);
    Tap("Male soldiers");
    Settle();
    EXPECT_TRUE(grid->isDownloading);
    // One request from the failed attempt and one from the stalled attempt.
    EXPECT_EQ(assets::AssetPacks::Testing::DownloadRequests().size(), 2u);
    // Another family's choice still works while it waits.
    assets::AssetPacks::Testing::Install("DragonFrigate");
    Tap("Cyborgs");
    Settle();
    // Nothing was saved, so the index is still at the first variant.
    EXPECT_EQ(Preview(), "Cyborg1");
}

TEST_F(CharacterGridTest, WithoutNetworkNoDownloadStarts) {
    // Set before Open, so the grid is offline from its first frame.
    engine::Device::internetReachability = engine::NetworkReachability::NotReachable;
    Open();
    Tap("Cyborgs");
    Settle();
    EXPECT_TRUE(assets::AssetPacks::Testing::DownloadRequests().empty());
    EXPECT_EQ(Preview(), "none");
    // No character was loaded, so the player must not be told to switch.
    EXPECT_EQ(switches, 0);
}

TEST_F(CharacterGridTest, CellsShowTheCurrentFamilyAndLayOutRightToLeft) {
    struct Case {
        const char* language;
        bool anchoredTopRight;
        bool forcedFix;
    };
    // Arabic needs both the mirrored anchors and the forced text fix, Hebrew only the anchors, so
    // the two flags are checked separately.
    for (const Case& c :
         {Case{"en", false, false}, Case{"ar", true, true}, Case{"he", true, false}}) {
        SCOPED_TRACE(c.language);
        TearDown();
        SetUp();
        // Chosen before Open, because the cells are laid out as the scene comes up.
        CommonGlobals::language = c.language;
        assets::AssetPacks::Testing::Install("AlienCharacters");
        Open("AlienSoldier2");
        for (const char* name : {"Female android", "Male soldiers", "Alien soldiers", "Cyborgs"}) {
            CharacterGridItemViewsHolder* cell = Cell(name);
            ASSERT_NE(cell, nullptr) << name;
            // The saved AlienSoldier2 marks its family's cell; green and cyan exclude each other,
            // so the other three must show cyan.
            const bool chosen = std::string(name) == "Alien soldiers";
            EXPECT_EQ(cell->views.BGImageGreen->activeSelf(), chosen) << name;
            EXPECT_EQ(cell->views.BGImageCyan->activeSelf(), !chosen) << name;
            EXPECT_FALSE(cell->views.LockImage->gameObject()->activeSelf());
            const auto* icon = cell->views.TypeImage->GetComponent<ui::RectTransform>();
            // An anchor of (1, 1) is the top right corner of the parent.
            EXPECT_EQ(icon->anchorMin == engine::Vector2(1, 1), c.anchoredTopRight);
            EXPECT_EQ(cell->views.LabelTMPText->forceFix, c.forcedFix);
        }
    }
}

}  // namespace
