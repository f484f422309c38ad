/*
 * Brings the flying ship down on a named planet, walks its character for a given game time and
 * prints what happened. LandAndWalk runs the sequence: find the terrain, fix the frame step, lower
 * the ship over dry ground, press the walk button, wait for the character, walk, report weather
 * and flags, and board again. The order matters because the character appears only after the walk
 * button is pressed, and flags and weather are read before the exit button is. Once the fixed step
 * is set, each way out of LandAndWalk has to return the loop to real time.
 */
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "app/MainJob.h"
#include "builder/TerrainPlanetParts.h"
#include "core/CommonGlobals.h"
#include "flight/MobileJoystick.h"
#include "flight/Player.h"
#include "flight/PlayerMovement.h"
#include "platform/engine/Application.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "scenes/TerrainPlanetSummary.h"
#include "sector/Scene3Globals.h"

namespace app {

namespace {

using Orvenna::SectorScene::S3::Player;
using Orvenna::SectorScene::S3::PlayerMovement;

// Where the ship is brought down to, above the surface under it.
constexpr double kLandingHeight = 2.0;
// Frames the character may take to appear after the walk button; at the fallback rate of 60 frames
// per second that is 2 s of game time.
constexpr int kLandingFrames = 120;

// Values closer to zero than 0.005 are printed as zero whatever the pattern, so -0.003 reads as
// 0.00 without a minus sign.
std::string WalkNumber(double value, const char* pattern) {
    // A hair below the ground reads as standing on it.
    return text::Format(std::abs(value) < 0.005 ? 0.0 : value, pattern);
}

// The order of the tests sets which state wins: dying hides the rest, and in water the Movement
// text is not looked at. On land, whatever is neither "Jump" nor "Run" counts as standing.
const char* Doing(const PlayerMovement& walker) {
    if (walker.isDead) {
        return "dying";
    }
    if (Scene3Globals::isSwimming) {
        return walker.isUnderwater ? "diving" : "swimming";
    }
    if (walker.Movement == "Jump") {
        return "jumping";
    }
    return walker.Movement == "Run" ? "running" : "standing";
}

// The widths 8, 18, 16 and 12 match the header that Walk prints; change them together or the
// columns drift apart.
std::string WalkLine(double second, const PlayerMovement& walker, const space::Terrain& ground) {
    std::string line = Padded(WalkNumber(second, "0.##") + " s", 8);
    line += Padded(WalkNumber(ground.DistanceToSurface(walker.GetPosition()), "0.00") + " m", 18);
    line += Padded(walker.IsGrounded() ? "on the ground" : "in the air", 16);
    line += Padded(WalkNumber(walker.GetSpeed(), "0.0") + " m/s", 12);
    return line + Doing(walker) + '\n';
}

// What the weather object on the character shows, as the user sees it fall.
std::string WeatherOf(const Player& player) {
    const engine::GameObject* weather = player.weather.get();
    if (weather == nullptr) {
        return Scene3Globals::isLavaWorld ? "none (the ground is lava)" : "none";
    }
    // Instantiated objects carry "(Clone)" after the template's name. When it is absent, find
    // gives npos and substr keeps the whole name.
    const std::string name = weather->name.substr(0, weather->name.find("(Clone)"));
    if (name == "MethaneRain") {
        return "methane rain";
    }
    if (name == "SandStorm") {
        return "dust storm";
    }
    const engine::Transform* at = weather->transform();
    // A child that does not exist counts as not shown, so an object with fewer than two children
    // reads as rain.
    const auto shown = [at](int child) {
        return at->childCount() > child && at->GetChild(child)->gameObject()->activeSelf();
    };
    // The second child tells snow from rain, and the first, looked at only when the second is
    // active, tells heavy snow from light.
    if (!shown(1)) {
        return "rain";
    }
    return shown(0) ? "heavy snow" : "light snow";
}

// Switches the object on before the tap, so a hidden button works too. False means that there is
// no object or no button on it.
bool PressShown(const engine::Ref<engine::GameObject>& object) {
    auto* button = object ? object->GetComponent<ui::Button>() : nullptr;
    if (button == nullptr) {
        return false;
    }
    // Shown as the landing offer and the walking-mode screen show it.
    object->SetActive(true);
    button->Tap();
    return true;
}

// Distance from the centre to a surface along a world direction.
double SurfaceRadius(const space::Terrain& terrain, const engine::Vector3d& direction) {
    // Direction must have length 1. The probe point lies four radii from the centre, well outside
    // the surface, and GetSurfacePoint brings it down: with a radius of 100 it starts at 400.
    const space::FloatingPosition centre = terrain.CentrePosition();
    const space::FloatingPosition far = centre + direction * (4.0 * terrain.radius);
    return space::FloatingPosition::Distance(centre, terrain.GetSurfacePoint(far));
}

// The dry ground nearest to straight under the ship: walking starts on land, not in a sea.
// Under the ship itself when the sea covers all ground.
engine::Vector3d LandingDirection(const space::Terrain& ground, const space::TerrainOcean* sea,
                                  const engine::Vector3d& under, bool& dryGround) {
    dryGround = sea == nullptr || !sea->isActiveAndEnabled();
    if (dryGround) {
        return under;
    }
    // Sea level as the walker measures it: the sea's radius from its centre.
    const auto dry = [&](const engine::Vector3d& direction) {
        // One unit of margin keeps the shoreline out: with a sea radius of 1000, ground at 1000.5
        // still counts as wet.
        return SurfaceRadius(ground, direction) > sea->radius + 1.0;
    };
    if (dry(under)) {
        dryGround = true;
        return under;
    }
    // Evenly spread directions (a Fibonacci sphere), the closest dry one wins.
    constexpr int kSamples = 4096;
    const double golden = M_PI * (3.0 - std::sqrt(5.0));
    engine::Vector3d best = under;
    // Below -1, the smallest dot product two unit vectors can have, so the first dry sample is
    // accepted even if it lies opposite the ship.
    double closest = -2.0;
    for (int i = 0; i < kSamples; ++i) {
        // The half step keeps samples off the poles: y runs from 1 - 1/4096 down to -1 + 1/4096,
        // so ring stays above zero. Neighbouring samples are about 3 degrees apart, and dry land
        // smaller than that can be missed.
        const double y = 1.0 - 2.0 * (i + 0.5) / kSamples;
        const double ring = std::sqrt(1.0 - y * y);
        const engine::Vector3d direction(ring * std::cos(golden * i), y,
                                         ring * std::sin(golden * i));
        const double along = engine::Vector3d::Dot(direction, under);
        // The larger the dot product, the smaller the angle to the ship. Comparing it first spares
        // the surface lookup for directions that could not win anyway.
        if (along > closest && dry(direction)) {
            closest = along;
            best = direction;
            dryGround = true;
        }
    }
    // With no dry sample this is still the direction under the ship, and dryGround has stayed
    // false.
    return best;
}

// The flying ship, brought down over dry ground as near as can be to straight under it; false
// when there is no dry ground.
bool BringDown(space::FloatingRigidbody& body, const space::Terrain& ground,
               const space::TerrainOcean* sea) {
    const space::FloatingPosition centre = ground.CentrePosition();
    const engine::Vector3d under =
        space::FloatingPosition::Vector(centre, body.position).normalized();
    bool dryGround = false;
    const engine::Vector3d up = LandingDirection(ground, sea, under, dryGround);
    const space::FloatingPosition surface =
        ground.GetSurfacePoint(centre + up * (4.0 * ground.radius));
    // Flight speed is cleared before the move, or the ship would carry it on from the landing
    // spot.
    body.SetVelocity(engine::Vector3d::zero());
    body.SetPositionAndApply(surface + up * kLandingHeight);
    return dryGround;
}

// Prints a row at the start and after each second, with a last one at the exact end: 2.5 s gives
// rows at 0, 1, 2 and 2.5. The stick is held forward throughout when its points can be worked out;
// otherwise the rows are printed without a push.
void Walk(double seconds, PlayerMovement& walker, const space::Terrain& ground) {
    MobileJoystick* stick = CommonGlobals::moveJoystick.get();
    engine::Vector2 centre;
    engine::Vector2 forward;
    const bool pushed = stick != nullptr && StickPoints(*stick, centre, forward);
    if (pushed) {
        stick->Hold(centre, forward);
    }
    std::cout << Padded("Time", 8) << Padded("Height", 18) << Padded("Ground", 16)
              << Padded("Speed", 12) << "Doing\n";
    const double start = engine::Time::timeAsDouble();
    // The character may be destroyed during the walk, so the loop and the row after each wait test
    // this reference rather than use walker directly.
    engine::Ref<PlayerMovement> live(&walker);
    std::cout << WalkLine(0.0, walker, ground);
    const int whole = static_cast<int>(std::ceil(seconds));
    for (int second = 1; second <= whole && live; ++second) {
        // Each target time is counted from start, so a frame that overshoots one second does not
        // push the later ones back.
        const double until = start + std::min(static_cast<double>(second), seconds);
        // The small slack absorbs rounding in summed frame times; without it a sum that ends a
        // hair short would cost one more frame. The frame cap ends the wait if the clock does not
        // get there.
        engine::Loop::RunUntil([until] { return engine::Time::timeAsDouble() >= until - 1e-9; },
                               kFramesPerSecondCap);
        if (live) {
            std::cout << WalkLine(std::min(static_cast<double>(second), seconds), *live, ground);
        }
    }
    // The joystick is looked up again because it may have gone during the walk; a hold is released
    // only if one was made.
    if (pushed && CommonGlobals::moveJoystick) {
        stick->ReleaseHold();
    }
    engine::Loop::Run(2);
}

void PrintFlags(Player& player, Scene3Globals& globals) {
    // The button's own state is tested first because PressShown would switch a hidden button on
    // and plant a flag that was not on offer.
    if (globals.PlaceFlagButton && globals.PlaceFlagButton->activeSelf()) {
        PressShown(globals.PlaceFlagButton);
        engine::Loop::Run(2);
    }
    // Entries whose flag no longer exists stay out of the count.
    int planted = 0;
    for (const auto& flag : player.PlacedFlags) {
        planted += flag ? 1 : 0;
    }
    std::cout << "Flags planted: " << planted;
    if (planted == 0 && !Scene3Globals::isFlagPlaced) {
        std::cout << " (no country chosen, so the place-flag button stays hidden)";
    } else if (planted == 0) {
        std::cout << " (this planet has the flag already)";
    }
    std::cout << '\n';
}

}  // namespace

bool LandAndWalk(const std::string& body, double seconds) {
    engine::GameObject* planet = scenes::FindTerrainPlanet(body);
    // A planet that was not found gives empty parts, so ground is null and the refusal below
    // covers that case too.
    const Orvenna::TerrainPlanetParts parts =
        planet != nullptr ? Orvenna::TerrainPlanetParts::Of(planet) : Orvenna::TerrainPlanetParts{};
    const space::Terrain* ground = parts.terrain;
    auto* player = engine::FindFirstObjectByType<Player>();
    auto* ship = player != nullptr ? player->GetComponent<space::FloatingRigidbody>() : nullptr;
    Scene3Globals* globals = Scene3Globals::ExistingInstance();
    if (ground == nullptr || !ground->isActiveAndEnabled() || ship == nullptr ||
        globals == nullptr) {
        std::cout << "\nCannot land on " << body
                  << ": its walkable surface is not shown (walkable terrain is off)\n";
        return false;
    }
    // A target frame rate of zero or less sets no rate, so 60 is used. With the fixed step, each
    // frame advances game time by the same amount, and the walk does not depend on how fast the
    // frames really run.
    const int rate =
        engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate : 60;
    engine::Loop::UseFixedStep(1.0 / rate);
    const bool dryGround = BringDown(*ship, *ground, parts.ocean);
    std::cout << "\nLanding on " << body << ": the ship brought down to "
              << WalkNumber(kLandingHeight, "0.0")
              << (dryGround ? " m above the nearest dry ground"
                            : " m above the sea floor (the sea covers all ground)")
              << ", the walk button pressed\n";
    PressShown(globals->PlayerWalkButton);
    engine::Loop::RunUntil([] { return static_cast<bool>(Scene3Globals::Player); }, kLandingFrames);
    engine::Loop::Run(1);
    engine::GameObject* character = Scene3Globals::Player.get();
    auto* walker = character != nullptr ? character->GetComponent<PlayerMovement>() : nullptr;
    // The wait above can run out without a character, and this also covers a character without the
    // movement component.
    if (walker == nullptr) {
        std::cout << "No character came out of the ship\n";
        engine::Loop::UseRealTime();
        return false;
    }
    std::cout << "Walking as " << character->name.substr(0, character->name.find("(Clone)"))
              << ", the move stick held forward for " << WalkNumber(seconds, "0.##")
              << " s of game time\n";
    Walk(seconds, *walker, *ground);
    std::cout << "Weather: " << WeatherOf(*player) << '\n';
    PrintFlags(*player, *globals);
    PressShown(globals->ExitPlayerModeButton);
    engine::Loop::Run(2);
    std::cout << "Boarded the ship again: gravity level " << CommonGlobals::gravity
              << (Scene3Globals::Player ? ", but the character is still out\n" : "\n");
    engine::Loop::UseRealTime();
    // Success means that the character is gone again after the exit button, not merely that the
    // walk was made.
    return !Scene3Globals::Player;
}

}  // namespace app
