#include "server/SystemRecordParser.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "core/CommonGlobals.h"
#include "server/JsonReadError.h"

namespace {

using json::JsonKind;
using json::JsonNode;
using Variant = SystemRecordParser::Variant;

// The reader can only step into objects and arrays; anything else ends the parse.
void RequireContainer(const JsonNode& node, const std::string& what) {
    const JsonKind kind = node.Kind();
    if (kind == JsonKind::Object || kind == JsonKind::Array) {
        return;
    }
    if (kind == JsonKind::Absent) {
        throw JsonReadError(json::JsonError::MissingNode, what + " is missing");
    }
    throw JsonReadError(json::JsonError::UnsupportedOperation,
                        what + " is not a JSON object or array");
}

void ReadText(const JsonNode& node, const char* key, NullableString& field) {
    if (node.HasKey(key)) {
        field = node[key].AsString();
    }
}

void ReadNumber(const JsonNode& node, const char* key, float& field) {
    if (node.HasKey(key)) {
        field = node[key].AsFloat();
    }
}

void ReadInteger(const JsonNode& node, const char* key, int& field) {
    if (node.HasKey(key)) {
        field = node[key].AsInt();
    }
}

void ReadFlag(const JsonNode& node, const char* key, bool& field) {
    if (node.HasKey(key)) {
        field = node[key].AsBool();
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

std::vector<CatalogInfo> Catalogs(const JsonNode& array) {
    std::vector<CatalogInfo> catalogs;
    for (const JsonNode& element : array.Elements()) {
        RequireContainer(element, "an element of \"Catalogs\"");
        catalogs.emplace_back(element["Code"].AsString(), element["Designation"].AsString());
    }
    return catalogs;
}

std::vector<std::string> ServerPeculiarities(const JsonNode& component) {
    // The list sits under "Photometry", read without a presence test, so a "Photometry"
    // that is a plain value (or null) cannot be looked into.
    const JsonNode photometry = component["Photometry"];
    if (photometry.Exists()) {
        RequireContainer(photometry, "\"Photometry\"");
    }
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

void ApplyClasses(const JsonNode& node, SystemComponent& c) {
    ReadText(node, "PairType", c.PAIRTYPE);
    ReadFlag(node, "Main", c.MAIN);
    ReadText(node, "Status", c.STATUS);
    ReadText(node, "PlanetType", c.PLANETTYPE);
    if (node.HasKey("GiantType")) {
        ReadText(node, "GiantType", c.PLANETSUBTYPE);
    } else {
        ReadText(node, "TerrestrialType", c.PLANETSUBTYPE);
    }
    ReadText(node, "ZoneClass", c.ZONECLASS);
    ReadText(node, "MassClass", c.MASSCLASS);
    ReadText(node, "CompositionClass", c.COMPCLASS);
    ReadText(node, "AtmosphereClass", c.ATMOCLASS);
    ReadText(node, "HabitableClass", c.HABCLASS);
    ReadText(node, "Albedo", c.ALBEDO);
    ReadText(node, "Color", c.COLOR);
    ReadNumber(node, "RingSize", c.RINGSIZE);
    ReadNumber(node, "WaterEmission", c.WATER_EMISSION);
    ReadFlag(node, "Retrograde", c.RETROGRADE);
    ReadFlag(node, "Tail", c.TAIL);
    ReadFlag(node, "TidalLock", c.TIDALLOCK);
    ReadText(node, "Pulse", c.PULSE);
    ReadInteger(node, "Discovered", c.DISCOVERED_YEAR);
    ReadText(node, "DiscoveryMethod", c.DISC_METHOD);
    ReadText(node, "Facility", c.FACILITY);
}

void ApplyOrbit(const JsonNode& orbit, SystemComponent& c) {
    ReadNumber(orbit, "SMAxis_au", c.SMAXIS_AU);
    ReadNumber(orbit, "SMAxis_km", c.SMAXIS_KM);
    ReadNumber(orbit, "SMAxisMin_AU", c.SMAXISMIN_AU);
    ReadNumber(orbit, "SMAxisMax_AU", c.SMAXISMAX_AU);
    ReadNumber(orbit, "SMAxisAvg", c.SMAXISAVG_AU);
    ReadNumber(orbit, "Period_days", c.PERIOD_DAYS);
    ReadNumber(orbit, "Eccentricity", c.ECCENTRICITY);
    ReadNumber(orbit, "Inclination_deg", c.INCLINATION_DEG);
    ReadNumber(orbit, "Node_deg", c.NODE_DEG);
    ReadNumber(orbit, "InclinationMin_deg", c.INCLINATIONMIN_DEG);
    ReadNumber(orbit, "InclinationMax_deg", c.INCLINATIONMAX_DEG);
    ReadFlag(orbit, "Retrograde", c.ORBIT_RETROGRADE);
}

void ApplyAstrometry(const JsonNode& astrometry, Variant variant, SystemComponent& c) {
    if (variant == Variant::Server) {
        ReadInteger(astrometry, "RAJ2000_h", c.RAJ2000_h);
        ReadInteger(astrometry, "RAJ2000_m", c.RAJ2000_m);
        ReadNumber(astrometry, "RAJ2000_s", c.RAJ2000_s);
        ReadInteger(astrometry, "DEJ2000_d", c.DEJ2000_d);
        ReadInteger(astrometry, "DEJ2000_m", c.DEJ2000_m);
        ReadNumber(astrometry, "DEJ2000_s", c.DEJ2000_s);
    }
    ReadNumber(astrometry, "Parallax", c.PARALLAX);
    ReadNumber(astrometry, "BarycentricPeriod_s", c.BARYCENTRICPER_S);
    ReadNumber(astrometry, "BarycentricRotation_hz", c.BARYCENTRICROT_HZ);
}

void ApplyPhysics(const JsonNode& physics, SystemComponent& c) {
    ReadNumber(physics, "Radius_sol", c.RADIUS_SOL);
    ReadNumber(physics, "Radius_km", c.RADIUS_KM);
    ReadNumber(physics, "Mass_sol", c.MASS_SOL);
    ReadNumber(physics, "Radius_jup", c.RADIUS_JUPITER);
    ReadNumber(physics, "Mass_jup", c.MASS_JUPITER);
    ReadNumber(physics, "Age", c.AGE);
    ReadNumber(physics, "Mass_earth", c.MASS_EARTH);
    ReadNumber(physics, "Radius_earth", c.RADIUS_EARTH);
    // DENSITY holds grams per cubic centimetre: the relative value stands in only when the
    // absolute one is missing.
    if (physics.HasKey("Density_gcm3")) {
        ReadNumber(physics, "Density_gcm3", c.DENSITY);
    } else {
        ReadNumber(physics, "Density_earth", c.DENSITY);
    }
    ReadNumber(physics, "Volume_earth", c.VOLUME);
    ReadNumber(physics, "Gravity_earth", c.GRAVITY);
    ReadNumber(physics, "MagneticFieldStrength_gauss", c.MAGNETICSTR_GAUSS);
    ReadNumber(physics, "Circumference_km", c.CIRC_KM);
    ReadNumber(physics, "Circumference_AU", c.CIRC_AU);
    ReadNumber(physics, "Oblateness", c.OBLATENESS);
    ReadNumber(physics, "AxialTilt", c.AXIALTILT);
}

void ApplyTemperature(const JsonNode& temperature, SystemComponent& c) {
    ReadNumber(temperature, "TemperatureMin_K", c.TEMPERATURE_MIN);
    ReadNumber(temperature, "TemperatureMax_K", c.TEMPERATURE_MAX);
    ReadNumber(temperature, "EstimatedTemperature_K", c.EST_TEMPERATURE);
    ReadNumber(temperature, "BlackbodyTemperature_KeV", c.BLACKBODYTEMP_KEV);
}

void ApplyPhotometry(const JsonNode& photometry, SystemComponent& c) {
    ReadText(photometry, "Base1", c.BASE1);
    ReadText(photometry, "Base1SpecMin", c.BASE1SPECMIN);
    ReadText(photometry, "Base1SpecSep", c.BASE1SPECSEP);
    ReadText(photometry, "Base1SpecMax", c.BASE1SPECMAX);
    ReadText(photometry, "BaseSep", c.BASESEP);
    ReadText(photometry, "Base2", c.BASE2);
    ReadText(photometry, "Base2SpecMin", c.BASE2SPECMIN);
    ReadText(photometry, "Base2SpecSep", c.BASE2SPECSEP);
    ReadText(photometry, "Base2SpecMax", c.BASE2SPECMAX);
    ReadText(photometry, "YerkesMin", c.YERKESMIN);
    ReadText(photometry, "YerkesSep", c.YERKESSEP);
    ReadText(photometry, "YerkesMax", c.YERKESMAX);
    ReadNumber(photometry, "Luminosity_sol", c.LUMINOSITY_SOL);
    ReadNumber(photometry, "Luminosity_erg/s", c.LUMINOSITY_ERG);
    ReadNumber(photometry, "Redshift", c.REDSHIFT);
}

ComponentPtr ParseComponent(const JsonNode& node, Variant variant) {
    RequireContainer(node, "a component");
    ComponentPtr component = BlankComponent();
    SystemComponent& c = *component;
    c.NAME = node["Name"].AsString();
    c.TYPE = node["Type"].AsString();
    c.CATALOGS = Catalogs(node["Catalogs"]);
    c.SPECTRALPECULIARITIES =
        variant == Variant::Server ? ServerPeculiarities(node) : LocalPeculiarities(node);
    ApplyClasses(node, c);
    ApplyOrbit(node["OrbitalMechanics"], c);
    ApplyAstrometry(node["Astrometry"], variant, c);
    ApplyPhysics(node["PhysicalQuantities"], c);
    ApplyTemperature(node["Temperature"], c);
    ApplyPhotometry(node["Photometry"], c);
    if (node.HasKey("Children")) {
        c.CHILDREN = SystemRecordParser::Components(node["Children"], variant);
    }
    if (node.HasKey("SatelliteChildren")) {
        c.MOONCHILDREN = SystemRecordParser::Components(node["SatelliteChildren"], variant);
    }
    return component;
}

save::OrderedMap<std::string, int> Summary(const JsonNode& summary, Variant variant) {
    static const std::pair<const char*, const char*> keys[] = {
        {"Star", "Star"},
        {"VariableStar", "VariableStar"},
        {"EnvelopedStar", "EnvelopedStar"},
        {"BH", "BlackHole"},
        {"NS", "NeutronStar"},
        {"BD", "BrownDwarf"},
        {"Magnetar", "Magnetar"},
        {"Planet", "Planet"},
        {"Dwarf Planet", "Dwarf Planet"},
        {"Disk", "Disk"},
        {"Moon", "Moon"},
        {"Xray", "Xray"},
        {"SBH", "SBH"},
    };
    save::OrderedMap<std::string, int> counts;
    for (const auto& [replyKey, countKey] : keys) {
        if (variant == Variant::Local && std::string_view(replyKey) == "Moon") {
            continue;
        }
        if (summary.HasKey(replyKey)) {
            counts.Set(countKey, summary[replyKey].AsInt());
        }
    }
    return counts;
}

save::OrderedMap<std::string, int> SpectralCounts(const JsonNode& types) {
    static const char* const codes[] = {"UKN", "C", "M", "B", "D", "W", "O",   "F",  "A", "MS",
                                        "SC",  "G", "L", "T", "Y", "S", "LBV", "OB", "K"};
    save::OrderedMap<std::string, int> counts;
    for (const char* code : codes) {
        if (types.HasKey(code)) {
            counts.Set(code, types[code].AsInt());
        }
    }
    return counts;
}

void ApplySystemOrbit(const JsonNode& orbit, ObjectInfo& info) {
    ReadNumber(orbit, "SMAxis_au", info.SMAXIS_AU);
    ReadNumber(orbit, "Period_days", info.PERIOD_DAYS);
    ReadNumber(orbit, "Eccentricity", info.ECCENTRICITY);
    ReadNumber(orbit, "Inclination_deg", info.INCLINATION_DEG);
}

// Returns whether both angles are there, which is when a position can be computed.
bool ApplyAngles(const JsonNode& astrometry, Variant variant, ObjectInfo& info) {
    const bool both = astrometry.HasKey("RAJ2000_deg") && astrometry.HasKey("DEJ2000_deg");
    if (variant == Variant::Server && !both) {
        return false;
    }
    ReadNumber(astrometry, "RAJ2000_deg", info.RAJ2000_deg);
    ReadNumber(astrometry, "DEJ2000_deg", info.DEJ2000_deg);
    return both;
}

}  // namespace

json::JsonNode SystemRecordParser::ParseDocument(std::string_view text) {
    json::JsonParseResult parsed = JsonNode::Parse(text);
    if (!parsed.Ok()) {
        throw JsonReadError(parsed.error, parsed.message);
    }
    return parsed.root;
}

std::vector<ObjectInfo> SystemRecordParser::Systems(const json::JsonNode& array, Variant variant) {
    if (!array.IsArray()) {
        throw JsonReadError(
            array.Exists() ? json::JsonError::UnsupportedOperation : json::JsonError::MissingNode,
            "the document is not a JSON array of systems");
    }
    std::vector<ObjectInfo> systems;
    for (const JsonNode& element : array.Elements()) {
        systems.push_back(System(element, variant));
    }
    return systems;
}

ObjectInfo SystemRecordParser::System(const json::JsonNode& node, Variant variant) {
    RequireContainer(node, "a system");
    ObjectInfo info;
    info.COMPONENT = Components(node["SystemComponents"], variant);
    if (node.HasKey("SystemSummary")) {
        info.SYSTEMSUMMARY = Summary(node["SystemSummary"], variant);
    }
    if (node.HasKey("SpTypes")) {
        info.SPTYPES = SpectralCounts(node["SpTypes"]);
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
    ApplySystemOrbit(node["OrbitalMechanics"], info);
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
