/*
 * Plays the tutorial from the main menu to its end with button presses, touches and signals, and
 * prints each step. RunTutorial opens the home system and then runs five stages, each of which
 * relies on the scene as the one before left it. The first stage to fail logs its reason and ends
 * the run with 1. Between inputs the code steps the engine until a condition holds, bounded by a
 * deadline, because popups, warps and scene changes need frames to happen.
 */
#include <iostream>
#include <string>

#include "app/MainJob.h"
#include "core/CommonGlobals.h"
#include "flight/WarpPinExtra.h"
#include "menus/IntroTutorialS3.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/Touch.h"
#include "platform/save/SaveFile.h"
#include "platform/space/FloatingTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "scenes/SectorTutorial.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace app {
namespace {

using Orvenna::SectorScene::WarpPinExtra;
using Orvenna::SectorScene::S3::IntroTutorialS3;

// Where the two fingers of the pinch start and how far each moves out per frame, in pixels.
constexpr float kPinchY = 540;
constexpr float kPinchLeft = 800;
constexpr float kPinchRight = 1100;
constexpr float kPinchStep = 30;
constexpr int kPinchFrames = 4;
// Where the time slider is moved to, out of its 100.
constexpr float kSliderValue = 40;
// The longest wait of a tutorial popup, and a little more.
constexpr double kPopupSeconds = 2.5;
// Bounds both the short waits in Wait and the return to the main menu, so it has to stay longer
// than kPopupSeconds or the popup waits are cut off.
constexpr double kEndSeconds = 10;
constexpr double kTutorialOpenSeconds = 45;
constexpr const char* kAlphaCentauri = "Alpha Centauri";
constexpr const char* kProxima = "Proxima Centauri";

void Step(const std::string& line) {
    std::cout << "Tutorial: " << line << '\n';
}

// Looks at the object's own flag only, so it can be true under an inactive parent. Press is
// stricter and asks for the whole hierarchy to be active.
bool ShownSelf(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// A missing object, one without a button and one that is not active all give false with nothing
// pressed, so callers read the result as "the button was there to press".
bool Press(engine::GameObject* object) {
    auto* button = object ? object->GetComponent<ui::Button>() : nullptr;
    if (button == nullptr || !object->activeInHierarchy()) {
        return false;
    }
    button->Press();
    return true;
}

// Steps through seconds of game time.
void Wait(double seconds) {
    const double until = engine::Time::timeAsDouble() + seconds;
    StepUntil([until] { return engine::Time::timeAsDouble() >= until; }, Deadline(kEndSeconds));
}

// Two fingers spread apart and lifted, as a pinch-to-zoom with a twist would.
void Pinch() {
    float left = kPinchLeft;
    float right = kPinchRight;
    input::Touch::PressFinger(0, {left, kPinchY});
    input::Touch::PressFinger(1, {right, kPinchY});
    // The fingers get a frame at their starting points, so that the moves after it have a position
    // to be measured from.
    engine::Loop::Step();
    for (int frame = 0; frame < kPinchFrames; ++frame) {
        left -= kPinchStep;
        right += kPinchStep;
        // The x positions make the pinch and the y positions the twist. Frame 0 only spreads the
        // fingers; by frame 3 they are at (680, 630) and (1220, 450), so the horizontal gap has
        // grown from 300 to 540 pixels while the line between them has turned.
        input::Touch::MoveFinger(0, {left, kPinchY + frame * kPinchStep});
        input::Touch::MoveFinger(1, {right, kPinchY - frame * kPinchStep});
        engine::Loop::Step();
    }
    input::Touch::ReleaseFinger(0);
    input::Touch::ReleaseFinger(1);
    engine::Loop::Run(2);
}

// The tutorial popup's button, pressed once it shows.
bool PressPopupButton(const IntroTutorialS3& tutorial) {
    // The wait comes first because the popup shows with a delay; looking at once could find none,
    // or one that is not yet visible.
    Wait(kPopupSeconds);
    const ui::Popup* popup = tutorial.popup.get();
    return popup != nullptr && popup->isVisible() && Press(IntroTutorialS3::PopupButtonOf(popup));
}

// Returns false so that a stage can log and give up in one expression, as in "return open ||
// Fail(...)".
bool Fail(const std::string& why) {
    engine::Log::Line("The tutorial stopped: " + why);
    return false;
}

bool ZoomAndTwist(IntroTutorialS3& tutorial) {
    if (!PickAndVisit({"Earth"}) || !LeaveOrbit()) {
        return Fail("Earth could not be visited and left");
    }
    Step(std::string("visited Earth and left its orbit; the pinch-and-twist hint is ") +
         (ShownSelf(tutorial.ZoomTwist) ? "shown" : "not shown"));
    Pinch();
    // The slider coming in is the test that the gesture was understood; whether the hint was shown
    // before is only printed.
    if (!ShownSelf(tutorial.slider)) {
        return Fail("the pinch did not bring in the time slider");
    }
    Step("pinched and twisted with two fingers; the time slider is shown");
    return true;
}

bool TimeSlider(IntroTutorialS3& tutorial) {
    ui::Slider* slider = Scene3Globals::TimeSlider.get();
    if (slider == nullptr) {
        return Fail("the scene has no time slider");
    }
    slider->SetValue(kSliderValue);
    Step("moved the time slider");
    Wait(kPopupSeconds);
    if (!ShownSelf(tutorial.SearchButton)) {
        return Fail("the search button did not come back");
    }
    return true;
}

// What the search's results do when the tutorial's search opens Alpha Centauri.
bool SearchAlphaCentauri(IntroTutorialS3& tutorial) {
    if (!Press(tutorial.SearchButton.get())) {
        return Fail("the search button is not shown");
    }
    Step("tapped the search button and opened Alpha Centauri from its results");
    // The name is saved before the signals go out, so that it is in place for whatever they start.
    save::Save(sectorkeys::SystemNameToGO, std::string(kAlphaCentauri));
    ui::Signals::Send(appsignals::TriggerGetSystemInfo);
    ui::Signals::Send(appsignals::AlphaCentauri);
    // Both conditions are needed: the name can already be right while the camera is still warping.
    // objInfo is tested first because it may be null until a system is open.
    const bool open = StepUntil(
        [] {
            return Scene3Globals::objInfo && Scene3Globals::objInfo->NAME == kAlphaCentauri &&
                   !CommonGlobals::cameraWarping;
        },
        Deadline(kTutorialOpenSeconds));
    return open || Fail("Alpha Centauri did not open");
}

// Inactive targets are passed over, even with the right name; the first active match is returned,
// or null.
space::FloatingTarget* TargetNamed(const std::string& name) {
    for (space::FloatingTarget* target : space::FloatingTarget::Instances()) {
        if (target->ObjectName() == name && target->gameObject()->activeInHierarchy()) {
            return target;
        }
    }
    return nullptr;
}

// Proxima Centauri picked and centred, then the exit-subsystem button the tutorial points at.
bool CentreAndLeave() {
    auto* pin = engine::FindFirstObjectByType<WarpPinExtra>();
    space::FloatingTarget* proxima = TargetNamed(kProxima);
    if (pin == nullptr || proxima == nullptr) {
        return Fail("Proxima Centauri cannot be picked");
    }
    pin->PickExtra(proxima);
    if (!Press(pin->CenterSystem.get())) {
        return Fail("Proxima Centauri cannot be centred");
    }
    engine::Ref<WarpPinExtra> live(pin);
    // The same test serves the wait after centring and the one after leaving the subsystem.
    // Neither wait's result is looked at, so running into the deadline shows up only through a
    // later step.
    const auto settled = [&live] { return !live || !live->FakeShield->activeSelf(); };
    StepUntil(settled, Deadline(kTutorialOpenSeconds));
    Step("centred Proxima Centauri");
    if (!Press(pin->ExitSubSystemButton.get())) {
        return Fail("the exit-subsystem button is not shown");
    }
    Step("tapped the exit-subsystem button");
    StepUntil(settled, Deadline(kTutorialOpenSeconds));
    return true;
}

// Two popups follow each other and are pressed by the same call, each with its own wait. The
// second can only be looked for once the first has been pressed.
bool Closing(IntroTutorialS3& tutorial) {
    if (!PressPopupButton(tutorial)) {
        return Fail("the first closing popup did not show");
    }
    if (!PressPopupButton(tutorial)) {
        return Fail("the last popup did not show");
    }
    // The result is ignored here; RunTutorial decides on success from the saved key.
    StepUntil([] { return !engine::SceneManager::IsLoaded(menus::SectorScene); },
              Deadline(kEndSeconds));
    return true;
}

}  // namespace

int MainJob::RunTutorial() {
    if (!Press(engine::GameObject::Find("TutorialButton"))) {
        engine::Log::Line("The main menu has no tutorial button to press");
        return 1;
    }
    Step("pressed the main menu's tutorial button");
    options_.system = menus::HomeSystem;
    // The local record is tried only when fetching fails, and the scene is opened only once one of
    // the two has worked. options_.system is set before this.
    if ((!FetchRecord() && !UseLocalRecord()) || !OpenInSectorScene()) {
        return 1;
    }
    // The tutorial object is looked up only after the sector scene is open, since it belongs to
    // that scene.
    auto* tutorial = engine::FindFirstObjectByType<IntroTutorialS3>();
    if (tutorial == nullptr) {
        engine::Log::Line("The sector scene has no tutorial");
        return 1;
    }
    Step(std::string("the Solar System is open; ") +
         (tutorial->instantiatedArrows.empty()
              ? "no arrow is shown"
              : "an arrow points at " + std::string(scenes::TutorialArrowTarget)));
    // The || chain keeps the order and stops at the first stage that returns false; that stage has
    // already logged why.
    if (!ZoomAndTwist(*tutorial) || !TimeSlider(*tutorial) || !SearchAlphaCentauri(*tutorial) ||
        !CentreAndLeave() || !Closing(*tutorial)) {
        return 1;
    }
    // Getting through the stages is not enough for exit code 0: the tutorial's key must exist in
    // the save as well.
    const bool saved = save::KeyExists(menus::keys::Tutorial);
    Step(std::string("back in the main menu; the tutorial is ") +
         (saved ? "recorded as finished" : "not recorded"));
    return saved ? 0 : 1;
}

}  // namespace app
