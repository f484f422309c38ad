#pragma once

#include <string>
#include <vector>

#include "menus/IntroTutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Orvenna::SectorScene::S3 {

// The guided tutorial of the sector scene: it hides what a first-time user does not need yet,
// waits for a pinch and twist, then brings in the time slider, the search, flight mode and
// leaving an orbit with its tip popups, and ends by going back to the main menu. Everything
// but the start's log line, the Alpha Centauri popup and the search flag waits for
// CommonGlobals::duringTutorial.
class IntroTutorialS3 : public IntroTutorial {
public:
    // Scene data.
    engine::Ref<engine::GameObject> SearchButton, InfoButton, AUDistance, ExitOrbitButton, HideShip,
        FlightModeSettings, LookJoystickTooltip, MoveJoystickTooltip, ExitOrbitTooltip,
        ExitSubSystemTooltip, AUDistanceArrow, slider, SliderArrow, InfoButtonArrow, SearchArrow;
    std::vector<engine::Ref<engine::GameObject>> TutorialTooltips;

    bool passedTimeSlider = false;
    bool passedSearchButton = false;
    bool runSliderOnce = false;
    bool firstTime = true;

    // The entry of the tutorial texts that becomes the database statistics, and the numbers
    // it shows while the statistics are not in.
    static constexpr std::size_t StatisticsText = 3;
    static constexpr int FallbackStars = 7843905;
    static constexpr int FallbackPlanets = 7433;
    static constexpr int FallbackThird = 3344;
    static constexpr int FallbackFourth = 41;
    // Seconds before the joystick tooltips of flight mode go.
    static constexpr float JoystickTooltipSeconds = 10;
    // The scene the closing unloads.
    static constexpr const char* SectorScene = "Halcyra";

    void Start() override;
    void Update() override;

    void FlightModeTutorial();
    void ExitFlightModeTutorial();
    void DuringZoomPinch();
    void BackToSystemPhase();
    void ShowTimeSlider();
    void setPassedTimeSlider(bool value);
    void setPassedSearchButton(bool value);
    void TutorialAlphaCentauriPopup();
    void AfterSectorExploreOrClosePhase();
    engine::Routine HideJoystickTooltips();

    // The statistics text with the database's counts, or the fallback numbers without them.
    static std::string StatisticsTextOf(const std::string& format);

private:
    std::string CurrentText() const;
    void OnNextClicked();
    void OnFinalClicked();
};

}  // namespace Orvenna::SectorScene::S3
