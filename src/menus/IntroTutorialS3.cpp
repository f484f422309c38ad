/*
 * Drives the sector scene's tutorial as a set of flags moved on by scene callbacks and by Update.
 * Start hides the controls, a pinch begun while the hint is visible sets startedZoomTwist, and
 * lifting the fingers brings in the time slider. Using the slider opens the search step with a
 * statistics popup. The closing chains two popups through their buttons and then calls
 * FinishTutorial. Popup texts come from a shared list at TutorialStringIndex, which DelayedPopup
 * advances, so each step must read its text before starting the popup.
 */
#include "menus/IntroTutorialS3.h"

#include <numeric>

#include "core/CommonGlobals.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Touch.h"
#include "platform/save/SaveFile.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene::S3 {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) {
        live->SetActive(shown);
    }
}

// A missing entry counts as 0, so a sum over several entries needs no checks of its own.
int CountAt(const std::vector<DBStats>& stats, std::size_t index) {
    return index < stats.size() ? stats[index].COUNT : 0;
}

std::vector<std::string>& TutorialStrings() {
    return HalcyraGlobals::Instance()->HalcyraTutorialStrings;
}

// Adds the handler to the click of a tip popup's button.
void OnPopupButton(const ui::Popup* shown, std::function<void()> handler) {
    // The button object, or its Button component, may be absent; the handler is then dropped and
    // the popup has no follow-up.
    engine::GameObject* object = IntroTutorial::PopupButtonOf(shown);
    if (auto* button = object ? object->GetComponent<ui::Button>() : nullptr) {
        button->onClick.AddListener(std::move(handler));
    }
}

}  // namespace

void IntroTutorialS3::Start() {
    // The start is logged before the tutorial check, so it is recorded on ordinary visits to the
    // scene too.
    LogTutorialStart();
    if (!CommonGlobals::duringTutorial) {
        return;
    }
    SetShown(Scene3Globals::ExitSystemButton, false);
    SetShown(InfoButton, false);
    SetShown(SearchButton, false);
    SetShown(ExitOrbitButton, false);
    if (ui::Slider* timeSlider = Scene3Globals::TimeSlider.get()) {
        timeSlider->gameObject()->SetActive(false);
    }
    SetShown(AUDistance, false);
    for (const engine::Ref<engine::GameObject>& tooltip : TutorialTooltips) {
        SetShown(tooltip, true);
    }
}

// Works in two halves across frames. While two or more fingers are down it arms passedZoomTwist;
// on the first frame with fewer than two it disarms the flag and shows the slider. For example,
// finger counts of 1, 2, 2, 0 call ShowTimeSlider once, on the fourth frame.
void IntroTutorialS3::Update() {
    if (!CommonGlobals::duringTutorial || !startedZoomTwist) {
        return;
    }
    if (input::Touch::FingerCount() >= 2) {
        if (!passedTimeSlider) {
            SetShown(AUDistanceArrow, true);
            passedZoomTwist = true;
        }
        return;
    }
    if (passedZoomTwist && !passedTimeSlider) {
        // Cleared before the slider is shown, otherwise each later frame without a pinch would
        // show it again.
        passedZoomTwist = false;
        ShowTimeSlider();
    }
}

void IntroTutorialS3::FlightModeTutorial() {
    if (!CommonGlobals::duringTutorial) {
        return;
    }
    SetShown(HideShip, false);
    SetShown(FlightModeSettings, false);
    StartCoroutine(HideJoystickTooltips());
}

engine::Routine IntroTutorialS3::HideJoystickTooltips() {
    if (!CommonGlobals::duringTutorial) {
        co_return;
    }
    // The tutorial flag is tested before the wait and not after it, so the tooltips go even if the
    // tutorial ends in the meantime.
    co_await engine::WaitForSeconds{JoystickTooltipSeconds};
    SetShown(LookJoystickTooltip, false);
    SetShown(MoveJoystickTooltip, false);
}

void IntroTutorialS3::ExitFlightModeTutorial() {
    if (CommonGlobals::duringTutorial) {
        // During the tutorial the user is pointed to leaving the orbit; outside it the search
        // button comes back, except in scene 0.
        SetShown(ExitOrbitTooltip, true);
    } else if (CommonGlobals::scene != 0) {
        SetShown(SearchButton, true);
    }
}

void IntroTutorialS3::DuringZoomPinch() {
    if (!CommonGlobals::duringTutorial || passedTimeSlider) {
        return;
    }
    engine::GameObject* hint = ZoomTwist.get();
    // Whether the hint is visible must be read before it is hidden below, because a pinch counts
    // as the start only when the user had the hint in front of them.
    if (hint != nullptr && hint->activeSelf()) {
        startedZoomTwist = true;
    }
    SetShown(ZoomTwist, false);
}

void IntroTutorialS3::BackToSystemPhase() {
    if (CommonGlobals::duringTutorial && !startedZoomTwist) {
        SetShown(ZoomTwist, true);
    }
}

void IntroTutorialS3::ShowTimeSlider() {
    if (!CommonGlobals::duringTutorial) {
        return;
    }
    SetShown(slider, true);
    SetShown(SliderArrow, true);
    // Opens the gate in setPassedTimeSlider, which ignores slider changes until the slider has
    // been introduced here.
    firstTime = false;
    SetShown(InfoButtonArrow, false);
    SetShown(AUDistanceArrow, false);
}

std::string IntroTutorialS3::StatisticsTextOf(const std::string& format) {
    const std::vector<DBStats>& stellar = CommonGlobals::StellarObjects;
    int stars = FallbackStars, planets = FallbackPlanets, third = FallbackThird,
        fourth = FallbackFourth;
    // Five entries are needed because indexes 0 to 4 are read. With fewer, all four numbers stay
    // at their fallbacks, so real and fallback figures are never mixed. Stars are the sum of the
    // first three: counts of 10, 20 and 30 give 60.
    if (stellar.size() >= 5) {
        stars = CountAt(stellar, 0) + CountAt(stellar, 1) + CountAt(stellar, 2);
        const std::vector<DBStats>& all = CommonGlobals::Planets;
        planets = std::accumulate(all.begin(), all.end(), 0,
                                  [](int sum, const DBStats& entry) { return sum + entry.COUNT; });
        third = CountAt(stellar, 3);
        fourth = CountAt(stellar, 4);
    }
    try {
        return text::FormatComposite(format, stars, planets, third, fourth);
    } catch (const text::FormatError& error) {
        // A translation that broke the placeholders is still shown, so the tutorial goes on.
        engine::Log::Line(std::string("The tutorial's statistics text: ") + error.what());
        return format;
    }
}

// Records the value on each call once the slider has been introduced, but opens the search step a
// single time. If the search button was already passed, the popup and the search arrow are left
// out.
void IntroTutorialS3::setPassedTimeSlider(bool value) {
    if (!CommonGlobals::duringTutorial || firstTime) {
        return;
    }
    passedTimeSlider = value;
    SetShown(AUDistanceArrow, false);
    if (passedSearchButton || runSliderOnce) {
        return;
    }
    std::vector<std::string>& strings = TutorialStrings();
    // The shared entry is overwritten with the filled-in text before CurrentText reads the list,
    // so the popup can show the figures. The placeholders are gone afterwards, and runSliderOnce
    // keeps this object from formatting the entry again.
    if (StatisticsText < strings.size()) {
        strings[StatisticsText] = StatisticsTextOf(strings[StatisticsText]);
    }
    StartCoroutine(DelayedPopup(2, CurrentText()));
    SetShown(SearchButton, true);
    SetShown(SearchArrow, true);
    runSliderOnce = true;
}

void IntroTutorialS3::setPassedSearchButton(bool value) {
    passedSearchButton = value;
}

void IntroTutorialS3::TutorialAlphaCentauriPopup() {
    StartCoroutine(DelayedPopup(1, CurrentText()));
    SetShown(ExitSubSystemTooltip, true);
}

void IntroTutorialS3::AfterSectorExploreOrClosePhase() {
    if (!CommonGlobals::duringTutorial) {
        return;
    }
    StartCoroutine(DelayedPopup(2, CurrentText()));
    // The click may come after this component is gone, so the handler holds a checked reference
    // instead of a bare this.
    engine::Ref<IntroTutorialS3> self(this);
    OnPopupButton(popup.get(), [self] {
        if (IntroTutorialS3* live = self.get()) {
            live->OnNextClicked();
        }
    });
}

void IntroTutorialS3::OnNextClicked() {
    if (!CommonGlobals::duringTutorial) {
        return;
    }
    // The index already points to the next text here: DelayedPopup advances it directly after
    // showing the popup whose button was clicked.
    StartCoroutine(DelayedPopup(0, CurrentText()));
    engine::Ref<IntroTutorialS3> self(this);
    // By now popup refers to the newly fetched window, so this handler goes on the second popup's
    // button and not on the one just clicked.
    OnPopupButton(popup.get(), [self] {
        if (IntroTutorialS3* live = self.get()) {
            live->OnFinalClicked();
        }
    });
}

void IntroTutorialS3::OnFinalClicked() {
    FinishTutorial(SectorScene);
}

// An index outside the list, for instance after the last text, gives an empty string, so a popup
// may open with no body text.
std::string IntroTutorialS3::CurrentText() const {
    const std::vector<std::string>& strings = TutorialStrings();
    return TutorialStringIndex >= 0 &&
                   static_cast<std::size_t>(TutorialStringIndex) < strings.size()
               ? strings[static_cast<std::size_t>(TutorialStringIndex)]
               : std::string();
}

}  // namespace Orvenna::SectorScene::S3
