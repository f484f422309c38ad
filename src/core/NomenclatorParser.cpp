/*
 * Turns the nomenclator text, one array with entries of many kinds, into a NomenclatorSet with a
 * list per kind. Parse checks and reads the document, then AddElement looks at each element's
 * SUBTYPE: plain kinds go through a table to the list they belong to, the others to a reader of
 * their own. Those readers share the small helpers for texts, links, translations and members, and
 * two templates for the fields that several entry types have in common. No state is kept between
 * calls apart from the constant table of kinds.
 */
#include "core/NomenclatorParser.h"

#include <string_view>
#include <unordered_map>

#include "model/NomenclatorKinds.h"
#include "server/LocalJson.h"
#include "server/SystemRecordParser.h"

namespace {

using json::JsonNode;
using TextMap = save::OrderedMap<std::string, std::string>;

std::string Text(const JsonNode& node, std::string_view key) {
    return node[key].AsString();
}

// One value per element of an array, in order.
template <class Read>
auto Each(const JsonNode& array, Read read) {
    // The element type follows from what read returns, so the same loop builds lists of texts and
    // of categories.
    std::vector<decltype(read(array))> values;
    for (const JsonNode& entry : array.Elements()) {
        values.push_back(read(entry));
    }
    return values;
}

// Each element's text under `key` mapped to its text under `value`; a repeated key keeps its
// first text.
TextMap TextPairs(const JsonNode& array, std::string_view key, std::string_view value) {
    TextMap pairs;
    for (const JsonNode& entry : array.Elements()) {
        // TryAdd leaves a present key alone: with "fr" first as "Lune" and then as "La Lune",
        // "Lune" stays.
        pairs.TryAdd(Text(entry, key), Text(entry, value));
    }
    return pairs;
}

// Text by language code.
TextMap Translations(const JsonNode& array) {
    return TextPairs(array, "CODE", "TEXT");
}

std::vector<std::string> Links(const JsonNode& array) {
    // Takes an array of objects and keeps their NAME texts; asterisms and constellations have a
    // single text under LINK and are read without this.
    return Each(array, [](const JsonNode& entry) { return Text(entry, "NAME"); });
}

// Member stars by object identifier; a repeated identifier keeps its first name.
save::OrderedMap<int, std::string> Members(const JsonNode& array) {
    save::OrderedMap<int, std::string> members;
    for (const JsonNode& entry : array.Elements()) {
        members.TryAdd(entry["OID"].AsInt(), Text(entry, "Name"));
    }
    return members;
}

// Mass and radius bounds are whole numbers in the tables: cut toward zero.
FloatPair Bounds(const JsonNode& range) {
    return {static_cast<float>(range["MIN"].AsInt()), static_cast<float>(range["MAX"].AsInt())};
}

NOM_GalaxyType GalaxyCategory(const JsonNode& entry) {
    return NOM_GalaxyType(Text(entry, "CODE"), entry["ECCENTRICITY"].AsFloat(),
                          entry["TWIST"].AsFloat());
}

// REALCOLOR holds colour by Yerkes code.
NOM_SpectralCategories SpectralCategory(const JsonNode& entry) {
    // COLOR is read at two levels: once as the category's own colour, and once inside each
    // REALCOLOR entry as the colour for its Yerkes code.
    return NOM_SpectralCategories(Text(entry, "CODE"), Text(entry, "COLOR"),
                                  entry["Temperature_K"].AsFloat(),
                                  TextPairs(entry["REALCOLOR"], "YerkesCode", "COLOR"));
}

// The fields a plain entry and a planet class share, in the order they are read.
template <class Entry>
void ReadDescribed(const JsonNode& element, Entry& entry) {
    // Works on field names alone, so an entry type with these six members fits; DefaultInfo and
    // PlanetClass use it.
    entry.LINK = Links(element["LINK"]);
    entry.TRANSLATION = Translations(element["TRANSLATION"]);
    entry.DESC_TRANSLATION = Translations(element["DESC_TRANSLATION"]);
    entry.CODE = Text(element, "CODE");
    entry.NAME = Text(element, "NAME");
    entry.DESCRIPTION = Text(element, "DESCRIPTION");
}

// The fields a galaxy class and a spectral class share: links, translations, then their
// categories, code and name.
template <class Entry, class ReadCategory>
void ReadClassed(const JsonNode& element, ReadCategory readCategory, Entry& entry) {
    // The caller's readCategory fixes the type of CATEGORIES. DESCRIPTION is not read here, so
    // ReadSpectralClass adds it on its own.
    entry.LINK = Links(element["LINK"]);
    entry.TRANSLATION = Translations(element["TRANSLATION"]);
    entry.CATEGORIES = Each(element["CATEGORIES"], readCategory);
    entry.CODE = Text(element, "CODE");
    entry.NAME = Text(element, "NAME");
}

using DefaultList = std::vector<DefaultInfo> NomenclatorSet::*;

// Maps a SUBTYPE to the member list it fills, through pointers to members, so a further plain kind
// needs one more row and no new branch. Built at the first call and kept; the keys are views, so
// the texts behind them have to live as long as the table.
const std::unordered_map<std::string_view, DefaultList>& DefaultKinds() {
    static const std::unordered_map<std::string_view, DefaultList> kinds{
        {nomenclator::DiskType, &NomenclatorSet::diskTypes},
        {nomenclator::BlackHoleType, &NomenclatorSet::blackholeTypes},
        {nomenclator::SimbadType, &NomenclatorSet::simbadTypes},
        {nomenclator::PlanetType, &NomenclatorSet::planetTypes},
        {nomenclator::PlanetStatus, &NomenclatorSet::planetStatuses},
        {nomenclator::PlanetSubType, &NomenclatorSet::planetSubTypes},
        {nomenclator::SpectralInfo, &NomenclatorSet::spectralInfos},
        {nomenclator::SystemType, &NomenclatorSet::systemTypes},
        {nomenclator::GalacticStructures, &NomenclatorSet::galacticStructures},
        {nomenclator::Catalog, &NomenclatorSet::catalogs},
        {nomenclator::NSType, &NomenclatorSet::pulsarTypes},
        {nomenclator::YerkesClass, &NomenclatorSet::yerkesClasses},
        {nomenclator::ZoneClass, &NomenclatorSet::zoneClasses},
        {nomenclator::DetectionTech, &NomenclatorSet::discMethods},
        {nomenclator::Facility, &NomenclatorSet::facilities},
    };
    return kinds;
}

void AddElement(const JsonNode& element, NomenclatorSet& set) {
    const std::string subtype = Text(element, "SUBTYPE");
    const auto& kinds = DefaultKinds();
    // The table is tried first: a disk type finds diskTypes and is added there with
    // ReadDefaultInfo. A SUBTYPE that neither the table nor a branch knows adds nothing, and
    // parsing goes on with the next element.
    if (auto kind = kinds.find(subtype); kind != kinds.end()) {
        (set.*(kind->second)).push_back(NomenclatorParser::ReadDefaultInfo(element));
    } else if (subtype == nomenclator::Asterism) {
        set.asterisms.push_back(NomenclatorParser::ReadAsterism(element));
    } else if (subtype == nomenclator::Constellation) {
        set.constellations.push_back(NomenclatorParser::ReadConstellation(element));
    } else if (subtype == nomenclator::PlanetClass) {
        set.planetClasses.push_back(NomenclatorParser::ReadPlanetClass(element));
    } else if (subtype == nomenclator::GalaxyType) {
        set.GalaxyTypes.push_back(NomenclatorParser::ReadGalaxyType(element));
    } else if (subtype == nomenclator::SpectralClass) {
        set.spectralClasses.push_back(NomenclatorParser::ReadSpectralClass(element));
    }
}

}  // namespace

JsonNode NomenclatorParser::ParseDocument(const std::string& text) {
    return localjson::RequireArray(SystemRecordParser::ParseDocument(text), "the nomenclator text");
}

NomenclatorSet NomenclatorParser::Parse(const std::string& text) {
    const JsonNode root = ParseDocument(text);
    // Each list keeps the order of the document, and repeated entries are kept as well; an empty
    // array gives an empty set.
    NomenclatorSet set;
    for (const JsonNode& element : root.Elements()) {
        AddElement(element, set);
    }
    return set;
}

DefaultInfo NomenclatorParser::ReadDefaultInfo(const JsonNode& element) {
    DefaultInfo info;
    ReadDescribed(element, info);
    return info;
}

Asterism NomenclatorParser::ReadAsterism(const JsonNode& element) {
    Asterism asterism;
    asterism.TRANSLATION = Translations(element["TRANSLATION"]);
    // Here COMPONENTS is an array of stars with OID and Name, the latter spelled unlike the NAME
    // of the entry itself.
    asterism.COMPONENTS = Members(element["COMPONENTS"]);
    asterism.NAME = Text(element, "NAME");
    asterism.LINK = Text(element, "LINK");
    return asterism;
}

Constellation NomenclatorParser::ReadConstellation(const JsonNode& element) {
    Constellation constellation;
    constellation.TRANSLATION = Translations(element["TRANSLATION"]);
    constellation.COMPONENTS = Members(element["COMPONENTS"]);
    constellation.CODE = Text(element, "CODE");
    constellation.NAME = Text(element, "NAME");
    constellation.DESCRIPTION = Text(element, "DESCRIPTION");
    constellation.GENITIVE = Text(element, "GENITIVE");
    constellation.FAMILY = Text(element, "FAMILY");
    constellation.LINK = Text(element, "LINK");
    return constellation;
}

PlanetClass NomenclatorParser::ReadPlanetClass(const JsonNode& element) {
    PlanetClass planetClass;
    ReadDescribed(element, planetClass);
    // Both ranges are objects with MIN and MAX, which Bounds turns into a pair in that order.
    planetClass.MASS_EARTH = Bounds(element["MASS_EARTH"]);
    planetClass.RADIUS_EARTH = Bounds(element["RADIUS_EARTH"]);
    return planetClass;
}

GalaxyType NomenclatorParser::ReadGalaxyType(const JsonNode& element) {
    GalaxyType galaxyType;
    ReadClassed(element, GalaxyCategory, galaxyType);
    return galaxyType;
}

SpectralClass NomenclatorParser::ReadSpectralClass(const JsonNode& element) {
    SpectralClass spectralClass;
    ReadClassed(element, SpectralCategory, spectralClass);
    spectralClass.DESCRIPTION = Text(element, "DESCRIPTION");
    return spectralClass;
}
