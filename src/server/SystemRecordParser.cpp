#include "server/SystemRecordParser.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <variant>

#include "core/CommonGlobals.h"
#include "server/JsonReadError.h"
#include "server/LocalJson.h"

namespace {

using json::JsonNode;
using localjson::LookInto;
using localjson::RequireContainer;
using Variant = SystemRecordParser::Variant;

// One key of a group and the member it fills; an absent key leaves the member as it is.
// With a fallback, that key stands in only when the first one is absent.
template <class Record>
struct FieldKey {
    const char* key;
    std::variant<NullableString Record::*, float Record::*, int Record::*, bool Record::*> member;
    const char* fallback = nullptr;
};

void Read(const JsonNode& value, NullableString& field) {
    field = value.AsString();
}
void Read(const JsonNode& value, float& field) {
    field = value.AsFloat();
}
void Read(const JsonNode& value, int& field) {
    field = value.AsInt();
}
void Read(const JsonNode& value, bool& field) {
    field = value.AsBool();
}

// Reads the keys in table order.
template <class Record, std::size_t N>
void ApplyKeys(const JsonNode& node, const FieldKey<Record> (&keys)[N], Record& record) {
    for (const FieldKey<Record>& entry : keys) {
        const char* key = entry.key;
        if (!node.HasKey(key)) {
            if (entry.fallback == nullptr || !node.HasKey(entry.fallback)) {
                continue;
            }
            key = entry.fallback;
        }
        const JsonNode value = node[key];
        std::visit([&](auto member) { Read(value, record.*member); }, entry.member);
    }
}

// Text that counts only when it says something.
void ReadNonEmptyText(const JsonNode& node, const char* key, NullableString& field) {
    if (!node.HasKey(key)) {
        return;
    }
    std::string text = node[key].AsString();
    if (!text.empty()) {
        field = std::move(text);
    }
}

std::vector<std::string> ServerPeculiarities(const JsonNode& component) {
    // The list sits under "Photometry", read without a presence test, so a "Photometry"
    // that is a plain value (or null) cannot be looked into.
    const JsonNode photometry = LookInto(component, "Photometry");
    std::vector<std::string> codes;
    for (const JsonNode& element : photometry["SpectralPeculiarities"].Elements()) {
        RequireContainer(element, "an element of \"SpectralPeculiarities\"");
        codes.push_back(element["Code"].AsString());
    }
    return codes;
}

std::vector<std::string> LocalPeculiarities(const JsonNode& component) {
    std::vector<std::string> codes;
    for (const JsonNode& element : component["SpectralPeculiarities"].Elements()) {
        codes.push_back(element.AsString());
    }
    return codes;
}

// A new component as it stands before any key is applied: the values a catalogue lacks.
ComponentPtr BlankComponent() {
    auto component = std::make_shared<SystemComponent>();
    component->BASE1 = "";
    component->PERIOD_DAYS = 100;
    component->RADIUS_EARTH = 1.0f;
    component->MASS_EARTH = 1.0f;
    component->RADIUS_SOL = 1.0f;
    component->RADIUS_KM = 1.0f;
    component->MASS_SOL = 1.0f;
    component->RADIUS_JUPITER = 1.0f;
    component->MASS_JUPITER = 1.0f;
    component->CHILDREN = std::nullopt;
    component->MOONCHILDREN = std::nullopt;
    return component;
}

using ComponentKey = FieldKey<SystemComponent>;

// The keys read on the component itself.
constexpr ComponentKey kClassKeys[] = {
    {"PairType", &SystemComponent::PAIRTYPE},
    {"Main", &SystemComponent::MAIN},
    {"Status", &SystemComponent::STATUS},
    {"PlanetType", &SystemComponent::PLANETTYPE},
    {"GiantType", &SystemComponent::PLANETSUBTYPE, "TerrestrialType"},
    {"ZoneClass", &SystemComponent::ZONECLASS},
    {"MassClass", &SystemComponent::MASSCLASS},
    {"CompositionClass", &SystemComponent::COMPCLASS},
    {"AtmosphereClass", &SystemComponent::ATMOCLASS},
    {"HabitableClass", &SystemComponent::HABCLASS},
    {"Albedo", &SystemComponent::ALBEDO},
    {"Color", &SystemComponent::COLOR},
    {"RingSize", &SystemComponent::RINGSIZE},
    {"WaterEmission", &SystemComponent::WATER_EMISSION},
    {"Retrograde", &SystemComponent::RETROGRADE},
    {"Tail", &SystemComponent::TAIL},
    {"TidalLock", &SystemComponent::TIDALLOCK},
    {"Pulse", &SystemComponent::PULSE},
    {"Discovered", &SystemComponent::DISCOVERED_YEAR},
    {"DiscoveryMethod", &SystemComponent::DISC_METHOD},
    {"Facility", &SystemComponent::FACILITY},
};

// "OrbitalMechanics".
constexpr ComponentKey kOrbitKeys[] = {
    {"SMAxis_au", &SystemComponent::SMAXIS_AU},
    {"SMAxis_km", &SystemComponent::SMAXIS_KM},
    {"SMAxisMin_AU", &SystemComponent::SMAXISMIN_AU},
    {"SMAxisMax_AU", &SystemComponent::SMAXISMAX_AU},
    {"SMAxisAvg", &SystemComponent::SMAXISAVG_AU},
    {"Period_days", &SystemComponent::PERIOD_DAYS},
    {"Eccentricity", &SystemComponent::ECCENTRICITY},
    {"Inclination_deg", &SystemComponent::INCLINATION_DEG},
    {"Node_deg", &SystemComponent::NODE_DEG},
    {"InclinationMin_deg", &SystemComponent::INCLINATIONMIN_DEG},
    {"InclinationMax_deg", &SystemComponent::INCLINATIONMAX_DEG},
    {"Retrograde", &SystemComponent::ORBIT_RETROGRADE},
};

// "Astrometry": the sexagesimal position, sent by the data server only, then the rest.
constexpr ComponentKey kServerAstrometryKeys[] = {
    {"RAJ2000_h", &SystemComponent::RAJ2000_h}, {"RAJ2000_m", &SystemComponent::RAJ2000_m},
    {"RAJ2000_s", &SystemComponent::RAJ2000_s}, {"DEJ2000_d", &SystemComponent::DEJ2000_d},
    {"DEJ2000_m", &SystemComponent::DEJ2000_m}, {"DEJ2000_s", &SystemComponent::DEJ2000_s},
};

constexpr ComponentKey kAstrometryKeys[] = {
    {"Parallax", &SystemComponent::PARALLAX},
    {"BarycentricPeriod_s", &SystemComponent::BARYCENTRICPER_S},
    {"BarycentricRotation_hz", &SystemComponent::BARYCENTRICROT_HZ},
};

// "PhysicalQuantities". DENSITY holds grams per cubic centimetre: the relative value stands
// in only when the absolute one is missing.
constexpr ComponentKey kPhysicsKeys[] = {
    {"Radius_sol", &SystemComponent::RADIUS_SOL},
    {"Radius_km", &SystemComponent::RADIUS_KM},
    {"Mass_sol", &SystemComponent::MASS_SOL},
    {"Radius_jup", &SystemComponent::RADIUS_JUPITER},
    {"Mass_jup", &SystemComponent::MASS_JUPITER},
    {"Age", &SystemComponent::AGE},
    {"Mass_earth", &SystemComponent::MASS_EARTH},
    {"Radius_earth", &SystemComponent::RADIUS_EARTH},
    {"Density_gcm3", &SystemComponent::DENSITY, "Density_earth"},
    {"Volume_earth", &SystemComponent::VOLUME},
    {"Gravity_earth", &SystemComponent::GRAVITY},
    {"MagneticFieldStrength_gauss", &SystemComponent::MAGNETICSTR_GAUSS},
    {"Circumference_km", &SystemComponent::CIRC_KM},
    {"Circumference_AU", &SystemComponent::CIRC_AU},
    {"Oblateness", &SystemComponent::OBLATENESS},
    {"AxialTilt", &SystemComponent::AXIALTILT},
};

// "Temperature".
constexpr ComponentKey kTemperatureKeys[] = {
    {"TemperatureMin_K", &SystemComponent::TEMPERATURE_MIN},
    {"TemperatureMax_K", &SystemComponent::TEMPERATURE_MAX},
    {"EstimatedTemperature_K", &SystemComponent::EST_TEMPERATURE},
    {"BlackbodyTemperature_KeV", &SystemComponent::BLACKBODYTEMP_KEV},
};

// "Photometry".
constexpr ComponentKey kPhotometryKeys[] = {
    {"Base1", &SystemComponent::BASE1},
    {"Base1SpecMin", &SystemComponent::BASE1SPECMIN},
    {"Base1SpecSep", &SystemComponent::BASE1SPECSEP},
    {"Base1SpecMax", &SystemComponent::BASE1SPECMAX},
    {"BaseSep", &SystemComponent::BASESEP},
    {"Base2", &SystemComponent::BASE2},
    {"Base2SpecMin", &SystemComponent::BASE2SPECMIN},
    {"Base2SpecSep", &SystemComponent::BASE2SPECSEP},
    {"Base2SpecMax", &SystemComponent::BASE2SPECMAX},
    {"YerkesMin", &SystemComponent::YERKESMIN},
    {"YerkesSep", &SystemComponent::YERKESSEP},
    {"YerkesMax", &SystemComponent::YERKESMAX},
    {"Luminosity_sol", &SystemComponent::LUMINOSITY_SOL},
    {"Luminosity_erg/s", &SystemComponent::LUMINOSITY_ERG},
    {"Redshift", &SystemComponent::REDSHIFT},
};

ComponentPtr ParseComponent(const JsonNode& node, Variant variant) {
    RequireContainer(node, "a component");
    ComponentPtr component = BlankComponent();
    SystemComponent& c = *component;
    c.NAME = node["Name"].AsString();
    c.TYPE = node["Type"].AsString();
    c.CATALOGS = SystemRecordParser::Catalogs(node["Catalogs"]);
    c.SPECTRALPECULIARITIES =
        variant == Variant::Server ? ServerPeculiarities(node) : LocalPeculiarities(node);
    ApplyKeys(node, kClassKeys, c);
    ApplyKeys(node["OrbitalMechanics"], kOrbitKeys, c);
    const JsonNode astrometry = node["Astrometry"];
    if (variant == Variant::Server) {
        ApplyKeys(astrometry, kServerAstrometryKeys, c);
    }
    ApplyKeys(astrometry, kAstrometryKeys, c);
    ApplyKeys(node["PhysicalQuantities"], kPhysicsKeys, c);
    ApplyKeys(node["Temperature"], kTemperatureKeys, c);
    ApplyKeys(node["Photometry"], kPhotometryKeys, c);
    if (node.HasKey("Children")) {
        c.CHILDREN = SystemRecordParser::Components(node["Children"], variant);
    }
    if (node.HasKey("SatelliteChildren")) {
        c.MOONCHILDREN = SystemRecordParser::Components(node["SatelliteChildren"], variant);
    }
    return component;
}

// A system's own "OrbitalMechanics".
constexpr FieldKey<ObjectInfo> kSystemOrbitKeys[] = {
    {"SMAxis_au", &ObjectInfo::SMAXIS_AU},
    {"Period_days", &ObjectInfo::PERIOD_DAYS},
    {"Eccentricity", &ObjectInfo::ECCENTRICITY},
    {"Inclination_deg", &ObjectInfo::INCLINATION_DEG},
};

constexpr FieldKey<ObjectInfo> kAngleKeys[] = {
    {"RAJ2000_deg", &ObjectInfo::RAJ2000_deg},
    {"DEJ2000_deg", &ObjectInfo::DEJ2000_deg},
};

// Returns whether both angles are there, which is when a position can be computed.
bool ApplyAngles(const JsonNode& astrometry, Variant variant, ObjectInfo& info) {
    const bool both = astrometry.HasKey("RAJ2000_deg") && astrometry.HasKey("DEJ2000_deg");
    if (variant == Variant::Server && !both) {
        return false;
    }
    ApplyKeys(astrometry, kAngleKeys, info);
    return both;
}

}  // namespace

save::OrderedMap<std::string, int> SystemRecordParser::SpectralCounts(const JsonNode& types) {
    save::OrderedMap<std::string, int> counts;
    for (const char* code : SpectralCodes) {
        if (types.HasKey(code)) {
            counts.Set(code, types[code].AsInt());
        }
    }
    return counts;
}

save::OrderedMap<std::string, int> SystemRecordParser::SummaryCounts(const JsonNode& summary,
                                                                     SummaryPlace place,
                                                                     Variant variant) {
    save::OrderedMap<std::string, int> counts;
    for (const SummaryKind* kind : SummaryKindsIn(place)) {
        if (variant == Variant::Local && !kind->inLocalRecords) {
            continue;
        }
        if (summary.HasKey(kind->replyKey)) {
            counts.Set(kind->summaryKey, summary[kind->replyKey].AsInt());
        }
    }
    return counts;
}

json::JsonNode SystemRecordParser::ParseDocument(std::string_view text) {
    json::JsonParseResult parsed = JsonNode::Parse(text);
    if (!parsed.Ok()) {
        throw JsonReadError(parsed.error, parsed.message);
    }
    return parsed.root;
}

std::vector<ObjectInfo> SystemRecordParser::Systems(const json::JsonNode& array, Variant variant) {
    std::vector<ObjectInfo> systems;
    for (const JsonNode& element : localjson::RequireArray(array, "the systems").Elements()) {
        systems.push_back(System(element, variant));
    }
    return systems;
}

ObjectInfo SystemRecordParser::System(const json::JsonNode& node, Variant variant) {
    RequireContainer(node, "a system");
    ObjectInfo info;
    info.COMPONENT = Components(node["SystemComponents"], variant);
    if (node.HasKey("SystemSummary")) {
        info.SYSTEMSUMMARY = SystemRecordParser::SummaryCounts(node["SystemSummary"],
                                                               &SummaryKind::recordPlace, variant);
    }
    if (node.HasKey("SpTypes")) {
        info.SPTYPES = SystemRecordParser::SpectralCounts(node["SpTypes"]);
    }
    info.NAME = node["SystemName"].AsString();
    info.SYSTEMTYPE = node["SystemType"].AsString();
    info.AGNTYPE = node["AGNType"].AsString();
    info.DISTANCE_PC = node["Distance_pc"].AsFloat();
    info.CATALOGS = std::nullopt;
    if (variant == Variant::Server) {
        info.SECTORX = node["SECX"].AsInt();
        info.SECTORY = node["SECY"].AsInt();
        info.SECTORZ = node["SECZ"].AsInt();
        ReadNonEmptyText(node, "ExtendedConstellation", info.CONSTELLATION);
    }
    ReadNonEmptyText(node, "PairType", info.PAIRTYPE);
    ApplyKeys(node["OrbitalMechanics"], kSystemOrbitKeys, info);
    if (ApplyAngles(node["SystemAstrometry"], variant, info)) {
        SetPosition(info);
        if (variant == Variant::Local) {
            SetSectorFromPosition(info);
        }
    } else if (variant == Variant::Local && info.NAME == "The Solar System") {
        info.X = info.Y = info.Z = 0;
        info.SECTORX = info.SECTORY = info.SECTORZ = 0;
    }
    return info;
}

std::vector<CatalogInfo> SystemRecordParser::Catalogs(const json::JsonNode& array) {
    std::vector<CatalogInfo> catalogs;
    for (const JsonNode& element : array.Elements()) {
        RequireContainer(element, "an element of \"Catalogs\"");
        catalogs.emplace_back(element["Code"].AsString(), element["Designation"].AsString());
    }
    return catalogs;
}

std::vector<ComponentPtr> SystemRecordParser::Components(const json::JsonNode& array,
                                                         Variant variant) {
    std::vector<ComponentPtr> components;
    for (const JsonNode& element : array.Elements()) {
        components.push_back(ParseComponent(element, variant));
    }
    return components;
}

int SystemRecordParser::RoundHalfToEven(float value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // In double, where floor and the fraction of any float are exact.
    const double v = value;
    const double below = std::floor(v);
    const double fraction = v - below;
    double rounded = below;
    if (fraction > 0.5) {
        rounded = below + 1;
    } else if (fraction == 0.5) {
        rounded = std::fmod(below, 2.0) == 0 ? below : below + 1;
    }
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (rounded <= lowest) {
        return std::numeric_limits<int>::min();
    }
    if (rounded >= highest) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(rounded);
}

void SystemRecordParser::SetPosition(ObjectInfo& info) {
    const float d = info.DISTANCE_PC;
    const float ra = info.RAJ2000_deg * CommonGlobals::PI / 180.0f;
    const float dec = info.DEJ2000_deg * CommonGlobals::PI / 180.0f;
    info.X = d * std::cos(ra) * std::cos(dec);
    info.Y = d * std::sin(ra) * std::cos(dec);
    info.Z = d * std::sin(dec);
}

void SystemRecordParser::SetSectorFromPosition(ObjectInfo& info) {
    info.SECTORX = RoundHalfToEven(info.X / 10.0f);
    info.SECTORY = RoundHalfToEven(info.Y / 10.0f);
    info.SECTORZ = RoundHalfToEven(info.Z / 10.0f);
}
