/*
 * Turns one star system's record into an indented text listing and offers the lookups that go with
 * it. SystemSummary writes the heading lines, then AppendBodies and AppendBody call each other
 * down the tree of components, children and moons. For each body, AppendSize picks units by type
 * and AppendOrbit adds the axis and period. Values the records use as placeholders are left out
 * instead of being printed as measurements.
 */
#include "scenes/SystemSummary.h"

#include <initializer_list>
#include <string_view>

#include "platform/text/NumberFormat.h"

namespace scenes {

namespace {

// A null string and an empty one both read as "Unknown".
std::string OrUnknown(const NullableString& value) {
    return value && !value->empty() ? *value : std::string("Unknown");
}

// Appends ", label value unit" unless the value is 0, which the records use for none.
void AppendValue(std::string& line, std::string_view label, float value, std::string_view unit) {
    if (value == 0.0f) {
        return;
    }
    line.append(", ").append(label).append(" ").append(text::Format(value));
    line.append(" ").append(unit);
}

// A catalogue record marks an unknown mass or radius with 1 and an unknown period with 100;
// the bodies whose true value is 1 are known by name.
constexpr float kMissingSize = 1.0f;
constexpr float kMissingPeriod = 100.0f;

// trueOne names the body whose value may truly be 1; null when none may.
bool Known(float value, const NullableString& name, const char* trueOne) {
    if (value == 0.0f) {
        return false;
    }
    // Any value but 1 counts as measured here, so 0.5 and 2 pass. A 1 passes only for the named
    // body: with trueOne "Earth", a mass of 1 is told for "Earth" and dropped for any other name.
    if (value != kMissingSize) {
        return true;
    }
    return trueOne != nullptr && name == trueOne;
}

// The type decides which units a body is told in.
enum class Scale { Stellar, Planetary, None };

Scale ScaleOf(const NullableString& type) {
    if (!type) {
        return Scale::None;
    }
    const std::string& name = *type;
    if (name == "Planet" || name == "Dwarf planet" || name == "Natural") {
        return Scale::Planetary;
    }
    // Types not named in either test fall through to stellar units, an empty string included; only
    // a null type gives None. A new kind of body that is not a star has to be added to one of the
    // two lists.
    if (name == "Asteroid field" || name == "Debris disk" || name == "Mass Center") {
        return Scale::None;
    }
    return Scale::Stellar;
}

// One quantity told in the first unit the record knows it in, as the information panel does.
struct Reading {
    float value;
    const char* trueOne;
    std::string_view unit;
};

void AppendFirstKnown(std::string& line, std::string_view label, const NullableString& name,
                      std::initializer_list<Reading> readings) {
    // The order of the readings is the order of preference. A planet other than Earth with
    // MASS_EARTH 1 and MASS_JUPITER 0.5 fails the first test and is told as 0.5 in Jupiter masses.
    // If no reading is known, nothing is added.
    for (const Reading& r : readings) {
        if (Known(r.value, name, r.trueOne)) {
            AppendValue(line, label, r.value, r.unit);
            return;
        }
    }
}

void AppendSize(std::string& line, const SystemComponent& body) {
    const NullableString& name = body.NAME;
    switch (ScaleOf(body.TYPE)) {
        case Scale::Stellar:
            AppendFirstKnown(line, "mass", name,
                             {{body.MASS_SOL, "Sun", "Solar masses"},
                              {body.MASS_JUPITER, nullptr, "Jupiter masses"}});
            AppendFirstKnown(line, "radius", name,
                             {{body.RADIUS_SOL, "Sun", "Solar radii"},
                              {body.RADIUS_JUPITER, nullptr, "Jupiter radii"},
                              {body.RADIUS_KM, nullptr, "km"}});
            return;
        case Scale::Planetary:
            AppendFirstKnown(line, "mass", name,
                             {{body.MASS_EARTH, "Earth", "Earth masses"},
                              {body.MASS_JUPITER, "Jupiter", "Jupiter masses"}});
            AppendFirstKnown(line, "radius", name,
                             {{body.RADIUS_EARTH, "Earth", "Earth radii"},
                              {body.RADIUS_JUPITER, "Jupiter", "Jupiter radii"},
                              {body.RADIUS_KM, nullptr, "km"}});
            return;
        case Scale::None:
            return;
    }
}

void AppendOrbit(std::string& line, const SystemComponent& body) {
    // The astronomical unit is preferred and kilometres are the fallback. Only 0 means unknown
    // here, so an axis of exactly 1 au is printed, unlike a mass of 1.
    if (body.SMAXIS_AU != 0.0f) {
        AppendValue(line, "semi-major axis", body.SMAXIS_AU, "au");
    } else if (body.SMAXIS_KM != 0.0f) {
        AppendValue(line, "semi-major axis", body.SMAXIS_KM, "km");
    }
    if (PeriodIsKnown(body)) {
        AppendValue(line, "period", body.PERIOD_DAYS, "days");
    }
}

// Declared ahead because AppendBody and AppendBodies call each other.
void AppendBodies(std::string& out, const NullableList<ComponentPtr>& bodies, int depth);

void AppendBody(std::string& out, const SystemComponent& body, int depth) {
    // Two spaces per level: depth 1 indents by two, a moon of that body by four.
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line.append(OrUnknown(body.NAME)).append(" (").append(OrUnknown(body.TYPE)).append(")");
    AppendSize(line, body);
    AppendOrbit(line, body);
    out.append(line).append("\n");
    // The body's own line is already written, so parents precede their descendants. Children come
    // before moons, both one level deeper.
    AppendBodies(out, body.CHILDREN, depth + 1);
    AppendBodies(out, body.MOONCHILDREN, depth + 1);
}

// The recursion ends at an absent or empty list, so the records must form a tree in which no body
// leads back to itself. Null entries are skipped.
void AppendBodies(std::string& out, const NullableList<ComponentPtr>& bodies, int depth) {
    if (!bodies) {
        return;
    }
    for (const ComponentPtr& body : *bodies) {
        if (body) {
            AppendBody(out, *body, depth);
        }
    }
}

}  // namespace

// The comparison is exact: 99.5 days is known, 100 is not, even for a body whose period truly is
// 100.
bool PeriodIsKnown(const SystemComponent& body) {
    return body.PERIOD_DAYS != 0.0f && body.PERIOD_DAYS != kMissingPeriod;
}

// Returns the first exact, case-sensitive match, or null. The pointer refers into the given
// vector, so it holds only while that vector lives and is not resized. Systems with a null name
// never match.
const ObjectInfo* FindSystem(const std::vector<ObjectInfo>& systems, const std::string& name) {
    for (const ObjectInfo& system : systems) {
        if (system.NAME && *system.NAME == name) {
            return &system;
        }
    }
    return nullptr;
}

std::string SystemSummary(const ObjectInfo& system) {
    // TYPE is used only when SYSTEMTYPE is null; an empty SYSTEMTYPE still wins and prints as
    // "Unknown".
    const NullableString& type = system.SYSTEMTYPE ? system.SYSTEMTYPE : system.TYPE;
    std::string out = OrUnknown(system.NAME) + "\n";
    out += "Type: " + OrUnknown(type) + "\n";
    out += "Distance: " + text::Format(system.DISTANCE_PC) + " pc\n";
    out += "Sector: " + text::Format(system.SECTORX) + ", " + text::Format(system.SECTORY) + ", " +
           text::Format(system.SECTORZ) + "\n";
    out += "Components:\n";
    AppendBodies(out, system.COMPONENT, 1);
    return out;
}

}  // namespace scenes
