/*
 * Loads ships through CommonGlobals::LoadGOReference and checks which ship appears, where it is
 * placed and how skins, shields and thruster colours are applied. SetUp registers the templates
 * and fills the shield colour lists; a test then saves its choices and calls Load, which runs the
 * engine loop until CommonGlobals::ship is set. Choices have to be saved before Load, since they
 * are read while the ship is being prepared. The place passed to Load decides between the handling
 * for the scene, the menu and the loading screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/ShipKeys.h"
#include "flight/ForceField.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ClockRandom.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Light.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Signals.h"
#include "scenes/ShipTemplates.h"
#include "support/AppTest.h"

namespace {

// The ship loader with the shipped catalogue and ship templates, a parent to place ships under
// and five shield colours for the scene and for the menu.
class ShipLoadingTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        scenes::RegisterShipTemplates();
        engine::ClockRandom::seed = 7;
        globals = CommonGlobals::Instance();
        for (int i = 0; i < 5; ++i) {
            // The materials all share one name, so a test tells the colours apart by pointer and
            // the index in the list matters.
            globals->ForceFields.push_back(std::make_shared<engine::Material>("ForceField"));
            globals->ForceFieldsUI.push_back(std::make_shared<engine::Material>("ForceField"));
        }
        globals->CustomShield = std::make_shared<engine::Material>("ForceField");
        parent = engine::GameObject::Create("SceneShipParent");
        // Signals sent during the set-up are dropped, so Sent reports just those of the test
        // itself.
        ui::Signals::ClearHistory();
    }

    // Loads one of the labels for that place and waits until the ship is placed.
    engine::GameObject* Load(std::vector<std::string> labels,
                             const char* pack = "InstallTimeContent",
                             std::string_view where = shipkeys::Scene) {
        // The list is shared with the coroutine, which writes back the label it really loaded. A
        // test can read it from the fixture afterwards.
        loaded = std::make_shared<std::vector<std::string>>(std::move(labels));
        globals->StartCoroutine(
            CommonGlobals::LoadGOReference(loaded, pack, parent->transform(), std::string(where)));
        // The wait ends as soon as any ship is set, so a test that loads several ships clears
        // CommonGlobals::ship before each one; otherwise the previous ship would be returned at
        // once. If the limit of 50 is reached first, the result is null.
        engine::Loop::RunUntil([] { return CommonGlobals::ship.get() != nullptr; }, 50);
        return CommonGlobals::ship.get();
    }

    static bool Sent(ui::SignalId signal) {
        for (const ui::SignalRecord& record : ui::Signals::History()) {
            if (record.category == signal.category && record.name == signal.name) {
                return true;
            }
        }
        return false;
    }

    static engine::MaterialPtr ChildMaterial(engine::GameObject* ship, int child) {
        return ship->transform()->GetChild(child)->GetComponent<space::Renderer>()->material();
    }

    CommonGlobals* globals = nullptr;
    engine::GameObject* parent = nullptr;
    std::shared_ptr<std::vector<std::string>> loaded;
};

TEST_F(ShipLoadingTest, TheSavedShipLoadsWithItsSkinAndIsFlownInTheScene) {
    save::Save(shipkeys::ChosenShip, std::string("TerranFighter"));
    save::Save(shipkeys::ChooseShipSkin, std::string("TerranFighter_Night"));
    engine::GameObject* ship = Load({CommonGlobals::ChosenShipLabel()});
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->name, "TerranFighter_Night(Clone)");
    // The chosen label was "TerranFighter", and the saved skin has replaced it in the shared list.
    EXPECT_EQ(*loaded, std::vector<std::string>{"TerranFighter_Night"});
    EXPECT_EQ(ship->transform()->parent(), parent->transform());
    EXPECT_EQ(CommonGlobals::CurrentSpaceShip.get(), ship);
    // Configured as the ship the skin belongs to.
    EXPECT_EQ(ship->transform()->localPosition, engine::Vector3(0.0f, -0.5f, 0.0f));
    EXPECT_TRUE(ship->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_TRUE(Sent(appsignals::AddThrusters));
}

TEST_F(ShipLoadingTest, ASkinOfAnotherShipIsIgnored) {
    save::Save(shipkeys::ChooseShipSkin, std::string("TerranFighter_Night"));
    engine::GameObject* ship = Load({CommonGlobals::ChosenShipLabel()});
    ASSERT_NE(ship, nullptr);
    // No ship was saved, so the default Explorer is chosen, and a skin whose name belongs to
    // TerranFighter does not change that.
    EXPECT_EQ(ship->name, "Explorer(Clone)");
}

TEST_F(ShipLoadingTest, AShipThatCannotBeLoadedGivesTheDefaultShipWithOneLogLine) {
    struct Case {
        const char* label;
        const char* pack;
        const char* why;
    };
    const Case cases[] = {
        {"unknown label", "Starhopper", "InstallTimeContent"},
        {"pack not on the device", "FederationCorvette", "FreeCorvette"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CommonGlobals::ship = nullptr;
        // Cleared for each case, so the count of one below covers a single load.
        log.Clear();
        // The second value of a case is passed as the label and the third as the pack; the first
        // one just names the case in the trace.
        engine::GameObject* ship = Load({c.pack}, c.why);
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->name, "Explorer(Clone)");
        EXPECT_EQ(log.Count("cannot be loaded"), 1u);
    }
}

TEST_F(ShipLoadingTest, OnTheLoadingScreenOnlyTheUnskinnedAlienFighterIsEnlarged) {
    for (const char* label : {"AlienFighter", "AlienFighter_Night"}) {
        SCOPED_TRACE(label);
        CommonGlobals::ship = nullptr;
        engine::GameObject* ship = Load({label}, "InstallTimeContent", shipkeys::Loading);
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->transform()->localPosition, engine::Vector3(-0.2f, -0.4f, 0.5f));
        // An underscore marks a skinned label: "AlienFighter" has none and gets 2.4, while
        // "AlienFighter_Night" stays at 1.
        const float scale = std::string(label).find('_') == std::string::npos ? 2.4f : 1.0f;
        EXPECT_EQ(ship->transform()->localScale, engine::Vector3::one() * scale);
        EXPECT_EQ(CommonGlobals::CurrentSpaceShip.get(), ship);
    }
}

TEST_F(ShipLoadingTest, ShieldPresetsInTheMenuAndInTheScene) {
    struct Case {
        const char* preset;
        std::string_view where;
        int sceneIndex;  // -1: the template's own shield
        int menuIndex;   // -1: the template's own menu shield
    };
    // The indices are positions in ForceFields and ForceFieldsUI: Blue is 0, Red 3 and Violet 4.
    // In the menu Red changes the menu shield alone, while Blue sets both. "Custom" and the
    // unknown "Plaid" leave the template's shields as they are.
    const Case cases[] = {
        {"Blue", shipkeys::ShipMenu, 0, 0},  {"Red", shipkeys::ShipMenu, -1, 3},
        {"Red", shipkeys::Scene, 3, 3},      {"Violet", shipkeys::Scene, 4, 4},
        {"Custom", shipkeys::Scene, -1, -1}, {"Plaid", shipkeys::Scene, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.preset) + " in " + std::string(c.where));
        CommonGlobals::ship = nullptr;
        save::Save(shipkeys::UnlockableShield, std::string(c.preset));
        engine::GameObject* ship = Load({"Explorer"}, "InstallTimeContent", c.where);
        ASSERT_NE(ship, nullptr);
        auto* shield = ship->GetComponent<Orvenna::ForceField>();
        if (c.sceneIndex >= 0) {
            EXPECT_EQ(shield->ForceFieldMaterial, globals->ForceFields[c.sceneIndex]);
        } else {
            EXPECT_EQ(shield->ForceFieldMaterial->name, "ForceField");
        }
        if (c.menuIndex >= 0) {
            // The ship's first child carries the menu shield; the one used in flight is held by
            // the ForceField component.
            EXPECT_EQ(ChildMaterial(ship, 0), globals->ForceFieldsUI[c.menuIndex]);
        } else {
            EXPECT_EQ(ChildMaterial(ship, 0)->name, "MenuShield");
        }
    }
}

TEST_F(ShipLoadingTest, ThrusterPresetsTintThePlumesButACustomChoiceChangesNothing) {
    // The blue part is 40 / 255 = 0.15686275. Colours are compared exactly, so the digits have to
    // match the preset.
    const engine::Color green(0.0f, 1.0f, 0.15686275f, 1.0f);
    for (const char* preset : {"Green", "Custom"}) {
        SCOPED_TRACE(preset);
        CommonGlobals::ship = nullptr;
        save::Save(shipkeys::UnlockableThruster, std::string(preset));
        engine::GameObject* ship = Load({"Explorer"});
        ASSERT_NE(ship, nullptr);
        const engine::Color colour = ship->GetComponentInChildren<space::SpriteRenderer>()->color;
        // White is the untinted colour of the plumes, so it shows that "Custom" left them alone.
        EXPECT_EQ(colour, std::string(preset) == "Green" ? green : engine::Color::white());
    }
}

TEST_F(ShipLoadingTest, TheMenuShipTurnsShowsItsShieldAndLosesItsLight) {
    CommonGlobals::isShieldOnInMenu = true;
    engine::GameObject* ship = Load({"Explorer"}, "InstallTimeContent", shipkeys::ShipMenu);
    ASSERT_NE(ship, nullptr);
    // The menu shield is looked at after one more frame, not straight after loading.
    engine::Loop::Step();
    EXPECT_TRUE(ship->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(ship->transform()->localPosition, engine::Vector3(0.0f, -0.3f, 0.0f));
    EXPECT_EQ(ship->GetComponentInChildren<space::Light>(true), nullptr);
    // The flown ship stays the one of the scene.
    EXPECT_EQ(CommonGlobals::CurrentSpaceShip.get(), nullptr);
}

TEST_F(ShipLoadingTest, CleaningUpDestroysTheShipAtOnce) {
    // Held as a Ref, which turns false when the ship is destroyed. No frame runs after
    // CleanupShip, so a destruction put off to the end of the frame would fail the test.
    engine::Ref<engine::GameObject> ship = Load({"Explorer"});
    ASSERT_TRUE(ship);
    globals->CleanupShip();
    EXPECT_FALSE(ship);
}

TEST_F(ShipLoadingTest, LayersAreSetRecursivelyButNotBelowAProminence) {
    engine::GameObject* root = engine::GameObject::Create("Star");
    engine::GameObject* surface = engine::GameObject::Create("Surface", root->transform());
    engine::GameObject* prominence = engine::GameObject::Create("Prominence", root->transform());
    engine::GameObject* flare = engine::GameObject::Create("Flare", prominence->transform());
    CommonGlobals::SetGameLayerRecursive(root, 3);
    EXPECT_EQ(root->layer, 3);
    EXPECT_EQ(surface->layer, 3);
    // The prominence itself still takes the new layer; the walk stops below it, so the flare keeps
    // its layer 0.
    EXPECT_EQ(prominence->layer, 3);
    EXPECT_EQ(flare->layer, 0);
}

}  // namespace
