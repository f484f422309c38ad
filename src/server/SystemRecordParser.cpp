/*
 * Turns parsed system JSON into ObjectInfo records with nested component trees. Objects are read
 * in the same way throughout: a prepared set of keys is picked in one pass, then the picked values
 * go into record members, through a constant key table or one by one. SystemOf builds a system and
 * calls ComponentsOf, which runs ParseComponent on each element, which in turn calls ComponentsOf
 * for children and satellites. The variant handed down this chain decides which keys are read and
 * whether the sector comes from the record or from the computed position. The shared key sets do
 * not change once built, so one read does not affect another.
 */
#include "server/SystemRecordParser.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <variant>

#include "server/JsonReadError.h"
#include "server/LocalJson.h"

namespace {

using json::JsonNode;
using json::JsonValue;
using localjson::LookInto;
using localjson::RequireContainer;
using Variant = SystemRecordParser::Variant;

// One key of a group and the member it fills; an absent key leaves the member as it is.
// With a fallback, that key stands in only when the first one is absent.
template <class Record>
struct FieldKey {
    const char* key;
    // The alternative held here also fixes the conversion, since KeyGroup::Apply visits it and
    // calls the Read overload for that member type. A new member type needs both an alternative
    // here and a Read overload, or the visit does not compile.
    std::variant<NullableString Record::*, float Record::*, int Record::*, bool Record::*> member;
    const char* fallback = nullptr;
};

void Read(const JsonValue& value, NullableString& field) {
    field = value.AsString();
}
void Read(const JsonValue& value, float& field) {
    field = value.AsFloat();
}
void Read(const JsonValue& value, int& field) {
    field = value.AsInt();
}
void Read(const JsonValue& value, bool& field) {
    field = value.AsBool();
}

// True where a lookup's HasKey would be: the key is there and its value is not null.
bool Present(const JsonValue& value) {
    return value.IsPresent();
}

// A table of keys read from one object in a single pass over its members, with any further keys
// (extras) the caller reads from the same object itself. The picked values sit in an array sized
// for the group (each key, its fallback and the extras), so a pick clears only what it reads.
template <class Record, std::size_t N, std::size_t Extras = 0>
class KeyGroup {
public:
    using Picked = std::array<JsonValue, 2 * N + Extras>;

    // The group keeps a reference to the table, not a copy, so the table must outlive it; the
    // tables used here are namespace constants. For kComponentGroup there are 21 fields, 1
    // fallback and 11 extras, which is 33 keys in an array of 2 * 21 + 11 = 53 values.
    explicit KeyGroup(const FieldKey<Record> (&fields)[N],
                      std::initializer_list<std::string_view> extras = {})
        : fields_(fields) {
        // Apply takes picked[i] as the value of fields[i], so the main keys go in first and in
        // table order. A fallback or extra added before them would shift the values onto the wrong
        // members.
        for (std::size_t i = 0; i < N; ++i) {
            keys_.Add(fields[i].key);
        }
        for (std::size_t i = 0; i < N; ++i) {
            fallbacks_[i] = fields[i].fallback ? keys_.Add(fields[i].fallback) : -1;
        }
        for (std::string_view extra : extras) {
            extras_.push_back(keys_.Add(extra));
        }
        // Pick lays a span of keys_.Size() values over the array, so a larger key set would run
        // past its end. This can only happen when more extras are passed than Extras announces,
        // and it shows as soon as the group is built.
        if (keys_.Size() > std::tuple_size_v<Picked>) {
            throw std::logic_error("a key group holds more keys than a pick reads");
        }
    }

    Picked Pick(const JsonValue& node) const {
        Picked picked;
        // The span covers just the places that have a key. The places after it keep their default
        // value and are not read, because the stored positions all belong to keys in the set.
        node.Pick(keys_, std::span<JsonValue>(picked.data(), keys_.Size()));
        return picked;
    }

    // Applies the picked values in table order; an absent key leaves its member as it is.
    void Apply(const Picked& picked, Record& record) const {
        for (std::size_t i = 0; i < N; ++i) {
            const JsonValue* value = &picked[i];
            // A null value counts as absent, so {"GiantType": null, "TerrestrialType": "Ocean"}
            // puts "Ocean" into PLANETSUBTYPE. When both keys have a value the first one wins.
            // When neither has, the member keeps what it held, such as a default from
            // BlankComponent.
            if (!Present(*value)) {
                if (fallbacks_[i] < 0 ||
                    !Present(picked[static_cast<std::size_t>(fallbacks_[i])])) {
                    continue;
                }
                value = &picked[static_cast<std::size_t>(fallbacks_[i])];
            }
            std::visit([&](auto member) { Read(*value, record.*member); }, fields_[i].member);
        }
    }

    // The value of the extra key at that position of the extras.
    const JsonValue& Extra(const Picked& picked, std::size_t extra) const {
        return picked[static_cast<std::size_t>(extras_[extra])];
    }

private:
    const FieldKey<Record> (&fields_)[N];
    json::JsonKeys keys_;
    std::array<int, N> fallbacks_{};
    // Position of each extra within a pick, so callers can count extras from 0 whatever comes
    // before them. In kComponentGroup the extras follow 21 fields and 1 fallback, so extra 0 is
    // picked value 22.
    std::vector<int> extras_;
};

// Reads the keys in table order. Anything but an object holds none of them, and most components
// lack most groups.
template <class Record, std::size_t N>
void ApplyKeys(const JsonValue& node, const KeyGroup<Record, N>& group, Record& record) {
    // Members of a missing group therefore keep their defaults. A group with extras does not match
    // this template, because its caller still needs the picked values afterwards; ParseComponent
    // calls Pick and Apply itself for that reason.
    if (!node.IsObject()) {
        return;
    }
    group.Apply(group.Pick(node), record);
}

// The server form lists objects, of which only the "Code" text is kept. LocalPeculiarities fills
// the same member from a flat list of strings, so the two cannot share a loop.
std::vector<std::string> ServerPeculiarities(const JsonValue& component) {
    // The list sits under "Photometry", read without a presence test, so a "Photometry"
    // that is a plain value (or null) cannot be looked into.
    const JsonValue photometry = LookInto(component, "Photometry");
    std::vector<std::string> codes;
    for (const JsonValue& element : photometry["SpectralPeculiarities"].Elements()) {
        RequireContainer(element, "an element of \"SpectralPeculiarities\"");
        codes.push_back(element["Code"].AsString());
    }
    return codes;
}

// A new component as it stands before any key is applied: the values a catalogue lacks.
ComponentPtr BlankComponent() {
    // These values have to be in place before any group is applied, because a missing key leaves
    // them standing: a component without "Mass_sol" ends up with MASS_SOL 1, and one without
    // "Period_days" with PERIOD_DAYS 100.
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
    // No list at all means that the key was absent or null. An empty "Children" array gives a list
    // with no entries instead, so the two cases stay distinct.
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

// Read for both variants from the same object as the table above. The tables are separate so that
// the local variant can skip the sexagesimal keys.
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

// The keys of a component read apart from its class keys, in the order of the group's extras.
enum ComponentExtra : std::size_t {
    kName,
    kType,
    kCatalogs,
    kPeculiarities,
    kOrbit,
    kAstrometry,
    kPhysics,
    kTemperature,
    kPhotometry,
    kChildren,
    kSatellites,
    kComponentExtraCount,
};

// The strings must keep the order of ComponentExtra, whose enumerators index them: kOrbit is 4 and
// "OrbitalMechanics" is the fifth string. Swapping two strings would still compile, but would feed
// one object's values to the other's group.
const KeyGroup<SystemComponent, std::size(kClassKeys), kComponentExtraCount> kComponentGroup(
    kClassKeys,
    {"Name", "Type", "Catalogs", "SpectralPeculiarities", "OrbitalMechanics", "Astrometry",
     "PhysicalQuantities", "Temperature", "Photometry", "Children", "SatelliteChildren"});
// Like kComponentGroup, these groups are built during static initialisation, so an initialiser in
// another source file must not depend on them being ready.
const KeyGroup<SystemComponent, std::size(kOrbitKeys)> kOrbitGroup(kOrbitKeys);
const KeyGroup<SystemComponent, std::size(kServerAstrometryKeys)> kServerAstrometryGroup(
    kServerAstrometryKeys);
const KeyGroup<SystemComponent, std::size(kAstrometryKeys)> kAstrometryGroup(kAstrometryKeys);
const KeyGroup<SystemComponent, std::size(kPhysicsKeys)> kPhysicsGroup(kPhysicsKeys);
const KeyGroup<SystemComponent, std::size(kTemperatureKeys)> kTemperatureGroup(kTemperatureKeys);
const KeyGroup<SystemComponent, std::size(kPhotometryKeys)> kPhotometryGroup(kPhotometryKeys);

// An absent list has no elements, so it gives an empty result and not an error.
std::vector<std::string> LocalPeculiarities(const JsonValue& list) {
    std::vector<std::string> codes;
    for (const JsonValue& element : list.Elements()) {
        codes.push_back(element.AsString());
    }
    return codes;
}

// An absent array gives an empty list. RequireContainer runs before the two lookups because each
// element is read by key.
std::vector<CatalogInfo> CatalogsOf(const JsonValue& array) {
    std::vector<CatalogInfo> catalogs;
    // Kept in a variable so that the element list is built once and serves both the reserve and
    // the loop.
    const std::vector<JsonValue> elements = array.Elements();
    catalogs.reserve(elements.size());
    for (const JsonValue& element : elements) {
        RequireContainer(element, "an element of \"Catalogs\"");
        catalogs.emplace_back(element["Code"].AsString(), element["Designation"].AsString());
    }
    return catalogs;
}

// Declared ahead because ParseComponent and ComponentsOf call each other, one level of the tree
// per round.
std::vector<ComponentPtr> ComponentsOf(const JsonValue& array, Variant variant);

// Fills one component and, through ComponentsOf, everything below it. The variant goes down
// unchanged, so a whole tree is read by one set of rules. The recursion is as deep as the
// components nest in the document, and ParseDocument refuses text that nests too deep.
ComponentPtr ParseComponent(const JsonValue& node, Variant variant) {
    RequireContainer(node, "a component");
    ComponentPtr component = BlankComponent();
    SystemComponent& c = *component;
    // This array must live until the end of the method: extra returns references into it, and
    // astrometry below is one of them.
    const auto picked = kComponentGroup.Pick(node);
    const auto extra = [&](ComponentExtra key) -> const JsonValue& {
        return kComponentGroup.Extra(picked, key);
    };
    c.NAME = extra(kName).AsString();
    c.TYPE = extra(kType).AsString();
    c.CATALOGS = CatalogsOf(extra(kCatalogs));
    c.SPECTRALPECULIARITIES = variant == Variant::Server
                                  ? ServerPeculiarities(node)
                                  : LocalPeculiarities(extra(kPeculiarities));
    // Uses the values already picked for the extras, which saves a second pass over the node.
    // "Retrograde" on the component itself fills RETROGRADE here, while the key of the same name
    // inside "OrbitalMechanics" fills ORBIT_RETROGRADE through kOrbitGroup.
    kComponentGroup.Apply(picked, c);
    ApplyKeys(extra(kOrbit), kOrbitGroup, c);
    const JsonValue& astrometry = extra(kAstrometry);
    if (variant == Variant::Server) {
        ApplyKeys(astrometry, kServerAstrometryGroup, c);
    }
    ApplyKeys(astrometry, kAstrometryGroup, c);
    ApplyKeys(extra(kPhysics), kPhysicsGroup, c);
    ApplyKeys(extra(kTemperature), kTemperatureGroup, c);
    ApplyKeys(extra(kPhotometry), kPhotometryGroup, c);
    if (Present(extra(kChildren))) {
        c.CHILDREN = ComponentsOf(extra(kChildren), variant);
    }
    if (Present(extra(kSatellites))) {
        c.MOONCHILDREN = ComponentsOf(extra(kSatellites), variant);
    }
    return component;
}

std::vector<ComponentPtr> ComponentsOf(const JsonValue& array, Variant variant) {
    std::vector<ComponentPtr> components;
    const std::vector<JsonValue> elements = array.Elements();
    components.reserve(elements.size());
    for (const JsonValue& element : elements) {
        components.push_back(ParseComponent(element, variant));
    }
    return components;
}

// A system's own "OrbitalMechanics".
constexpr FieldKey<ObjectInfo> kSystemOrbitKeys[] = {
    {"SMAxis_au", &ObjectInfo::SMAXIS_AU},
    {"Period_days", &ObjectInfo::PERIOD_DAYS},
    {"Eccentricity", &ObjectInfo::ECCENTRICITY},
    {"Inclination_deg", &ObjectInfo::INCLINATION_DEG},
};

// ApplyAngles tests the first two picked values, so the two angles must remain the first entries
// of this table.
constexpr FieldKey<ObjectInfo> kAngleKeys[] = {
    {"RAJ2000_deg", &ObjectInfo::RAJ2000_deg},
    {"DEJ2000_deg", &ObjectInfo::DEJ2000_deg},
};

const KeyGroup<ObjectInfo, std::size(kSystemOrbitKeys)> kSystemOrbitGroup(kSystemOrbitKeys);
const KeyGroup<ObjectInfo, std::size(kAngleKeys)> kAngleGroup(kAngleKeys);

// Returns whether both angles are there, which is when a position can be computed.
bool ApplyAngles(const JsonValue& astrometry, Variant variant, ObjectInfo& info) {
    const auto picked = kAngleGroup.Pick(astrometry);
    const bool both = Present(picked[0]) && Present(picked[1]);
    // With only "RAJ2000_deg" present, the server variant leaves both members alone, while the
    // local variant stores that one angle. Both return false, so no position is computed from half
    // a direction.
    if (variant == Variant::Server && !both) {
        return false;
    }
    kAngleGroup.Apply(picked, info);
    return both;
}

}  // namespace

namespace {

// Keys are added in the order of SpectralCodes, so picked[i] belongs to code i. {"K": 1, "G": 2}
// gives G before K, since "G" has index 11 and "K" index 18. A code without a value is left out
// and not stored as 0.
save::OrderedMap<std::string, int> SpectralCountsOf(const JsonValue& types) {
    // Built on the first call and shared by later ones, as the codes are the same for each system.
    static const json::JsonKeys codes = [] {
        json::JsonKeys keys;
        for (const char* code : SystemRecordParser::SpectralCodes) {
            keys.Add(code);
        }
        return keys;
    }();
    std::array<JsonValue, SystemRecordParser::SpectralCodes.size()> picked;
    types.Pick(codes, picked);
    save::OrderedMap<std::string, int> counts;
    for (std::size_t i = 0; i < picked.size(); ++i) {
        if (Present(picked[i])) {
            counts.Set(SystemRecordParser::SpectralCodes[i], picked[i].AsInt());
        }
    }
    return counts;
}

// The kinds one reader counts, in its order, each with the position of its reply key.
struct SummaryTable {
    json::JsonKeys keys;
    // The position returned by Add, and not the index in this list, ties a picked value to its
    // summary key.
    std::vector<std::pair<std::size_t, const char*>> counts;  // key position, summary key
};

// A kind that is skipped for the local variant is not added to the keys either, so the pick does
// not look for it.
SummaryTable MakeSummaryTable(SummaryPlace place, Variant variant) {
    SummaryTable table;
    for (const SummaryKind* kind : SummaryKindsIn(place)) {
        if (variant == Variant::Local && !kind->inLocalRecords) {
            continue;
        }
        table.counts.emplace_back(static_cast<std::size_t>(table.keys.Add(kind->replyKey)),
                                  kind->summaryKey);
    }
    return table;
}

// Made once per reader, as every system's summary is read by them.
const SummaryTable& SummaryTableOf(SummaryPlace place, Variant variant) {
    struct Made {
        SummaryPlace place;
        Variant variant;
        SummaryTable table;
    };
    // Three places times two variants make six tables, built together on the first call. They are
    // static, so the returned reference stays valid for later reads. With so few entries a plain
    // search is enough.
    static const std::vector<Made> tables = [] {
        std::vector<Made> made;
        for (SummaryPlace each :
             {&SummaryKind::recordPlace, &SummaryKind::searchPlace, &SummaryKind::sectorPlace}) {
            for (Variant reader : {Variant::Server, Variant::Local}) {
                made.push_back({each, reader, MakeSummaryTable(each, reader)});
            }
        }
        return made;
    }();
    for (const Made& made : tables) {
        if (made.place == place && made.variant == variant) {
            return made.table;
        }
    }
    // Reached for a place missing from the list above, so a new SummaryPlace has to be added there
    // before it can be read.
    throw std::logic_error("no summary table for that place");
}

save::OrderedMap<std::string, int> SummaryCountsOf(const JsonValue& summary, SummaryPlace place,
                                                   Variant variant) {
    const SummaryTable& table = SummaryTableOf(place, variant);
    // A fixed size avoids an allocation for each summary. The check must come before the span is
    // made, because a table of 33 keys would reach past the 32 values.
    std::array<JsonValue, 32> picked;
    if (table.keys.Size() > picked.size()) {
        throw std::logic_error("more summary kinds than a pick reads");
    }
    summary.Pick(table.keys, std::span<JsonValue>(picked.data(), table.keys.Size()));
    save::OrderedMap<std::string, int> counts;
    for (const auto& [key, summaryKey] : table.counts) {
        // A kind that is absent or null gets no entry, so callers can tell it from a kind counted
        // as 0.
        if (Present(picked[key])) {
            counts.Set(summaryKey, picked[key].AsInt());
        }
    }
    return counts;
}

// The keys a system is read for, in one pass over its members.
enum SystemKey : std::size_t {
    kComponents,
    kSummary,
    kSpTypes,
    kSystemName,
    kSystemType,
    kAgnType,
    kDistance,
    kSecX,
    kSecY,
    kSecZ,
    kConstellation,
    kPairType,
    kSystemOrbit,
    kSystemAstrometry,
    kSystemKeyCount,
};

// Same order as SystemKey, whose enumerators index the picked values: kDistance is 6 and
// "Distance_pc" is the seventh string. A new key needs an entry in both at the same place, ahead
// of kSystemKeyCount, which sizes the array in SystemOf.
const json::JsonKeys kSystemKeys = {"SystemComponents",
                                    "SystemSummary",
                                    "SpTypes",
                                    "SystemName",
                                    "SystemType",
                                    "AGNType",
                                    "Distance_pc",
                                    "SECX",
                                    "SECY",
                                    "SECZ",
                                    "ExtendedConstellation",
                                    "PairType",
                                    "OrbitalMechanics",
                                    "SystemAstrometry"};

// Text that counts only when it says something.
void ReadNonEmptyText(const JsonValue& value, NullableString& field) {
    // Absent, null and empty text all leave the field as it was, so an empty string does not take
    // the place of an unset value.
    if (!Present(value)) {
        return;
    }
    std::string text = value.AsString();
    if (!text.empty()) {
        field = std::move(text);
    }
}

ObjectInfo SystemOf(const JsonValue& node, Variant variant) {
    RequireContainer(node, "a system");
    std::array<JsonValue, kSystemKeyCount> key;
    node.Pick(kSystemKeys, key);
    ObjectInfo info;
    info.COMPONENT = ComponentsOf(key[kComponents], variant);
    // Without the key the member keeps its initial value, while an empty object stores an empty
    // set of counts. "SpTypes" below is handled in the same way.
    if (Present(key[kSummary])) {
        info.SYSTEMSUMMARY = SummaryCountsOf(key[kSummary], &SummaryKind::recordPlace, variant);
    }
    if (Present(key[kSpTypes])) {
        info.SPTYPES = SpectralCountsOf(key[kSpTypes]);
    }
    info.NAME = key[kSystemName].AsString();
    info.SYSTEMTYPE = key[kSystemType].AsString();
    info.AGNTYPE = key[kAgnType].AsString();
    // Has to be read before SetPosition runs further down, because all three coordinates are
    // scaled by it.
    info.DISTANCE_PC = key[kDistance].AsFloat();
    info.CATALOGS = std::nullopt;
    // The server states the sector itself, so it is taken as given. The local variant ignores
    // these keys and derives the sector from the position instead.
    if (variant == Variant::Server) {
        info.SECTORX = key[kSecX].AsInt();
        info.SECTORY = key[kSecY].AsInt();
        info.SECTORZ = key[kSecZ].AsInt();
        ReadNonEmptyText(key[kConstellation], info.CONSTELLATION);
    }
    ReadNonEmptyText(key[kPairType], info.PAIRTYPE);
    ApplyKeys(key[kSystemOrbit], kSystemOrbitGroup, info);
    // ApplyAngles stores the angles before it returns true, so SetPosition can use them at once.
    // The sector comes last because it is worked out from X, Y and Z.
    if (ApplyAngles(key[kSystemAstrometry], variant, info)) {
        SystemRecordParser::SetPosition(info);
        if (variant == Variant::Local) {
            SystemRecordParser::SetSectorFromPosition(info);
        }
    } else if (variant == Variant::Local && info.NAME == "The Solar System") {
        // This system is the origin of the coordinates, so it needs no angles. Any other local
        // system that lacks an angle keeps the initial position and sector of its record.
        info.X = info.Y = info.Z = 0;
        info.SECTORX = info.SECTORY = info.SECTORZ = 0;
    }
    return info;
}

}  // namespace

// The public readers take nodes, which keep the document alive for the whole read; inside, the
// values hold no share of it, so no field costs a count up and down.

save::OrderedMap<std::string, int> SystemRecordParser::SpectralCounts(const JsonNode& types) {
    return SpectralCountsOf(types.Value());
}

save::OrderedMap<std::string, int> SystemRecordParser::SummaryCounts(const JsonNode& summary,
                                                                     SummaryPlace place,
                                                                     Variant variant) {
    return SummaryCountsOf(summary.Value(), place, variant);
}

json::JsonNode SystemRecordParser::ParseDocument(std::string_view text) {
    json::JsonParseResult parsed = JsonNode::Parse(text);
    // JsonNode::Parse reports failure in its result. Turning that into an exception here lets
    // callers handle bad text and bad content in one place.
    if (!parsed.Ok()) {
        throw JsonReadError(parsed.error, parsed.message);
    }
    return parsed.root;
}

std::vector<ObjectInfo> SystemRecordParser::Systems(const json::JsonNode& array, Variant variant) {
    std::vector<ObjectInfo> systems;
    // Unlike Components, this insists on an array, so a missing list is an error and not an empty
    // result.
    const std::vector<JsonValue> elements =
        localjson::RequireArray(array, "the systems").Value().Elements();
    systems.reserve(elements.size());
    for (const JsonValue& element : elements) {
        systems.push_back(SystemOf(element, variant));
    }
    return systems;
}

ObjectInfo SystemRecordParser::System(const json::JsonNode& node, Variant variant) {
    return SystemOf(node.Value(), variant);
}

std::vector<CatalogInfo> SystemRecordParser::Catalogs(const json::JsonNode& array) {
    return CatalogsOf(array.Value());
}

std::vector<ComponentPtr> SystemRecordParser::Components(const json::JsonNode& array,
                                                         Variant variant) {
    return ComponentsOf(array.Value(), variant);
}

int SystemRecordParser::RoundHalfToEven(float value) {
    // NaN and the infinities have no nearest integer, and casting them to int is undefined, so
    // they give 0.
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
        // A tie goes to whichever neighbour is even. For 12.5, below is 12 and stays 12. For -2.5,
        // below is -3, fmod gives -1, and the result is -3 + 1 = -2.
        rounded = std::fmod(below, 2.0) == 0 ? below : below + 1;
    }
    // Both limits are exact in double. A cast of a value outside them is undefined, so the result
    // is clamped first: 3e9 gives 2147483647.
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

// Converts degrees to radians, then spherical to Cartesian coordinates. Distance and both angles
// must be set beforehand. With distance 10, right ascension 90 and declination 0, Y is 10 and X
// and Z are about 0; with declination 90, Z is 10.
void SystemRecordParser::SetPosition(ObjectInfo& info) {
    const float d = info.DISTANCE_PC;
    const float ra = info.RAJ2000_deg * std::numbers::pi_v<float> / 180.0f;
    const float dec = info.DEJ2000_deg * std::numbers::pi_v<float> / 180.0f;
    info.X = d * std::cos(ra) * std::cos(dec);
    info.Y = d * std::sin(ra) * std::cos(dec);
    info.Z = d * std::sin(dec);
}

// Needs X, Y and Z from SetPosition. Cells are centred on multiples of ten: 14 gives 1 and -26
// gives -3. Edges follow the tie rule, so 5 (0.5) falls in cell 0 and 15 (1.5) in cell 2.
void SystemRecordParser::SetSectorFromPosition(ObjectInfo& info) {
    info.SECTORX = RoundHalfToEven(info.X / 10.0f);
    info.SECTORY = RoundHalfToEven(info.Y / 10.0f);
    info.SECTORZ = RoundHalfToEven(info.Z / 10.0f);
}
