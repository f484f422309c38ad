/*
 * Steers the galaxy tutorial by showing and hiding scene objects and by queuing popup texts.
 * Nothing here advances TutorialStringIndex, so it has to stand at the right text before a step
 * calls ShowCurrentText. The last step hooks the popup's button, and the click leads through
 * OnFinishClicked to the inherited FinishTutorial.
 */
#include "galaxy/IntroTutorialS1.h"

#include <cstddef>
#include <string>

#include "core/CommonGlobals.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/SceneHelpers.h"
#include "model/OrvennaGlobals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"

namespace Orvenna::GalaxyScene {
namespace {

// Gives an empty string when the globals are missing or the index is outside the table; with 5
// texts, 0 to 4 are valid.
std::string TutorialText(int index) {
    const OrvennaGlobals* globals = OrvennaGlobals::Instance();
    if (globals == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= globals->GalaxyTutorialStrings.size()) {
        return {};
    }
    return globals->GalaxyTutorialStrings[static_cast<std::size_t>(index)];
}

}  // namespace

void IntroTutorialS1::LogTutorialStart() {
    IntroTutorial::LogTutorialStart();
    if (!CommonGlobals::duringTutorial) {
        return;
    }
    SetShown(ZoomTwist, true);
    for (const auto* button : {&InfoButton, &GalacticStructuresButton, &TwoDMapButton}) {
        SetShown(*button, false);
    }
    for (const engine::Ref<engine::GameObject>& tooltip : TutorialTooltips) {
        SetShown(tooltip, true);
    }
    ShowCurrentText();
}

void IntroTutorialS1::ShowCurrentText() {
    StartCoroutine(DelayedPopup(TextDelay, TutorialText(TutorialStringIndex)));
}

// Never hides the button: during the tutorial false leaves it as it is, and outside the tutorial
// it is shown whatever the value.
void IntroTutorialS1::isTimeToShowStructuresMapButton(bool value) {
    if (!CommonGlobals::duringTutorial || value) {
        SetShown(TwoDMapButton, true);
    }
}

void IntroTutorialS1::DuringZoomPinch() {
    if (CommonGlobals::duringTutorial) {
        SetShown(ZoomTwist, false);
    }
}

void IntroTutorialS1::StructuresMapTooltip() {
    if (CommonGlobals::duringTutorial) {
        ShowCurrentText();
    }
}

void IntroTutorialS1::FlightModeTutorial() {
    if (!CommonGlobals::duringTutorial) {
        return;
    }
    for (const auto* hidden : {&ZoomTwist, &HideShip, &FlightModeSettings}) {
        SetShown(*hidden, false);
    }
    StartCoroutine(HideJoystickTooltips());
}

engine::Routine IntroTutorialS1::HideJoystickTooltips() {
    co_await engine::WaitForSeconds{JoystickTooltipSeconds};
    SetShown(LookJoystickTooltip, false);
    SetShown(MoveJoystickTooltip, false);
}

void IntroTutorialS1::TutorialFinished() {
    if (!CommonGlobals::duringTutorial) {
        return;
    }
    ShowCurrentText();
    // The lookup does not wait for the delayed text, so the popup must already have its button;
    // without one no finish listener is added.
    engine::GameObject* button = PopupButtonOf(popup.get());
    auto* finish = button ? button->GetComponent<ui::Button>() : nullptr;
    if (finish == nullptr) {
        return;
    }
    // The listener keeps a handle instead of a bare this, because the click may come after the
    // tutorial object is gone.
    finish->onClick.AddListener([self = engine::Ref<IntroTutorialS1>(this)] {
        if (IntroTutorialS1* live = self.get()) {
            live->OnFinishClicked();
        }
    });
}

void IntroTutorialS1::OnFinishClicked() {
    FinishTutorial(galaxykeys::GalaxyScene);
}

}  // namespace Orvenna::GalaxyScene
