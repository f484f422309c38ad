#include <cstdio>
#include <string>
#include <vector>

#include "app/MainJob.h"
#include "core/CommonGlobals.h"
#include "flight/WarpPinExtra.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/input/Touch.h"
#include "platform/space/FloatingTarget.h"
#include "platform/ui/Button.h"
#include "sector/Scene3Globals.h"

namespace app {

namespace {

using Orvenna::SectorScene::WarpPinExtra;

// Frames a warp may take at the slowest frame rate before the job goes on without it.
constexpr int kWarpFrames = 10000;
// Frames the chosen ship's template may take to load.
constexpr int kShipLoadFrames = 600;
// Game seconds for ship mode to settle: a visited moon holds the ship behind it for 0.2 s.
constexpr double kShipModeSettleSeconds = 0.5;

space::FloatingTarget* LiveTarget(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        for (space::FloatingTarget* target : space::FloatingTarget::Instances()) {
            if (target->ObjectName() == name) {
                return target;
            }
        }
    }
    return nullptr;
}

}  // namespace

bool PickAndVisit(const std::vector<std::string>& names) {
    WarpPinExtra* pin = engine::FindFirstObjectByType<WarpPinExtra>();
    space::FloatingTarget* target = LiveTarget(names);
    if (pin == nullptr || target == nullptr) {
        engine::Log::Line("Nothing named \"" + names.front() +
                          "\" can be picked in the system view");
        return false;
    }
    const std::optional<engine::Vector3> screen = pin->ScreenPointOf(*target);
    if (!screen || screen->z < 0.0f) {
        engine::Log::Line("\"" + names.front() + "\" is behind the system camera");
        return false;
    }
    // A tap where the pin shows the target, as a finger would give it.
    input::Touch::PressFinger(kFinger, {screen->x, screen->y});
    engine::Loop::Step();
    input::Touch::ReleaseFinger(kFinger);
    engine::Loop::Step();
    engine::Ref<space::FloatingTarget> wanted(target);
    if (!(pin->currentTarget == wanted)) {
        const std::string other = pin->currentTarget ? pin->currentTarget->ObjectName() : "nothing";
        engine::Log::Line("The tap at " + Pixels(*screen) + " picked " + other + ", which shares " +
                          "the point; picking \"" + target->ObjectName() + "\" itself");
        pin->PickExtra(target);
    } else {
        engine::Log::Line("Picked \"" + target->ObjectName() + "\" with a tap at " +
                          Pixels(*screen) + " px");
    }
    // The visit button, as a finger would press it; the visit warps and builds.
    auto* visit = pin->VisitS3Button ? pin->VisitS3Button->GetComponent<ui::Button>() : nullptr;
    if (visit == nullptr) {
        engine::Log::Line("The target pin has no visit button");
        return false;
    }
    pin->VisitS3Button->SetActive(true);
    visit->Tap();
    engine::Ref<space::FloatingWarp> warp = pin->warp;
    engine::Ref<engine::GameObject> shield = pin->FakeShield;
    // The visit is over when its shield is down again and the warp has arrived.
    engine::Loop::RunUntil(
        [&warp, &shield] {
            return (!warp || !warp->IsWarping()) && (!shield || !shield->activeSelf());
        },
        kWarpFrames);
    return true;
}

bool LeaveOrbit() {
    WarpPinExtra* pin = engine::FindFirstObjectByType<WarpPinExtra>();
    auto* exit =
        pin && pin->ExitOrbitButton ? pin->ExitOrbitButton->GetComponent<ui::Button>() : nullptr;
    if (exit == nullptr || !pin->ExitOrbitButton->activeSelf()) {
        engine::Log::Line("There is no orbit to leave: the exit-orbit button is not shown");
        return false;
    }
    exit->Tap();
    engine::Ref<WarpPinExtra> live(pin);
    // Back in the system view when the depth is 0 and the shield is down again.
    engine::Loop::RunUntil(
        [&live] {
            return !live ||
                   (live->warpIndex == 0 && (!live->FakeShield || !live->FakeShield->activeSelf()));
        },
        kWarpFrames);
    // Frame-end removals of the visited object.
    engine::Loop::Run(2);
    return true;
}

bool EnterShipMode() {
    WarpPinExtra* pin = engine::FindFirstObjectByType<WarpPinExtra>();
    engine::GameObject* enter = pin ? pin->FlightModeButton.get() : nullptr;
    auto* button = enter ? enter->GetComponent<ui::Button>() : nullptr;
    if (button == nullptr || !enter->activeInHierarchy()) {
        engine::Log::Line("Ship mode is not offered here: the flight-mode button is not shown");
        return false;
    }
    button->Tap();
    // Flight starts with the move joystick loading the chosen ship under the ship rig.
    if (!engine::Loop::RunUntil([] { return CommonGlobals::CurrentSpaceShip.get() != nullptr; },
                                kShipLoadFrames)) {
        engine::Log::Line("The chosen ship did not load in time");
    }
    const double settled = engine::Time::timeAsDouble() + kShipModeSettleSeconds;
    engine::Loop::RunUntil([settled] { return engine::Time::timeAsDouble() >= settled; },
                           kWarpFrames);
    return true;
}

std::string Pixels(engine::Vector3 point) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", point.x, point.y);
    return text;
}

}  // namespace app
