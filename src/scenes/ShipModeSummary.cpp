/*
 * Builds a text report on ship mode by reading live scene objects, without writing to them.
 * ShipModeSummary looks up the first WarpPinExtra and passes it down: ShipLine measures the ship
 * against the pin's RocketShip root, and BodyLine describes one child of that root at a time.
 * Orientation, scale figures, visited body and ship model come from globals instead of the pin.
 * Each part that may be absent is tested first, so a half-built scene gives a shorter report.
 */
#include "scenes/ShipModeSummary.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/CommonGlobals.h"
#include "flight/WarpPinExtra.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Device.h"
#include "platform/engine/Find.h"
#include "platform/space/Light.h"
#include "platform/text/NumberFormat.h"
#include "scenes/SceneShared.h"
#include "sector/Scene3Globals.h"

namespace scenes {

namespace {

using Orvenna::SectorScene::WarpPinExtra;

constexpr double kMetresPerKm = 1000.0;

std::string Kilometres(const engine::Vector3d& metres) {
    return "(" + Number(metres.x / kMetresPerKm) + ", " + Number(metres.y / kMetresPerKm) + ", " +
           Number(metres.z / kMetresPerKm) + ") km";
}

// A copy's name without the engine's copy mark.
std::string WithoutCopyMark(const std::string& name) {
    static constexpr std::string_view kCopyMark = "(Clone)";
    // The length test has to come first: the sizes are unsigned, so for a shorter name the
    // subtraction would wrap and compare would throw. One mark is cut, and only at the end:
    // "Moon(Clone)" gives "Moon", "Moon(Clone)(Clone)" gives "Moon(Clone)".
    if (name.size() >= kCopyMark.size() &&
        name.compare(name.size() - kCopyMark.size(), kCopyMark.size(), kCopyMark) == 0) {
        return name.substr(0, name.size() - kCopyMark.size());
    }
    return name;
}

std::string OrientationName(engine::ScreenOrientation orientation) {
    static constexpr std::array<std::pair<engine::ScreenOrientation, const char*>, 5> kNames = {{
        {engine::ScreenOrientation::Portrait, "portrait"},
        {engine::ScreenOrientation::PortraitUpsideDown, "portrait upside down"},
        {engine::ScreenOrientation::LandscapeLeft, "landscape left"},
        {engine::ScreenOrientation::LandscapeRight, "landscape right"},
        {engine::ScreenOrientation::AutoRotation, "automatic rotation"},
    }};
    for (const auto& [value, name] : kNames) {
        if (value == orientation) {
            return name;
        }
    }
    // Reached by an orientation value that the table does not list.
    return "unknown";
}

std::string ShipLine(const WarpPinExtra& pin) {
    const space::FloatingRigidbody* ship = pin.SpaceShip.get();
    if (ship == nullptr || !pin.RocketShip) {
        return "Ship: none in this scene\n";
    }
    // Taken between the two floating positions, whereas the distance to the visited body below
    // compares transform positions.
    const engine::Vector3d offset =
        space::FloatingPosition::Vector(pin.RocketShip->position, ship->position);
    std::string out = "Ship: " + Kilometres(offset) + " from the root of the system's bodies";
    if (const engine::GameObject* visited = Scene3Globals::go.get()) {
        const engine::Vector3d apart = engine::Vector3d(ship->transform()->position()) -
                                       engine::Vector3d(visited->transform()->position());
        out += ", " + Number(apart.magnitude() / kMetresPerKm) + " km from the visited body";
    }
    out += '\n';
    const engine::Vector3 forward = ship->transform()->forward();
    out += "Ship looks along: (" + Number(forward.x) + ", " + Number(forward.y) + ", " +
           Number(forward.z) + ")\n";
    // The x component stands for the whole scale here and in BodyLine, so a model scaled unevenly
    // would show only its x.
    if (const engine::GameObject* model = CommonGlobals::CurrentSpaceShip.get()) {
        out += "Ship model: " + WithoutCopyMark(model->name) + ", scale " +
               Number(model->transform()->localScale.x) + "\n";
    }
    return out;
}

std::string BodyLine(const WarpPinExtra& pin, engine::Transform& body) {
    std::string out =
        "  " + WithoutCopyMark(body.gameObject()->name) + ": scale " + Number(body.localScale.x);
    // The first child is taken as the body's visual; a body without children gets only its own
    // scale.
    if (body.childCount() > 0) {
        const engine::GameObject* visual = body.GetChild(0)->gameObject();
        out += ", " + WithoutCopyMark(visual->name) + " scale " +
               Number(visual->transform()->localScale.x);
        // The raw name is compared, copy mark included, although the printed one has it stripped.
        // The loop does not stop at a match, so a name recorded twice adds two notes.
        for (const auto& [name, scale] : pin.actualMoonSizes) {
            if (name == visual->name) {
                out += " (" + Number(scale) + " before ship mode)";
            }
        }
    }
    // Only a light on the body object itself counts, not one on its visual. The range is told in
    // metres, unlike the kilometres of the ship's line.
    if (const auto* light = body.gameObject()->GetComponent<space::Light>()) {
        out += ", light " + Number(light->intensity) + " reaching " + Number(light->range) + " m";
    }
    // This is the body's own flag; a body hidden only through an inactive parent is not marked.
    if (!body.gameObject()->activeSelf()) {
        out += " (hidden)";
    }
    return out + '\n';
}

}  // namespace

std::string ShipModeSummary() {
    const WarpPinExtra* pin = engine::FindFirstObjectByType<WarpPinExtra>();
    if (pin == nullptr) {
        return "";
    }
    std::string out = std::string("Ship mode: ") + (pin->isShipModeOn ? "on" : "off") + '\n';
    out += "Screen: " + OrientationName(engine::Screen::orientation) + '\n';
    out += "Terrestrial scale: " + Number(HalcyraGlobals::TerrestrialScale) +
           "; parent size: " + Number(HalcyraGlobals::ParentSize) + '\n';
    out += ShipLine(*pin);
    if (pin->RocketShip) {
        out += "Bodies:\n";
        // Direct children are listed without a filter, so whatever is parented to the root gets a
        // line. A root without children leaves the heading alone.
        for (engine::Transform* body : pin->RocketShip->transform()->children()) {
            out += BodyLine(*pin, *body);
        }
    }
    return out;
}

}  // namespace scenes
