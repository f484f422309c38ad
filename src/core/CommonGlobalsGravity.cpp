/*
 * Turns a gravity level into masses for the registered gravity sources. SetGravity stores the
 * level and the shared base mass but leaves the sources alone. SetMassForGravity then writes each
 * source's share, which MassForSource works out from the object's name and its own scale. The
 * level must therefore be set before the SetGravity signal is sent.
 */
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/space/GravitySource.h"
#include "platform/ui/Signals.h"

namespace {

// Mass of a plain source by gravity level 0 to 3.
constexpr std::array<std::int64_t, 4> kLevelMass{0, 100'000'000'000, 1'000'000'000'000,
                                                 10'000'000'000'000};

bool FirstChildIsPlasma(const space::GravitySource& source) {
    const engine::Transform* transform = source.transform();
    if (transform == nullptr || transform->childCount() == 0) {
        return false;
    }
    const engine::Transform* child = transform->GetChild(0);
    return child != nullptr && child->gameObject()->name.starts_with("plasma");
}

// The mass of a source at the current level by its object's name.
std::int64_t MassByName(const space::GravitySource& source) {
    // The name prefixes are tested before the plasma child, so they win when both apply. At level
    // 2 a "SystemTeardrop" gets 500 times 10^12.
    const std::string& name = source.gameObject()->name;
    if (name.starts_with("SystemTeardrop")) {
        return CommonGlobals::mass * 500;
    }
    if (name.starts_with("SystemBlackHole")) {
        return CommonGlobals::mass * 10000;
    }
    if (FirstChildIsPlasma(source)) {
        return CommonGlobals::mass * 100;
    }
    return CommonGlobals::mass;
}

}  // namespace

void CommonGlobals::SetGravity(int value) {
    gravity = value;
    // A negative level is stored, but the mass of the previous level stays in force.
    if (value < 0) {
        return;
    }
    if (value == 0 || value > 3) {
        gravity = 0;
        mass = 0;
        return;
    }
    mass = kLevelMass[static_cast<std::size_t>(value)];
}

std::int64_t CommonGlobals::MassForSource(const space::GravitySource& source) {
    const std::int64_t base = MassByName(source);
    // A body's own gravity survives every change of level.
    const double scale = source.massScale;
    // A scale that is zero, negative or not finite counts as no scale at all. A scale of 1 skips
    // the detour through double.
    if (!std::isfinite(scale) || scale <= 0.0 || scale == 1.0) {
        return base;
    }
    return std::llround(static_cast<double>(base) * scale);
}

void CommonGlobals::SetMassForGravity(bool toggle) {
    for (const engine::Ref<space::GravitySource>& entry : GravitySources) {
        space::GravitySource* source = entry.get();
        if (source == nullptr) {
            continue;
        }
        if (toggle) {
            source->mass = static_cast<float>(MassForSource(*source));
        } else {
            // Flips each source separately and leaves its mass unchanged, so sources in different
            // states stay different.
            source->SetEnabled(!source->isActiveAndEnabled());
        }
    }
}

void CommonGlobals::BindGravitySignals() {
    ui::Signals::Bind(this, appsignals::SetGravity,
                      [](const std::string&) { SetMassForGravity(true); });
    ui::Signals::Bind(this, appsignals::ToggleGravity,
                      [](const std::string&) { SetMassForGravity(false); });
}
