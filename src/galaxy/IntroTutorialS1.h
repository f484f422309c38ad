#pragma once

#include <vector>

#include "menus/IntroTutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Orvenna::GalaxyScene {

// The guided tutorial of the galaxy scene: it hides what a first-time user does not need yet,
// points at the pinch, brings in the structures map, and ends with a popup whose button takes
// the user back to the main menu. Every step but the start's log line does nothing unless
// CommonGlobals::duringTutorial is set.
class IntroTutorialS1 : public IntroTutorial {
public:
    // --- Set in scene data
    engine::Ref<engine::GameObject> GalacticStructuresButton, InfoButton, TwoDMapButton, HideShip,
        FlightModeSettings, LookJoystickTooltip, MoveJoystickTooltip;
    // The tutorial's hint labels.
    std::vector<engine::Ref<engine::GameObject>> TutorialTooltips;

    // Seconds before a tutorial text shows.
    static constexpr float TextDelay = 2.0f;
    // Seconds before the joystick tooltips of flight mode go.
    static constexpr float JoystickTooltipSeconds = 10.0f;

    // The log line, then the tutorial's first screen.
    void LogTutorialStart() override;
    void isTimeToShowStructuresMapButton(bool value);
    void DuringZoomPinch();
    void StructuresMapTooltip();
    void FlightModeTutorial();
    engine::Routine HideJoystickTooltips();
    // The last text, whose button ends the tutorial: back to the main menu, "tutorial" saved.
    void TutorialFinished();

private:
    // Shows the tutorial text of TutorialStringIndex after the delay.
    void ShowCurrentText();
    void OnFinishClicked();
};

}  // namespace Orvenna::GalaxyScene
