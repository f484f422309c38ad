#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "app/MainJob.h"
#include "core/CommonGlobals.h"
#include "flight/CameraMoveJoystick.h"
#include "flight/MobileJoystick.h"
#include "flight/SurfaceDistance.h"
#include "platform/engine/Application.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/RectTransform.h"

namespace app {

namespace {

constexpr double kMetresPerKm = 1000.0;
// Frames a game second may take at most, whatever the frame rate asked for.
constexpr int kFramesPerSecondCap = 1000;

std::string Number(double value, const char* pattern = "0.0") {
    return text::Format(value, pattern);
}

// Kilometres from a kilometre on, metres below; a ship with no surface in reach says so.
std::string Distance(double metres) {
    if (!std::isfinite(metres)) {
        return "no surface in reach";
    }
    if (std::abs(metres) >= kMetresPerKm) {
        return Number(metres / kMetresPerKm) + " km";
    }
    return Number(metres) + " m";
}

std::string Speed(double metresPerSecond) {
    if (metresPerSecond >= kMetresPerKm) {
        return Number(metresPerSecond / kMetresPerKm, "0.00") + " km/s";
    }
    return Number(metresPerSecond) + " m/s";
}

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

std::string PathLine(double second, const Orvenna::CameraMoveJoystick& move) {
    const space::FloatingRigidbody* body = move.target.get();
    const double speed = body != nullptr ? body->velocity.magnitude() : 0.0;
    const space::Camera* camera = move.SpaceShipCamera.get();
    std::string line = Padded(Number(second, "0.##") + " s", 8);
    line += Padded(Distance(Orvenna::surface::DistanceToNearestSurface(move)), 24);
    line += Padded(Speed(speed), 14);
    line += Padded("x" + Number(move.GetSpeedMultiplier(), "0.##"), 12);
    line += camera != nullptr ? Number(camera->fieldOfView, "0") + "°" : "no ship camera";
    if (move.isUnderwater) {
        line += "  under the sea";
    }
    return line + '\n';
}

// The stick's centre and the top of its base, where a thumb pushes it fully forward.
bool StickPoints(const MobileJoystick& stick, engine::Vector2& centre, engine::Vector2& forward) {
    const auto* base = stick.GetComponent<ui::RectTransform>();
    if (base == nullptr) {
        return false;
    }
    const ui::Rect area = base->rect();
    const engine::Vector2 middle = area.center();
    return ui::RectTransformUtility::LocalPointToScreenPoint(base, middle, centre) &&
           ui::RectTransformUtility::LocalPointToScreenPoint(base, {middle.x, area.yMax()},
                                                             forward);
}

}  // namespace

bool FlyForward(double seconds) {
    auto* move = engine::FindFirstObjectByType<Orvenna::CameraMoveJoystick>();
    MobileJoystick* stick = CommonGlobals::moveJoystick.get();
    engine::Vector2 centre;
    engine::Vector2 forward;
    if (move == nullptr || !move->isActiveAndEnabled() || stick == nullptr ||
        !StickPoints(*stick, centre, forward)) {
        engine::Log::Line("The ship is not flying: there is no move joystick to push");
        return false;
    }
    // Game time in even frames, so that the same flight gives the same path on every run.
    const int rate =
        engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate : 60;
    engine::Loop::UseFixedStep(1.0 / rate);
    std::cout << "\nFlying: the move stick held forward for " << Number(seconds, "0.##")
              << " s of game time\n"
              << Padded("Time", 8) << Padded("Distance to surface", 24) << Padded("Speed", 14)
              << Padded("Thrust", 12) << "Field of view\n";
    engine::Ref<MobileJoystick> thumb(stick);
    stick->Hold(centre, forward);
    const double start = engine::Time::timeAsDouble();
    std::cout << PathLine(0.0, *move);
    const int whole = static_cast<int>(std::ceil(seconds));
    engine::Ref<Orvenna::CameraMoveJoystick> live(move);
    for (int second = 1; second <= whole && live; ++second) {
        const double until = start + std::min(static_cast<double>(second), seconds);
        engine::Loop::RunUntil([until] { return engine::Time::timeAsDouble() >= until - 1e-9; },
                               kFramesPerSecondCap);
        if (live) {
            std::cout << PathLine(std::min(static_cast<double>(second), seconds), *live);
        }
    }
    if (thumb) {
        thumb->ReleaseHold();
    }
    engine::Loop::Step();
    engine::Loop::UseRealTime();
    return static_cast<bool>(live);
}

}  // namespace app
