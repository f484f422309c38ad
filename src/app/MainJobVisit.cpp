#include <cstdio>
#include <string>
#include <vector>

#include "app/MainJob.h"
#include "flight/WarpPinExtra.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/input/Touch.h"
#include "platform/space/FloatingTarget.h"

namespace app {

namespace {

using Orvenna::SectorScene::WarpPinExtra;

// The finger the job taps with.
constexpr int kFinger = 0;
// Frames a warp may take at the slowest frame rate before the job goes on without it.
constexpr int kWarpFrames = 10000;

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

std::string Pixels(engine::Vector3 point) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", point.x, point.y);
    return text;
}

}  // namespace

bool PickAndWarp(const std::vector<std::string>& names) {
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
    pin->ClickWarp();
    engine::Ref<space::FloatingWarp> warp = pin->warp;
    engine::Loop::RunUntil([&warp] { return !warp || !warp->IsWarping(); }, kWarpFrames);
    return true;
}

}  // namespace app
