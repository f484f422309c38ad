/*
 * Flies the ship by holding the move joystick forward for a stretch of game time and prints the
 * flight as a table. FlyForward fixes the frame step, presses the stick and runs the loop from one
 * second mark to the next, adding a table line at each mark. Within those stretches a readout
 * object is called every frame; it remembers the state it saw last and prints a starred line when
 * something differs. At the end the stick is let go and the loop returns to real time, in that
 * order. The scene must already hold an active ship control and a move joystick.
 */
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "app/MainJob.h"
#include "core/CommonGlobals.h"
#include "flight/CameraMoveJoystick.h"
#include "flight/DistanceCheck.h"
#include "flight/MobileJoystick.h"
#include "flight/SurfaceDistance.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Application.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/maths/Vector3d.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/RectTransform.h"
#include "sector/Scene3Globals.h"

namespace app {

namespace {

constexpr double kMetresPerKm = 1000.0;

std::string Number(double value, const char* pattern = "0.0") {
    return text::Format(value, pattern);
}

// Kilometres from a kilometre on, metres below; a ship with no surface in reach says so.
std::string Distance(double metres) {
    // Comes before the comparison below, because an infinite distance would otherwise print as
    // kilometres.
    if (!std::isfinite(metres)) {
        return "no surface in reach";
    }
    // Compares the magnitude, so negative distances change unit too: 2500 gives "2.5 km" and -2500
    // gives "-2.5 km".
    if (std::abs(metres) >= kMetresPerKm) {
        return Number(metres / kMetresPerKm) + " km";
    }
    return Number(metres) + " m";
}

// Two decimals are kept in km/s, where one unit is large: 1500 gives "1.50 km/s", while 250 gives
// "250.0 m/s".
std::string Speed(double metresPerSecond) {
    if (metresPerSecond >= kMetresPerKm) {
        return Number(metresPerSecond / kMetresPerKm, "0.00") + " km/s";
    }
    return Number(metresPerSecond) + " m/s";
}

// Builds one table line from the ship's present state. The widths 8, 24, 14 and 12 match the
// header printed by FlyForward and must change with it. A missing body counts as speed 0, and a
// missing camera is named in the last column.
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

using Orvenna::SectorScene::DistanceCheck;
using GiantRow = DistanceCheck::GiantRow;

// Measures between the two objects' positions, not to a surface.
double StraightDistance(const engine::Transform& from, const engine::Transform& to) {
    return (engine::Vector3d(to.position()) - engine::Vector3d(from.position())).magnitude();
}

// What the giant's stage means for the pilot; the ring row outside the giant says nothing.
struct GiantRowText {
    GiantRow row;
    const char* text;
};
constexpr GiantRowText kGiantRowTexts[] = {
    {GiantRow::DiveIn, "under the cloud tops: shield and shake on, fast descent, core generated"},
    {GiantRow::Deeper, "deeper than 40% of its size: the inner view, the ship steadies"},
    {GiantRow::BackUp, "back above 40% of its size: the outer view, the ship shakes"},
    {GiantRow::InnerLayerOff, "the last starfield layer gives way to the core's sky"},
    {GiantRow::InnerLayerOn, "the last starfield layer again"},
    {GiantRow::NearCore, "near the core: slow flight"},
    {GiantRow::BetweenCoreAndClouds, "between the core and the cloud tops: fast flight"},
    {GiantRow::ClimbOut, "out of the giant: core removed, shield and shake off"},
};

// Prints, as they happen, what the proximity check changes on the screen: the near view, the
// walkable swap of a body, the walk button, and the stages inside a gas giant.
class ProximityReadout {
public:
    // Takes the present state as the baseline, so a view, copy or button already in place at
    // take-off is not announced as a change. A null check is accepted and makes each Frame call do
    // nothing.
    explicit ProximityReadout(DistanceCheck* check) : check_(check) {
        if (check != nullptr) {
            near_ = check->flipLayer;
            walk_ = WalkButtonShown();
            copies_ = Copies(*check);
            rows_ = check->giantRowsApplied();
        }
    }

    void Frame(double second) {
        // Read anew each frame, because the checked object may disappear during the flight.
        DistanceCheck* check = check_.get();
        if (check == nullptr) {
            return;
        }
        const double surface = Orvenna::surface::DistanceToNearestSurface(*check);
        const double scale = HalcyraGlobals::TerrestrialScale;
        if (check->flipLayer != near_) {
            near_ = check->flipLayer;
            // The distance in this line is the threshold at which the view flips, computed from
            // the scale and the ratio. The walk button's line further down gives the ship's
            // current distance instead.
            Line(second, std::string(near_ ? "Within " : "Beyond ") +
                             Distance(scale / DistanceCheck::kLayerFlipRatio) +
                             " of the surface: the " + (near_ ? "close-up" : "distant") + " view");
        }
        ReportSwaps(*check, second);
        if (WalkButtonShown() != walk_) {
            // Flipping is enough here, since the stored value was just found to differ from the
            // shown one.
            walk_ = !walk_;
            Line(second, std::string(walk_ ? "Landing offered: the walk button is shown"
                                           : "Landing withdrawn: the walk button is hidden") +
                             " (" + Distance(surface) + " above the surface)");
        }
        ReportGiant(*check, second);
    }

private:
    static bool WalkButtonShown() {
        Scene3Globals* globals = Scene3Globals::Instance();
        // Missing globals or a missing button count as hidden, so losing them while the button was
        // shown reads as a withdrawn landing.
        engine::GameObject* button = globals != nullptr ? globals->PlayerWalkButton.get() : nullptr;
        return button != nullptr && button->activeSelf();
    }

    static std::vector<std::string> Copies(const DistanceCheck& check) {
        std::vector<std::string> names;
        for (const auto& copy : check.instantiatedTerrainPlanets) {
            if (copy) {
                names.push_back(copy->name);
            }
        }
        return names;
    }

    // Compares two lists of names. From {A, B} to {B, C}, C is announced as gained and A as
    // removed. Names are the identity, so a copy replaced by one of the same name between two
    // frames goes unnoticed, and a mere change of order prints nothing.
    void ReportSwaps(const DistanceCheck& check, double second) {
        const std::vector<std::string> now = Copies(check);
        if (now == copies_) {
            return;
        }
        for (const std::string& name : now) {
            if (std::find(copies_.begin(), copies_.end(), name) == copies_.end()) {
                Line(second, name + ": its walkable surface replaces the orbit view (" +
                                 Distance(BodyDistance(check, name)) + " from it)");
            }
        }
        for (const std::string& name : copies_) {
            if (std::find(now.begin(), now.end(), name) == now.end()) {
                Line(second, name + ": back to the orbit view, its walkable surface removed");
            }
        }
        copies_ = now;
    }

    static double BodyDistance(const DistanceCheck& check, const std::string& name) {
        for (const auto& copy : check.instantiatedTerrainPlanets) {
            // The distance is taken to the copy's parent, so a copy without a parent does not
            // match; with no match the result is 0.
            if (copy && copy->name == name && copy->transform()->parent() != nullptr) {
                return StraightDistance(*check.transform(), *copy->transform()->parent());
            }
        }
        return 0.0;
    }

    void ReportGiant(const DistanceCheck& check, double second) {
        const int rows = check.giantRowsApplied();
        const GiantRow row = check.lastGiantRow();
        // The counter shows that a row was applied since the last frame, but not which one; if
        // several were, just the last is seen. The count is stored before the return so that the
        // same change is not examined twice.
        const bool applied = rows != rows_;
        rows_ = rows;
        if (!applied || row == lastRow_) {
            return;
        }
        // Kept even for a row without a text. After DiveIn, a repeated DiveIn is silent, but
        // DiveIn following a ring row is printed again.
        lastRow_ = row;
        for (const GiantRowText& entry : kGiantRowTexts) {
            if (entry.row == row) {
                Line(second, GiantName(check) + ", " + entry.text);
            }
        }
    }

    static std::string GiantName(const DistanceCheck& check) {
        if (const engine::GameObject* core = check.jovianCoreGO.get()) {
            // Drops the final " Core" from the object's name: "X Core" gives "Inside X". A name
            // without that ending is kept whole, because rfind then returns npos.
            return "Inside " + core->name.substr(0, core->name.rfind(" Core"));
        }
        // With no core object, the first body marked as a giant gives the name.
        for (const auto& [name, kind] : check.PlanetFlips) {
            if (kind == DistanceCheck::kGiant) {
                return "Inside " + name;
            }
        }
        return "Inside the giant";
    }

    static void Line(double second, const std::string& text) {
        // The star sets these lines apart from the once-a-second table lines.
        std::cout << Padded(Number(second, "0.##") + " s", 8) << " * " << text << '\n';
    }

    engine::Ref<DistanceCheck> check_;
    bool near_ = false;
    bool walk_ = false;
    std::vector<std::string> copies_;
    int rows_ = 0;
    // Starts at the ring row, which has no text, so the first row that has one differs from it and
    // is printed.
    GiantRow lastRow_ = GiantRow::Rings;
};

}  // namespace

// Never shortens: text as wide as the column or wider comes back unchanged, with no gap after it.
// Width is counted in bytes, so a character such as "°" takes more than one.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

// Gives the screen points for holding the stick: the middle of its rectangle and the middle of its
// top edge. For a rectangle from -50 to 50 both ways, these are the local points (0, 0) and (0,
// 50). The outputs are usable just when the result is true.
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

bool FlyForward(double seconds) {
    auto* move = engine::FindFirstObjectByType<Orvenna::CameraMoveJoystick>();
    MobileJoystick* stick = CommonGlobals::moveJoystick.get();
    engine::Vector2 centre;
    engine::Vector2 forward;
    // The order matters: StickPoints dereferences the stick, so it comes after the null tests.
    if (move == nullptr || !move->isActiveAndEnabled() || stick == nullptr ||
        !StickPoints(*stick, centre, forward)) {
        engine::Log::Line("The ship is not flying: there is no move joystick to push");
        return false;
    }
    // Game time in even frames, so that the same flight gives the same path on every run.
    const int rate =
        engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate : 60;
    // Stays in force until UseRealTime at the end; the early return above happens before it is
    // set.
    engine::Loop::UseFixedStep(1.0 / rate);
    std::cout << "\nFlying: the move stick held forward for " << Number(seconds, "0.##")
              << " s of game time\n"
              << Padded("Time", 8) << Padded("Distance to surface", 24) << Padded("Speed", 14)
              << Padded("Thrust", 12) << "Field of view\n";
    // Held as a reference that can be tested later, since the stick may be gone when the flight
    // ends.
    engine::Ref<MobileJoystick> thumb(stick);
    stick->Hold(centre, forward);
    const double start = engine::Time::timeAsDouble();
    std::cout << PathLine(0.0, *move);
    // Rounds up so that a part of a second gets its own line: 2.5 seconds gives marks at 1, 2 and,
    // through the minimum below, 2.5. Zero seconds prints just the starting line.
    const int whole = static_cast<int>(std::ceil(seconds));
    engine::Ref<Orvenna::CameraMoveJoystick> live(move);
    ProximityReadout readout(engine::FindFirstObjectByType<DistanceCheck>());
    for (int second = 1; second <= whole && live; ++second) {
        const double until = start + std::min(static_cast<double>(second), seconds);
        engine::Loop::RunUntil(
            [until, start, &readout] {
                const double now = engine::Time::timeAsDouble();
                readout.Frame(now - start);
                // Many added steps of, say, 1/60 s can land a hair below the mark; the tolerance
                // keeps that from costing an extra frame.
                return now >= until - 1e-9;
            },
            kFramesPerSecondCap);
        // Tested again because the ship control may have gone during the frames just run.
        if (live) {
            std::cout << PathLine(std::min(static_cast<double>(second), seconds), *live);
        }
    }
    if (thumb) {
        thumb->ReleaseHold();
    }
    // One more frame with the stick released, still at the fixed step, before real time returns.
    engine::Loop::Step();
    engine::Loop::UseRealTime();
    // False when the ship control vanished during the flight, even though the lines up to then
    // were printed.
    return static_cast<bool>(live);
}

}  // namespace app
