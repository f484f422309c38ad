// The sector scene's guided tutorial in the scene as the app loads it: its start, the
// pinch-and-twist steps with real fingers, the time-slider popup, nested popups, the arrows,
// flight mode and the closing chain back to the main menu.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "flight/WarpPinExtra.h"
#include "menus/IntroTutorialS3.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Find.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Touch.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Popups.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/SectorTutorial.h"
#include "sector/Scene3Globals.h"
#include "sector/scene/HalcyraSceneFixture.h"

namespace {

using Orvenna::SectorScene::WarpPinExtra;
using Orvenna::SectorScene::S3::IntroTutorialS3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The four numbers are the stars, the planets and two further stellar entries. With 1 to 6 and 10,
// 20 the text is "6 30 4 5": 1+2+3, 10+20, then the fourth and fifth entries. With too few stellar
// entries the fallback replaces all four numbers, even the planet count that was there.
TEST(TutorialStatisticsTest, TheDatabaseCountsOrTheFallbackNumbersFillTheText) {
    struct Case {
        const char* what;
        std::vector<int> stellar;
        std::vector<int> planets;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {"no statistics", {}, {}, "{0} {1} {2} {3}", "7843905 7433 3344 41"},
        {"four stellar entries are too few",
         {1, 2, 3, 4},
         {10},
         "{0} {1} {2} {3}",
         "7843905 7433 3344 41"},
        {"stars are the first three entries",
         {1, 2, 3, 4, 5, 6},
         {10, 20},
         "{0} {1} {2} {3}",
         "6 30 4 5"},
        // A translation that broke a placeholder is shown as it is.
        {"a broken format", {}, {}, "{0} stars {", "{0} stars {"},
    };
    for (const Case& c : cases) {
        // The lists are static and the loops below append to them, so without this each case would
        // add to the one before.
        CommonGlobals::ResetStatics();
        for (int count : c.stellar) {
            CommonGlobals::StellarObjects.emplace_back("Star", count);
        }
        for (int count : c.planets) {
            CommonGlobals::Planets.emplace_back("Planet", count);
        }
        EXPECT_EQ(IntroTutorialS3::StatisticsTextOf(c.format), c.text) << c.what;
    }
    CommonGlobals::ResetStatics();
}

// Each test calls Open first. It then drives the tutorial through fingers, buttons, signals or
// direct calls to its steps, and reads the outcome from the scene's objects and from the recorded
// popup texts.
class GuidedTutorialTest : public HalcyraSceneFixture {
protected:
    void Open(bool duringTutorial = true) {
        // Set before the scene is loaded, because the tutorial decides in its start what to hide
        // and show.
        CommonGlobals::duringTutorial = duringTutorial;
        ASSERT_NE(Load(), nullptr);
        // The opening camera flight has to be over first, so the tests' own timing starts from a
        // scene at rest.
        engine::Loop::RunUntil([] { return !CommonGlobals::cameraWarping; }, 400);
        tutorial = engine::FindFirstObjectByType<IntroTutorialS3>();
        ASSERT_NE(tutorial, nullptr);
        const std::vector<WarpPinExtra*> pins = engine::FindObjectsByType<WarpPinExtra>(true);
        ASSERT_FALSE(pins.empty());
        pin = pins.front();
        // Records the text of each tutorial popup as it is shown and ignores popups of other
        // names. It is installed last, so popups from before this point are not in the list. If
        // the text's place in the popup moves, "?" is recorded and the comparisons fail visibly.
        ui::Popups::SetShownObserver([this](const ui::Popup& popup) {
            if (popup.popupName == IntroTutorialS3::PopupName) {
                engine::GameObject* body = popup.ChildAt({1, 3});
                shown.push_back(body ? body->GetComponent<ui::Text>()->text : "?");
            }
        });
    }

    static std::string Text(std::size_t index) {
        return HalcyraGlobals::Instance()->HalcyraTutorialStrings.at(index);
    }

    // A reference to nothing counts as not shown, so a test that expects false must check
    // separately that the object exists. Only the object's own switch is read, not those of its
    // parents.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }

    // Two fingers spreading apart for some frames, still down at the end.
    static void SpreadTwoFingers() {
        // The fingers start 300 apart and get one frame at rest, so the movement has a starting
        // distance to be measured from. Three steps of 30 each way then take them to 710 and 1190,
        // which is 480 apart. They stay down because some steps depend on the lifting, which
        // LiftFingers does.
        input::Touch::PressFinger(0, {800, 540});
        input::Touch::PressFinger(1, {1100, 540});
        engine::Loop::Step();
        for (float step = 1; step <= 3; ++step) {
            input::Touch::MoveFinger(0, {800 - 30 * step, 540});
            input::Touch::MoveFinger(1, {1100 + 30 * step, 540});
            engine::Loop::Step();
        }
    }
    static void LiftFingers() {
        input::Touch::ReleaseFinger(0);
        input::Touch::ReleaseFinger(1);
        engine::Loop::Run(2);
    }

    // The cast drops a part of a frame, so a run can end up to one frame short. Tests that wait
    // for a deadline add a step or so to be past it.
    static void RunFor(double seconds) { engine::Loop::Run(static_cast<int>(seconds / kStep)); }

    // Needs a tutorial popup that is open and visible. The ASSERTs leave only this helper, so
    // after a failure the calling test carries on.
    void PressPopupButton() const {
        ASSERT_NE(tutorial->popup.get(), nullptr);
        ASSERT_TRUE(tutorial->popup->isVisible());
        IntroTutorialS3::PopupButtonOf(tutorial->popup.get())->GetComponent<ui::Button>()->Press();
    }

    IntroTutorialS3* tutorial = nullptr;
    WarpPinExtra* pin = nullptr;
    // The tutorial popups' texts in the order they were shown; a repeated text appears twice.
    std::vector<std::string> shown;
};

TEST_F(GuidedTutorialTest, TheStartHidesTheButtonsNotNeededYetAndShowsTheHints) {
    Open();
    for (const engine::Ref<engine::GameObject>& hidden :
         {Scene3Globals::ExitSystemButton, tutorial->InfoButton, tutorial->SearchButton,
          tutorial->ExitOrbitButton, tutorial->slider, tutorial->AUDistance}) {
        // Checked first, as a missing object must not pass for a hidden one.
        ASSERT_TRUE(hidden);
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name;
    }
    ASSERT_FALSE(tutorial->TutorialTooltips.empty());
    for (const engine::Ref<engine::GameObject>& hint : tutorial->TutorialTooltips) {
        EXPECT_TRUE(Shown(hint)) << hint->name;
    }
    // The system spawner's signal puts an arrow with its label over Earth.
    ASSERT_EQ(tutorial->instantiatedArrows.size(), 1u);
    engine::GameObject* arrow = tutorial->instantiatedArrows.front().get();
    EXPECT_EQ(arrow->transform()->parent()->gameObject()->name, scenes::TutorialArrowTarget);
    EXPECT_EQ(
        arrow->transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponent<ui::Text>()->text,
        HalcyraGlobals::Instance()->HalcyraStrings.at(IntroTutorialS3::ArrowLabel));
}

// The later steps are called directly here, and each must find out for itself that no tutorial is
// running. The three seconds at the end are longer than the two a popup waits, so a delayed one
// would be caught.
TEST_F(GuidedTutorialTest, OutsideTheTutorialTheStartChangesNothing) {
    Open(false);
    EXPECT_TRUE(Shown(tutorial->SearchButton));
    EXPECT_TRUE(Shown(tutorial->AUDistance));
    for (const engine::Ref<engine::GameObject>& hint : tutorial->TutorialTooltips) {
        EXPECT_FALSE(Shown(hint)) << hint->name;
    }
    EXPECT_THAT(tutorial->instantiatedArrows, IsEmpty());
    // Nor do the steps that wait for the tutorial.
    tutorial->BackToSystemPhase();
    tutorial->ShowTimeSlider();
    tutorial->AfterSectorExploreOrClosePhase();
    EXPECT_FALSE(Shown(tutorial->ZoomTwist));
    EXPECT_TRUE(tutorial->firstTime);
    RunFor(3);
    EXPECT_THAT(shown, IsEmpty());
}

// The order of the steps matters: a pinch before the hint is ignored, the spread after it swaps
// the hint for the distance arrow, and only lifting the fingers brings in the slider.
TEST_F(GuidedTutorialTest, ThePinchAndTwistBringsInTheTimeSliderOnceTheHintWasShown) {
    Open();
    SpreadTwoFingers();
    LiftFingers();
    EXPECT_FALSE(tutorial->startedZoomTwist) << "a pinch before the hint counts";
    EXPECT_FALSE(Shown(tutorial->slider));

    tutorial->BackToSystemPhase();
    ASSERT_TRUE(Shown(tutorial->ZoomTwist));
    SpreadTwoFingers();
    EXPECT_TRUE(tutorial->startedZoomTwist);
    EXPECT_FALSE(Shown(tutorial->ZoomTwist));
    EXPECT_TRUE(Shown(tutorial->AUDistanceArrow));
    EXPECT_TRUE(tutorial->passedZoomTwist);
    // Called again between the spread and the lift, while passedZoomTwist is set, when the hint
    // must stay away.
    tutorial->BackToSystemPhase();
    EXPECT_FALSE(Shown(tutorial->ZoomTwist)) << "the hint came back";

    LiftFingers();
    EXPECT_TRUE(Shown(tutorial->slider));
    EXPECT_TRUE(Shown(tutorial->SliderArrow));
    EXPECT_FALSE(Shown(tutorial->AUDistanceArrow));
    EXPECT_FALSE(tutorial->firstTime);
    EXPECT_FALSE(tutorial->passedZoomTwist);
}

TEST_F(GuidedTutorialTest, TheTimeSliderShowsTheStatisticsPopupOnceAndOnlyAfterItAppeared) {
    Open();
    ui::Slider* slider = Scene3Globals::TimeSlider.get();
    ASSERT_NE(slider, nullptr);
    // The slider can move before the tutorial has reached it, and such a move must neither count
    // nor start the popup's wait.
    slider->SetValue(10);
    RunFor(3);
    EXPECT_FALSE(tutorial->passedTimeSlider) << "moved before the slider was shown";
    EXPECT_FALSE(Shown(tutorial->SearchButton));
    EXPECT_THAT(shown, IsEmpty());

    tutorial->ShowTimeSlider();
    // Switched on by hand because this test skips the pinch that would show it; otherwise its
    // hiding could not be seen.
    tutorial->AUDistanceArrow->SetActive(true);
    slider->SetValue(20);
    EXPECT_TRUE(tutorial->passedTimeSlider);
    EXPECT_FALSE(Shown(tutorial->AUDistanceArrow));
    EXPECT_TRUE(Shown(tutorial->SearchButton));
    EXPECT_TRUE(Shown(tutorial->SearchArrow));
    // The popup waits two seconds after the slider moved. The first run stops a step before that
    // and the next takes two steps, ending a step past it.
    RunFor(2 - kStep);
    EXPECT_THAT(shown, IsEmpty()) << "shown before its wait";
    RunFor(2 * kStep);
    EXPECT_THAT(shown, ElementsAre(Text(0)));
    EXPECT_EQ(tutorial->TutorialStringIndex, 1);
    // Offline the database statistics are not in: the fallback numbers.
    EXPECT_THAT(Text(IntroTutorialS3::StatisticsText), ::testing::HasSubstr("7843905"));

    // Shown again so that the setter's own hiding of it can be seen. Setting the flag to false
    // hides the arrow but must not start another popup.
    tutorial->AUDistanceArrow->SetActive(true);
    tutorial->setPassedTimeSlider(false);
    EXPECT_FALSE(tutorial->passedTimeSlider);
    EXPECT_FALSE(Shown(tutorial->AUDistanceArrow));
    RunFor(3);
    EXPECT_EQ(shown.size(), 1u) << "a second popup";
}

// The second signal arrives two frames after the first. Each popup shows the text that was current
// when it was started, so Text(0) comes twice, yet each one moves the index on and it ends at 2.
TEST_F(GuidedTutorialTest, NestedPopupsShowTheTextOfTheirStartAndMoveTheIndexOnTwice) {
    Open();
    ui::Signals::Send(appsignals::AlphaCentauri);
    engine::Loop::Run(2);
    ui::Signals::Send(appsignals::AlphaCentauri);
    RunFor(1.5);
    EXPECT_THAT(shown, ElementsAre(Text(0), Text(0)));
    EXPECT_EQ(tutorial->TutorialStringIndex, 2);
    EXPECT_TRUE(Shown(tutorial->ExitSubSystemTooltip));
    EXPECT_TRUE(pin->gameObject()->activeSelf()) << "the pin is back for centring a star";
}

TEST_F(GuidedTutorialTest, TheClosingChainReturnsToTheMainMenuAndSavesTheTutorial) {
    Open();
    // Puts the tutorial where two earlier popups would have left it, so the closing part can be
    // tested alone.
    tutorial->TutorialStringIndex = 2;
    // Shown by hand, since the test does not enter the subsystem that the button leaves.
    pin->ExitSubSystemButton->SetActive(true);
    pin->ExitSubSystemButton->GetComponent<ui::Button>()->Press();
    RunFor(2 + kStep);
    ASSERT_THAT(shown, ElementsAre(Text(2)));
    PressPopupButton();
    engine::Loop::Run(2);
    ASSERT_THAT(shown, ElementsAre(Text(2), Text(3)));
    // The first press only moves on to the next text. Nothing is saved or sent until the second
    // one, so a user who quits in between has not finished the tutorial.
    EXPECT_FALSE(save::KeyExists(menus::keys::Tutorial));
    EXPECT_FALSE(ui::Signals::WasSent(appsignals::MainMenu));
    PressPopupButton();
    EXPECT_TRUE(save::KeyExists(menus::keys::Tutorial));
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::MainMenu));
    // The save and the signal happen at the press, but the scene goes away over later frames.
    engine::Loop::RunUntil([] { return !engine::SceneManager::IsLoaded(menus::SectorScene); }, 20);
    EXPECT_FALSE(engine::SceneManager::IsLoaded(menus::SectorScene));
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(GuidedTutorialTest, ArrowsAreDestroyedTogetherAndAnUnknownNameMakesNone) {
    Open();
    ASSERT_EQ(tutorial->instantiatedArrows.size(), 1u);
    // A second reference, kept because the tutorial's list is emptied; it turns false when the
    // object itself is destroyed, which the list alone could not prove.
    engine::Ref<engine::GameObject> arrow = tutorial->instantiatedArrows.front();
    ui::Signals::Send(appsignals::Destroy3DArrow);
    engine::Loop::Step();
    EXPECT_FALSE(arrow);
    EXPECT_THAT(tutorial->instantiatedArrows, IsEmpty());
    // Destroying with no arrow left and asking for an arrow over an object that does not exist
    // must both do nothing.
    tutorial->DestroyArrow();
    tutorial->Create3DArrow("Nowhere");
    EXPECT_THAT(tutorial->instantiatedArrows, IsEmpty());
}

// The settings go at once and the joystick tooltips later. The first run stops two steps before
// the limit, with the tooltip still up, and three more steps end one past it. The objects are
// switched on by hand first, so that each hiding is a real change.
TEST_F(GuidedTutorialTest, FlightModeHidesItsSettingsAndTheJoystickTooltipsGoAfterTenSeconds) {
    Open();
    for (const engine::Ref<engine::GameObject>& object :
         {tutorial->HideShip, tutorial->FlightModeSettings, tutorial->LookJoystickTooltip,
          tutorial->MoveJoystickTooltip}) {
        object->SetActive(true);
    }
    tutorial->FlightModeTutorial();
    EXPECT_FALSE(Shown(tutorial->HideShip));
    EXPECT_FALSE(Shown(tutorial->FlightModeSettings));
    RunFor(IntroTutorialS3::JoystickTooltipSeconds - 2 * kStep);
    EXPECT_TRUE(Shown(tutorial->LookJoystickTooltip));
    RunFor(3 * kStep);
    EXPECT_FALSE(Shown(tutorial->LookJoystickTooltip));
    EXPECT_FALSE(Shown(tutorial->MoveJoystickTooltip));
    tutorial->ExitFlightModeTutorial();
    EXPECT_TRUE(Shown(tutorial->ExitOrbitTooltip));
}

TEST_F(GuidedTutorialTest,
       LeavingFlightModeOutsideTheTutorialShowsTheSearchButtonOutsideEditionZero) {
    Open(false);
    for (int edition : {0, 1}) {
        // Hidden again for each edition, so a button shown in one pass cannot pass for the result
        // of the next. The scene is loaded once and only the edition changes, so it must be read
        // at the moment of leaving.
        tutorial->SearchButton->SetActive(false);
        CommonGlobals::scene = edition;
        tutorial->ExitFlightModeTutorial();
        EXPECT_EQ(Shown(tutorial->SearchButton), edition != 0) << edition;
        EXPECT_FALSE(Shown(tutorial->ExitOrbitTooltip));
    }
}

}  // namespace
