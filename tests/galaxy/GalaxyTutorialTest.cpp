// The galaxy scene's guided tutorial, started from the galaxy menu's tutorial button and driven
// through the scene's signals, its pinch, its buttons and the tutorial popup's button.

#include "galaxy/IntroTutorialS1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "galaxy/GalaxySceneFixture.h"
#include "galaxy/MainMenuChecksS1.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "platform/engine/Find.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Popups.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"

namespace {

using Orvenna::GalaxyScene::IntroTutorialS1;
using Orvenna::GalaxyScene::MainMenuChecksS1;

// Tests compare the whole history of tutorial texts, not the popup as it stands: an observer
// appends to shown each time the tutorial popup appears. Control runs from Open, through signals
// and presses sent by the test, to timed runs that let a delayed text come up.
class GalaxyTutorialTest : public GalaxySceneFixture {
protected:
    // The galaxy scene on the Milky Way, after the menu's tutorial button when asked.
    void Open(bool fromTutorialButton) {
        auto* menu = engine::FindFirstObjectByType<MainMenuChecksS1>();
        ASSERT_NE(menu, nullptr);
        // The press comes before the scene opens because the scene's start depends on
        // duringTutorial. With the flag down the hint, tooltips and texts stay away, as the third
        // test checks.
        if (fromTutorialButton) {
            menu->TutorialButton->GetComponent<ui::Button>()->Press();
            ASSERT_TRUE(CommonGlobals::duringTutorial);
        }
        // The observer is in place before OpenOn, so a popup raised by the scene's own start would
        // be recorded too.
        ui::Popups::SetShownObserver([this](const ui::Popup& popup) {
            if (popup.popupName == IntroTutorialS1::PopupName) {
                // The body text is found by child indices, so a changed popup layout is noticed
                // here. A missing child is recorded as "?", which makes the comparison fail
                // without reading through null.
                engine::GameObject* body = popup.ChildAt({1, 3});
                shown.push_back(body ? body->GetComponent<ui::Text>()->text : "?");
            }
        });
        OpenOn(galaxykeys::MilkyWayGalaxy);
        tutorial = engine::FindFirstObjectByType<IntroTutorialS1>();
        ASSERT_NE(tutorial, nullptr);
    }

    static std::string Text(std::size_t index) {
        return OrvennaGlobals::Instance()->GalaxyTutorialStrings.at(index);
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // The cast drops a partial step, so a run may end up to one step short of the time asked for.
    static void RunFor(double seconds) { engine::Loop::Run(static_cast<int>(seconds / kStep)); }
    // The extra step makes up for that truncation, so the text delay has passed in full when the
    // run ends.
    static void RunPastText() { RunFor(IntroTutorialS1::TextDelay + kStep); }

    IntroTutorialS1* tutorial = nullptr;
    std::vector<std::string> shown;
};

TEST_F(GalaxyTutorialTest, TheStepsShowTheirTextsInOrderAndTheLastEndsTheTutorial) {
    Open(true);
    // The start: the pinch hint and the tooltips in, the buttons not needed yet out.
    EXPECT_TRUE(Shown(tutorial->ZoomTwist));
    EXPECT_FALSE(Shown(tutorial->InfoButton));
    EXPECT_FALSE(Shown(tutorial->TwoDMapButton));
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(tutorial->TutorialTooltips.empty());
    for (const auto& tooltip : tutorial->TutorialTooltips) {
        EXPECT_TRUE(Shown(tooltip));
    }
    EXPECT_TRUE(shown.empty()) << "the first text waits";
    RunPastText();
    EXPECT_EQ(shown, std::vector<std::string>{Text(0)});
    // The index already names the next text: it is 1 once Text(0) has been shown.
    EXPECT_EQ(tutorial->TutorialStringIndex, 1);

    // A pinch takes the hint away; a picked target brings in the structures map.
    tutorial->isTimeToShowStructuresMapButton(false);
    // During the tutorial this call leaves the map button hidden. Outside it the same call shows
    // the button, as the third test checks.
    EXPECT_FALSE(Shown(tutorial->TwoDMapButton));
    tutorial->gameObject()->GetComponent<input::PinchScale>()->onPinch.Invoke(1.1f);
    EXPECT_FALSE(Shown(tutorial->ZoomTwist));
    ui::Signals::Send(appsignals::Destroy3DArrow);
    EXPECT_TRUE(Shown(tutorial->TwoDMapButton));

    // The map's first opening in the tutorial shows the next text.
    tutorial->TwoDMapButton->GetComponent<ui::Button>()->Press();
    RunPastText();
    // The full history is compared, so a repeated first text would fail here as well.
    EXPECT_EQ(shown, (std::vector<std::string>{Text(0), Text(1)}));

    // A structure chosen from the list: the last text, whose button leads back to the menu.
    ui::Signals::Send(galaxykeys::signals::GalacticStructuresListChosen);
    RunPastText();
    // The size is asserted first because back() on an empty vector is undefined.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.back(), Text(2));
    bool backToMenu = false;
    // The handler is bound before the press, and its flag is read right after it without a frame
    // in between, so the signal has to be sent within the press itself.
    ui::Signals::Bind(tutorial, appsignals::MainMenu,
                      [&backToMenu](const std::string&) { backToMenu = true; });
    IntroTutorialS1::PopupButtonOf(tutorial->popup.get())->GetComponent<ui::Button>()->Press();
    EXPECT_TRUE(backToMenu);
    EXPECT_TRUE(save::Load<bool>(menus::keys::Tutorial));
    // The scene is checked only after a few frames, unlike the signal and the saved flag, which
    // must be there directly after the press.
    engine::Loop::Run(3);
    EXPECT_FALSE(engine::SceneManager::IsLoaded(galaxykeys::GalaxyScene));
}

// Both requests are made while the index is 1, so both show Text(1). Each still counts once shown,
// which takes the index from 1 to 3.
TEST_F(GalaxyTutorialTest, TwoStepsWithinTheDelayShowTheSameTextTwice) {
    Open(true);
    RunPastText();
    ui::Signals::Send(galaxykeys::signals::StructuresMapTooltip);
    // This pause must stay shorter than TextDelay, or the first text would appear before the
    // second request and the two would no longer overlap.
    RunFor(1.0);
    ui::Signals::Send(galaxykeys::signals::StructuresMapTooltip);
    RunPastText();
    EXPECT_EQ(shown, (std::vector<std::string>{Text(0), Text(1), Text(1)}));
    EXPECT_EQ(tutorial->TutorialStringIndex, 3);
}

TEST_F(GalaxyTutorialTest, OutsideTheTutorialNothingChangesAndTheFinishingButtonDoesNothing) {
    Open(false);
    // The states are noted and compared later instead of being fixed to true or false, since the
    // test only claims that time passing leaves these buttons alone.
    const bool infoShown = Shown(tutorial->InfoButton);
    const bool mapShown = Shown(tutorial->TwoDMapButton);
    RunPastText();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(Shown(tutorial->ZoomTwist));
    EXPECT_EQ(Shown(tutorial->InfoButton), infoShown);
    EXPECT_EQ(Shown(tutorial->TwoDMapButton), mapShown);
    for (const auto& tooltip : tutorial->TutorialTooltips) {
        EXPECT_FALSE(Shown(tooltip));
    }
    // The button is hidden first so that the next call has a visible effect.
    tutorial->TwoDMapButton->SetActive(false);
    tutorial->isTimeToShowStructuresMapButton(false);
    EXPECT_TRUE(Shown(tutorial->TwoDMapButton));
    ui::Signals::Send(galaxykeys::signals::GalacticStructuresListChosen);
    RunPastText();
    EXPECT_TRUE(shown.empty());

    // A finishing popup whose tutorial was closed in between.
    CommonGlobals::duringTutorial = true;
    // The flag is up only while the finishing popup is requested and its delay runs. It is lowered
    // before the press, so the button finds no tutorial in progress: nothing is saved and the
    // scene stays loaded.
    tutorial->TutorialFinished();
    RunPastText();
    CommonGlobals::duringTutorial = false;
    IntroTutorialS1::PopupButtonOf(tutorial->popup.get())->GetComponent<ui::Button>()->Press();
    EXPECT_FALSE(save::KeyExists(menus::keys::Tutorial));
    engine::Loop::Run(3);
    EXPECT_TRUE(engine::SceneManager::IsLoaded(galaxykeys::GalaxyScene));
}

TEST_F(GalaxyTutorialTest, FlightModeHidesItsSettingsAndTheJoystickTooltipsGoAfterTenSeconds) {
    Open(true);
    // Raising both tooltips by hand makes their later disappearance a real change, whatever the
    // scene's start left shown.
    for (const auto* tooltip : {&tutorial->LookJoystickTooltip, &tutorial->MoveJoystickTooltip}) {
        (*tooltip)->SetActive(true);
    }
    // The Milky Way view leaves this button hidden, so it is shown before it is pressed.
    globals->FlightModeButton->SetActive(true);
    globals->FlightModeButton->GetComponent<ui::Button>()->Press();
    EXPECT_FALSE(Shown(tutorial->HideShip));
    EXPECT_FALSE(Shown(tutorial->FlightModeSettings));
    EXPECT_FALSE(Shown(tutorial->ZoomTwist));
    // The checks fall one second before and one second after the limit: with ten seconds, at about
    // 9 and 11. The margin keeps step rounding from deciding the result.
    RunFor(IntroTutorialS1::JoystickTooltipSeconds - 1);
    EXPECT_TRUE(Shown(tutorial->LookJoystickTooltip));
    RunFor(2);
    EXPECT_FALSE(Shown(tutorial->LookJoystickTooltip));
    EXPECT_FALSE(Shown(tutorial->MoveJoystickTooltip));
}

}  // namespace
