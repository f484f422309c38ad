/*
 * Creates a guided tutorial and connects it to a sector scene that already stands. The builder
 * hands the new component the scene's buttons, hints of its own and an arrow template, then binds
 * it to app signals and to the controls the user operates. From there events drive it: a click, a
 * slider move, a pinch or a signal calls one of its steps. The handlers keep a Ref and resolve it
 * when they run, so an event that comes after the tutorial has gone does nothing.
 */
#include "scenes/SectorTutorial.h"

#include <functional>
#include <string>

#include "flight/WarpPinExtra.h"
#include "menus/IntroTutorialS3.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Gestures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/SceneShared.h"
#include "scenes/UiObject.h"

namespace scenes {
namespace {

using Orvenna::SectorScene::WarpPinExtra;
using Orvenna::SectorScene::S3::IntroTutorialS3;
using TutorialStep = void (IntroTutorialS3::*)();

// The arrow over a target: its label at child 0 of child 0.
engine::GameObject* ArrowTemplate() {
    engine::GameObject* arrow = engine::GameObject::CreateTemplate("3DArrow");
    arrow->transform()->localPosition = {0.0f, 2.0f, 0.0f};
    engine::GameObject* holder = engine::GameObject::Create("LabelHolder", arrow->transform());
    engine::GameObject::Create("Label", holder->transform())->AddComponent<ui::Text>();
    return arrow;
}

// Turns a step without arguments into a callback. The step is a member pointer, so one wrapper
// serves clicks, signals and the pinch alike; callers that receive an argument drop it first.
std::function<void()> Runs(IntroTutorialS3* tutorial, TutorialStep step) {
    return [self = engine::Ref<IntroTutorialS3>(tutorial), step] {
        if (IntroTutorialS3* live = self.get()) {
            (live->*step)();
        }
    };
}

// The object is resolved once, while the scene is built, so its button must exist by then. An
// empty reference or an object without a Button adds no listener, and the action is dropped
// quietly.
void OnClick(const engine::Ref<engine::GameObject>& object, std::function<void()> action) {
    engine::GameObject* live = object.get();
    if (auto* button = live ? live->GetComponent<ui::Button>() : nullptr) {
        button->onClick.AddListener(std::move(action));
    }
}

// Copies references out of the globals and the pin, so both must be filled in before this runs: a
// field still empty here is copied empty and does not catch up later.
void SetSceneObjects(IntroTutorialS3& tutorial, Scene3Globals& globals, WarpPinExtra& pin,
                     engine::Transform* canvas) {
    tutorial.SearchButton = globals.SearchButton;
    tutorial.InfoButton = pin.InfoButton;
    tutorial.AUDistance = pin.AUDistance;
    tutorial.ExitOrbitButton = globals.ExitOrbit;
    tutorial.HideShip = globals.HideShipButton;
    tutorial.FlightModeSettings = globals.FlightModeSettingsButton;
    tutorial.LookJoystickTooltip = globals.LookJoystickTooltip;
    tutorial.MoveJoystickTooltip = globals.MoveJoystickTooltip;
    // The globals hold the slider component but the tutorial wants its object; with no slider the
    // field keeps its default.
    if (ui::Slider* slider = globals.timeSlider.get()) {
        tutorial.slider = slider->gameObject();
    }
    tutorial.ZoomTwist = pin.ZoomTwistTooltip;
    tutorial.ExitOrbitTooltip = MakeHint("ExitOrbitTooltip", canvas);
    tutorial.ExitSubSystemTooltip = MakeHint("ExitSubSystemTooltip", canvas);
    tutorial.AUDistanceArrow = MakeHint("AUDistanceArrow", canvas);
    tutorial.SliderArrow = MakeHint("SliderArrow", canvas);
    tutorial.InfoButtonArrow = MakeHint("InfoButtonArrow", canvas);
    tutorial.SearchArrow = MakeHint("SearchArrow", canvas);
    tutorial.TutorialTooltips = {MakeHint("SelectObjectTooltip", canvas),
                                 MakeHint("VisitObjectTooltip", canvas)};
    tutorial.threeDarrow = ArrowTemplate();
    tutorial.TutorialStringIndex = 0;
}

void BindSignals(IntroTutorialS3& tutorial, WarpPinExtra& pin) {
    engine::Ref<IntroTutorialS3> self(&tutorial);
    // The spawner sends no name: the arrow goes to the body the first step asks for.
    ui::Signals::Bind(&tutorial, appsignals::Create3DArrow, [self](const std::string&) {
        if (IntroTutorialS3* live = self.get()) {
            live->Create3DArrow(TutorialArrowTarget);
        }
    });
    ui::Signals::Bind(
        &tutorial, appsignals::Destroy3DArrow,
        [run = Runs(&tutorial, &IntroTutorialS3::DestroyArrow)](const std::string&) { run(); });
    ui::Signals::Bind(&tutorial, appsignals::AlphaCentauri,
                      [run = Runs(&tutorial, &IntroTutorialS3::TutorialAlphaCentauriPopup)](
                          const std::string&) { run(); });
    // The pin hid itself at the tutorial's first orbit exit, so that the pinch goes to the
    // camera; in Alpha Centauri the user picks a star to centre with it again.
    ui::Signals::Bind(&tutorial, appsignals::AlphaCentauri,
                      [shown = engine::Ref<WarpPinExtra>(&pin)](const std::string&) {
                          if (WarpPinExtra* live = shown.get()) {
                              live->gameObject()->SetActive(true);
                          }
                      });
}

// The controls whose use moves the tutorial on.
void BindControls(IntroTutorialS3& tutorial, Scene3Globals& globals, WarpPinExtra& pin) {
    engine::Ref<IntroTutorialS3> self(&tutorial);
    if (ui::Slider* slider = globals.timeSlider.get()) {
        // Any change of value counts as having used the slider; how far it moved is not looked at.
        slider->onValueChanged.AddListener([self](float) {
            if (IntroTutorialS3* live = self.get()) {
                live->setPassedTimeSlider(true);
            }
        });
    }
    // Written out rather than passed through Runs, whose step type takes no argument while this
    // setter needs true.
    OnClick(globals.SearchButton, [self] {
        if (IntroTutorialS3* live = self.get()) {
            live->setPassedSearchButton(true);
        }
    });
    OnClick(globals.ExitOrbit, Runs(&tutorial, &IntroTutorialS3::BackToSystemPhase));
    OnClick(pin.FlightModeButton, Runs(&tutorial, &IntroTutorialS3::FlightModeTutorial));
    OnClick(globals.ExitFlightModeButton,
            Runs(&tutorial, &IntroTutorialS3::ExitFlightModeTutorial));
    // Alpha Centauri's popup points at the exit-subsystem button; leaving the centred star
    // closes the tutorial.
    OnClick(pin.ExitSubSystemButton,
            Runs(&tutorial, &IntroTutorialS3::AfterSectorExploreOrClosePhase));
    // The gesture sits on the tutorial's own object and its scale is dropped. The step runs for
    // each pinch event, so it may be called many times in one gesture.
    auto* pinch = tutorial.gameObject()->AddComponent<input::PinchScale>();
    pinch->onPinch.AddListener(
        [run = Runs(&tutorial, &IntroTutorialS3::DuringZoomPinch)](float) { run(); });
}

}  // namespace

// Returns null without a canvas, before anything is created, so a failed build leaves no half-made
// tutorial in the scene. Callers must allow for that result.
IntroTutorialS3* BuildSectorTutorial(engine::Scene& scene, Scene3Globals& globals,
                                     WarpPinExtra& pin) {
    engine::GameObject* canvas = globals.MasterCanvas.get();
    if (canvas == nullptr) {
        return nullptr;
    }
    auto* tutorial =
        engine::GameObject::Create("IntroTutorial", &scene)->AddComponent<IntroTutorialS3>();
    // The fields are filled before the handlers are bound, so that no event can reach a tutorial
    // whose hints and buttons are still unset.
    SetSceneObjects(*tutorial, globals, pin, canvas->transform());
    BindSignals(*tutorial, pin);
    BindControls(*tutorial, globals, pin);
    return tutorial;
}

}  // namespace scenes
