/*
 * Checks the scene's selection state and its smaller controls: highlighting of regions, joystick
 * hints, pins, flight mode buttons, the rating offer and the lookup functions. Most tests open the
 * Milky Way view, act on a component or on the globals object, and read back object state, shared
 * Globals or saved keys. Selecting a region changes its star field and also records the region in
 * Globals and in the save, so the tests look at these together. The last test works mainly on
 * small lists built by hand and needs no galaxy scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "galaxy/GalaxySceneFixture.h"
#include "galaxy/GenerateCategory.h"
#include "galaxy/TouchSpiralCommon.h"
#include "model/AppSignals.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchSelectable.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Signals.h"
#include "sector/SectorKeys.h"

namespace {

// The tests share the Orion Arm as their sample region, because its parts are spread over two
// objects of the model.
class GalaxySelectionTest : public GalaxySceneFixture {
protected:
    // The Orion Arm of the Milky Way view, with its selectable and its spiral.
    struct Region {
        // The three pointers are borrowed from the scene's objects and stay null when the arm is
        // not found.
        TouchSpiralCommon* spiral = nullptr;
        input::TouchSelectable* selectable = nullptr;
        space::StarfieldSpiral* field = nullptr;
    };
    // The spiral and the star field are on the arm, the selectable on its first child. A missing
    // arm is reported and gives an empty Region, so tests assert on the pointers before using
    // them.
    Region OrionArm() const {
        Region region;
        engine::Transform* arm = Globals::MilkyWay->transform()->Find(galaxykeys::OrionArm);
        if (arm == nullptr) {
            ADD_FAILURE() << "the model has no Orion Arm";
            return region;
        }
        region.spiral = arm->gameObject()->GetComponent<TouchSpiralCommon>();
        region.selectable = arm->GetChild(0)->gameObject()->GetComponent<input::TouchSelectable>();
        region.field = arm->gameObject()->GetComponent<space::StarfieldSpiral>();
        return region;
    }
};

TEST_F(GalaxySelectionTest, AHundredSelectCyclesLeaveTheStarRadiiAsTheyWere) {
    OpenOn(galaxykeys::MilkyWayGalaxy);
    const Region arm = OrionArm();
    ASSERT_NE(arm.field, nullptr);
    ASSERT_NE(arm.selectable, nullptr);
    // Values that adding and taking away 1 in single precision does not bring back.
    arm.field->starRadiusMin = 0.1f;
    // In single precision 0.1 + 1 - 1 gives about 0.10000002, not 0.1f, so the old radius has to
    // be kept and put back, not worked out again.
    arm.field->starRadiusMax = 0.3f;
    const std::vector<engine::GradientColorKey> colours = arm.field->starColors.colorKeys();
    for (int cycle = 0; cycle < 100; ++cycle) {
        arm.selectable->SelectWithoutFinger();
        arm.selectable->Deselect();
    }
    // The comparison is exact on purpose. One such round trip is only 3 representable steps away
    // from 0.1f, which EXPECT_FLOAT_EQ would accept, as it allows 4.
    EXPECT_EQ(arm.field->starRadiusMin, 0.1f);
    EXPECT_EQ(arm.field->starRadiusMax, 0.3f);
    EXPECT_EQ(arm.field->starColors.colorKeys(), colours);
}

TEST_F(GalaxySelectionTest, SelectingARegionHighlightsItAndDeselectsTheOthers) {
    OpenOn(galaxykeys::MilkyWayGalaxy);
    const Region arm = OrionArm();
    ASSERT_NE(arm.spiral, nullptr);
    const float before = arm.field->starRadiusMax;
    // Direct calls are not guarded against repeats: each adds 1 to the radius. From 3, two calls
    // give 5 and one deselection gives 4.
    arm.spiral->selectSpiralStructure("#FF0000");
    arm.spiral->selectSpiralStructure("#FF0000");
    EXPECT_FLOAT_EQ(arm.field->starRadiusMax, before + 2.0f);
    // The gradient is sampled at its middle, where the highlight must have replaced the region's
    // own colours with pure red.
    EXPECT_EQ(arm.field->starColors.Evaluate(0.5f), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Globals::foundObj->NAME, galaxykeys::OrionArm);
    // The selected name is also saved, so the choice is held in the save as well as in the shared
    // foundObj.
    EXPECT_EQ(save::Load<std::string>(galaxykeys::SelectRegion), galaxykeys::OrionArm);
    arm.spiral->deselectSpiralStructure();
    EXPECT_FLOAT_EQ(arm.field->starRadiusMax, before + 1.0f);

    // A tap on another region deselects the arm through "Scene"/"SelectRegion".
    arm.selectable->SelectWithoutFinger();
    engine::Transform* perseus = Globals::MilkyWay->transform()->Find("Perseus Arm");
    ASSERT_NE(perseus, nullptr);
    auto* other = perseus->GetChild(0)->gameObject()->GetComponent<input::TouchSelectable>();
    // Only the other region is touched here, so the arm's deselection has to come from the
    // selection message and not from a direct call.
    other->SelectWithoutFinger();
    EXPECT_FALSE(arm.selectable->isSelected());
    EXPECT_EQ(Globals::foundObj->NAME, "Perseus Arm");
}

TEST_F(GalaxySelectionTest, TheSceneStartPublishesJoysticksAndShowsTheHintsOnce) {
    OpenOn(galaxykeys::MilkyWayGalaxy);
    EXPECT_EQ(CommonGlobals::SceneShipParent, globals->SceneShipParent);
    EXPECT_EQ(globals->NameLabel->text, galaxykeys::MilkyWayGalaxy);
    EXPECT_TRUE(globals->LookJoystickTooltip->activeSelf());
    // The saved flag records that the hints have been shown, which is what limits them to one
    // time.
    EXPECT_TRUE(save::Load<bool>(galaxykeys::JoystickTips));
    // Without switched joysticks the captions swap.
    EXPECT_EQ(globals->LookJoystickText->text, "Move");
    EXPECT_EQ(globals->MoveJoystickText->text, "Look");

    struct Case {
        int value;
        bool switched;
        bool lookShown;
        bool moveShown;
    };
    // Values 0 and 3 hide nothing. Unswitched, 2 hides the Look tooltip and 1 the Move tooltip;
    // with switched joysticks the two change places.
    for (const Case& c :
         {Case{0, false, true, true}, Case{3, true, true, true}, Case{2, false, false, true},
          Case{2, true, true, false}, Case{1, false, true, false}, Case{1, true, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.value << (c.switched ? " switched" : ""));
        // Both tooltips are shown again for each case, or one hidden by the previous case would
        // still be hidden here.
        globals->LookJoystickTooltip->SetActive(true);
        globals->MoveJoystickTooltip->SetActive(true);
        CommonGlobals::switchJoysticks = c.switched;
        globals->HideJoystickTooltip(c.value);
        EXPECT_EQ(globals->LookJoystickTooltip->activeSelf(), c.lookShown);
        EXPECT_EQ(globals->MoveJoystickTooltip->activeSelf(), c.moveShown);
    }
}

TEST_F(GalaxySelectionTest, PinsHideTogetherAndTheArmMapsStayHidden) {
    OpenOn(galaxykeys::MilkyWayGalaxy);
    engine::GameObject* armMapLabel = engine::GameObject::Create("ArmMapLabel");
    // The label joins the arm map's own list, which TogglePins treats differently from Scene1Pins:
    // hiding covers both lists, showing only the latter.
    Globals::OrionPins.emplace_back(armMapLabel);
    // front() below needs at least one label.
    ASSERT_FALSE(Globals::Scene1Pins.empty());
    globals->TogglePins(false);
    EXPECT_FALSE(armMapLabel->activeSelf());
    EXPECT_FALSE(Globals::Scene1Pins.front()->activeSelf());
    globals->TogglePins(true);
    EXPECT_FALSE(armMapLabel->activeSelf());
    EXPECT_TRUE(Globals::Scene1Pins.front()->activeSelf());
}

TEST_F(GalaxySelectionTest, TheFlightModeButtonsFollowTheUiFlag) {
    OpenOn(galaxykeys::MilkyWayGalaxy);
    // Going through both values means that at least one pass has to change the buttons, whatever
    // state they started in.
    for (bool shown : {true, false}) {
        globals->SetUIShown(shown);
        // The flag is set first and the signal sent after it, because the buttons are updated from
        // the flag when the signal arrives.
        ui::Signals::Send(appsignals::ToggleUIVisibility);
        for (const auto* button :
             {&globals->ExitFlightModeButton, &globals->FlightModeSettingsButton,
              &globals->HideShipButton, &globals->ShipMenuButton}) {
            EXPECT_EQ((*button)->activeSelf(), shown);
        }
    }
}

TEST_F(GalaxySelectionTest, TheRatingIsOfferedOnceAndNeverDuringTheTutorial) {
    OpenOn(galaxykeys::MilkyWayGalaxy);
    CommonGlobals::itsRatingTime = true;
    CommonGlobals::duringTutorial = true;
    globals->AskRating();
    EXPECT_FALSE(globals->RatingPopup->activeSelf());
    // Nothing is saved while the tutorial runs, so the offer is only put off and can still be
    // made, as the second call shows.
    EXPECT_FALSE(save::KeyExists(sectorkeys::Rating2));
    CommonGlobals::duringTutorial = false;
    globals->AskRating();
    EXPECT_TRUE(globals->RatingPopup->activeSelf());
    EXPECT_TRUE(save::Load<bool>(galaxykeys::Rating));
    // One offer marks both keys, the galaxy scene's and the sector scene's.
    EXPECT_TRUE(save::Load<bool>(sectorkeys::Rating2));
}

TEST_F(GalaxySelectionTest, LookupsOfObjectsAndGalaxyScales) {
    std::vector<GalacticObject> list(2);
    list[0].NAME = list[1].NAME = "Twin";
    list[1].TYPE = "second";
    // The two entries share a name, so the first one must win. The address is compared because the
    // names could not tell them apart.
    EXPECT_EQ(Globals::FindGalacticObjectInList("Twin", list), &list[0]);
    EXPECT_EQ(Globals::FindGalacticObjectInList("None", list), nullptr);

    auto type = [](const char* code, std::vector<float> eccentricities) {
        GalaxyType galaxyType;
        galaxyType.CODE = code;
        // The optional list has to be created before anything can be added to it.
        galaxyType.CATEGORIES.emplace();
        for (float e : eccentricities) {
            NOM_GalaxyType category;
            category.ECCENTRICITY = e;
            galaxyType.CATEGORIES->push_back(category);
        }
        return galaxyType;
    };
    const std::vector<GalaxyType> types = {type("E", {0.25f, 0.5f}), type("S", {0.125f}),
                                           type("E", {1.0f})};
    GalacticObject node;
    node.GALAXYTYPE = "E";
    // The scale is 1 plus the eccentricities of all types with the same code: 1 + 0.25 + 0.5 + 1.0
    // = 2.75. Both "E" entries count and "S" is left out.
    EXPECT_FLOAT_EQ(Globals::GetScale(node, types), 2.75f);
    node.GALAXYTYPE = "Irr";
    // A code without a matching type adds nothing, which leaves the scale at 1.
    EXPECT_FLOAT_EQ(Globals::GetScale(node, types), 1.0f);

    GenerateCategory::GenerateSubsetTree(galaxykeys::SatelliteGalaxyType);
    // The loop below would pass on an empty tree, so the tree must hold something first.
    ASSERT_FALSE(Globals::SubsetTree.empty());
    for (const GalacticObject& object : Globals::SubsetTree) {
        EXPECT_EQ(object.TYPE, galaxykeys::SatelliteGalaxyType);
    }
}

}  // namespace
