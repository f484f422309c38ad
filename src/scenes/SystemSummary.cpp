#include "scenes/SystemSummary.h"

#include <string_view>

#include "platform/text/NumberFormat.h"

namespace scenes {

namespace {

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

// The parsers give absent sizes the value 1, so the type decides which units a body is told in.
enum class Scale { Stellar, Planetary, None };

Scale ScaleOf(const NullableString& type) {
    if (!type) {
        return Scale::None;
    }
    const std::string& name = *type;
    if (name == "Planet" || name == "Dwarf planet" || name == "Natural") {
        return Scale::Planetary;
    }
    if (name == "Asteroid field" || name == "Debris disk" || name == "Mass Center") {
        return Scale::None;
    }
    return Scale::Stellar;
}

void AppendSize(std::string& line, const SystemComponent& body) {
    switch (ScaleOf(body.TYPE)) {
        case Scale::Stellar:
            AppendValue(line, "mass", body.MASS_SOL, "Solar masses");
            AppendValue(line, "radius", body.RADIUS_SOL, "Solar radii");
            return;
        case Scale::Planetary:
            AppendValue(line, "mass", body.MASS_EARTH, "Earth masses");
            AppendValue(line, "radius", body.RADIUS_EARTH, "Earth radii");
            return;
        case Scale::None:
            return;
    }
}

// The period defaults to 100 days as well: it is told only for a body with a known orbit.
void AppendOrbit(std::string& line, const SystemComponent& body) {
    if (body.SMAXIS_AU != 0.0f) {
        AppendValue(line, "semi-major axis", body.SMAXIS_AU, "au");
    } else if (body.SMAXIS_KM != 0.0f) {
        AppendValue(line, "semi-major axis", body.SMAXIS_KM, "km");
    } else {
        return;
    }
    AppendValue(line, "period", body.PERIOD_DAYS, "days");
}

void AppendBodies(std::string& out, const NullableList<ComponentPtr>& bodies, int depth);

void AppendBody(std::string& out, const SystemComponent& body, int depth) {
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line.append(OrUnknown(body.NAME)).append(" (").append(OrUnknown(body.TYPE)).append(")");
    AppendSize(line, body);
    AppendOrbit(line, body);
    out.append(line).append("\n");
    AppendBodies(out, body.CHILDREN, depth + 1);
    AppendBodies(out, body.MOONCHILDREN, depth + 1);
}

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

const ObjectInfo* FindSystem(const std::vector<ObjectInfo>& systems, const std::string& name) {
    for (const ObjectInfo& system : systems) {
        if (system.NAME && *system.NAME == name) {
            return &system;
        }
    }
    return nullptr;
}

std::string SystemSummary(const ObjectInfo& system) {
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
