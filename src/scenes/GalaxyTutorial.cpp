/*
 * Puts the galaxy tutorial together: creates the IntroTutorialS1 object, gives it the scene's
 * buttons and hints, then connects its steps to signals and controls. A step is a function on the
 * tutorial, and each goes through Runs, which wraps it with a reference checked at the moment of
 * the call. Signals, the flight mode button and the pinch gesture thus share one path into the
 * tutorial. The globals and the pin must already hold their objects, because their references are
 * copied once during the build.
 */
#include "scenes/GalaxyTutorial.h"

#include <functional>
#include <string>

#include "galaxy/GalaxyKeys.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Gestures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Signals.h"
#include "scenes/UiObject.h"

namespace scenes {
namespace {

using Orvenna::GalaxyScene::IntroTutorialS1;
using Orvenna::GalaxyScene::Scene1Globals;
using Orvenna::GalaxyScene::S1::WarpPinS1Extra;
using Step = std::function<void(IntroTutorialS1&)>;

// The returned function keeps an engine::Ref instead of the raw pointer, so a signal or click that
// comes when the tutorial no longer exists finds null and skips the step.
std::function<void()> Runs(IntroTutorialS1* tutorial, Step step) {
    return [self = engine::Ref<IntroTutorialS1>(tutorial), step = std::move(step)] {
        if (IntroTutorialS1* live = self.get()) {
            step(*live);
        }
    };
}

// The signal's string argument is dropped, so steps that need it cannot be bound through here.
void OnSignal(IntroTutorialS1& tutorial, ui::SignalId signal, Step step) {
    ui::Signals::Bind(&tutorial, signal,
                      [run = Runs(&tutorial, std::move(step))](const std::string&) { run(); });
}

void SetSceneObjects(IntroTutorialS1& tutorial, Scene1Globals& globals, WarpPinS1Extra& pin,
                     engine::Transform* canvas) {
    tutorial.InfoButton = pin.InfoButton;
    tutorial.TwoDMapButton = globals.StructuresMapButton;
    tutorial.HideShip = globals.HideShipButton;
    tutorial.FlightModeSettings = globals.FlightModeSettingsButton;
    tutorial.LookJoystickTooltip = globals.LookJoystickTooltip;
    tutorial.MoveJoystickTooltip = globals.MoveJoystickTooltip;
    tutorial.ZoomTwist = MakeHint("ZoomTwist", canvas);
    // The order counts for code that indexes this list: 0 is the region hint, 1 the warp hint.
    tutorial.TutorialTooltips = {MakeHint("SelectRegionTooltip", canvas),
                                 MakeHint("WarpTooltip", canvas)};
    tutorial.TutorialStringIndex = 0;
}

void BindSignals(IntroTutorialS1& tutorial) {
    OnSignal(tutorial, galaxykeys::signals::StructuresMapTooltip,
             [](IntroTutorialS1& live) { live.StructuresMapTooltip(); });
    OnSignal(tutorial, galaxykeys::signals::GalacticStructuresListChosen,
             [](IntroTutorialS1& live) { live.TutorialFinished(); });
    // The pin picks a target: the user found the Orion Arm, and the structures map comes next.
    OnSignal(tutorial, appsignals::Destroy3DArrow, [](IntroTutorialS1& live) {
        live.DestroyArrow();
        live.isTimeToShowStructuresMapButton(true);
    });
}

void BindControls(IntroTutorialS1& tutorial, Scene1Globals& globals) {
    // The flight mode button may be missing, and then that step is not bound; if it is present it
    // must carry a ui::Button, whose pointer is used unchecked.
    if (engine::GameObject* flight = globals.FlightModeButton.get()) {
        flight->GetComponent<ui::Button>()->onClick.AddListener(
            Runs(&tutorial, [](IntroTutorialS1& live) { live.FlightModeTutorial(); }));
    }
    auto* pinch = tutorial.gameObject()->AddComponent<input::PinchScale>();
    // The pinch amount is ignored: the step learns that a pinch is going on, not how large it is.
    pinch->onPinch.AddListener([run = Runs(&tutorial, [](IntroTutorialS1& live) {
                                    live.DuringZoomPinch();
                                })](float) { run(); });
}

}  // namespace

IntroTutorialS1* BuildGalaxyTutorial(engine::Scene& scene, Scene1Globals& globals,
                                     WarpPinS1Extra& pin) {
    // The canvas is found as the root above the pin holder, so PinHolder must be set and already
    // parented under the canvas.
    engine::GameObject* canvas = globals.PinHolder->transform()->root()->gameObject();
    auto* tutorial =
        engine::GameObject::Create("IntroTutorial", &scene)->AddComponent<IntroTutorialS1>();
    SetSceneObjects(*tutorial, globals, pin, canvas->transform());
    BindSignals(*tutorial);
    BindControls(*tutorial, globals);
    return tutorial;
}

}  // namespace scenes
