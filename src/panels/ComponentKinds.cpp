/*
 * Turns the free text that describes a body into a table row, a list icon or an icon key.
 * ChooseItemIcon first splits planetary bodies from stellar ones; the planetary side then branches
 * by system, planet type and subtype, the stellar side by type and BASE1. DispatchRow sorts types
 * separately for the panel's sections. All of it is chains of tests where the first fit wins, so
 * the order of the tests is part of the result. Some tests use lower-cased text and others the
 * exact spelling.
 */
#include "panels/ComponentKinds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace Orvenna::panels {

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

template <std::size_t N>
bool IsOneOf(std::string_view text, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

template <std::size_t N>
bool ContainsAny(std::string_view text, const std::array<std::string_view, N>& words) {
    return std::any_of(words.begin(), words.end(),
                       [text](std::string_view word) { return Contains(text, word); });
}

// Compared as whole strings; IsBlackHoleType adds the looser matches.
constexpr std::array<std::string_view, 6> kBlackHoles = {"Stellar black hole",
                                                         "Supermassive black hole",
                                                         "Quasar",
                                                         "Intermediate mass black hole",
                                                         "BL Lac",
                                                         "Blazar"};
// Parts of a type, not whole names: "T Tau" also fits "T Tauri".
constexpr std::array<std::string_view, 5> kYoungOrLate = {"T Tau", "Pre-main", "Young", "Herbig",
                                                          "Post-AGB"};
constexpr std::array<std::string_view, 4> kHotGiants = {"Hot Jupiter", "Ultra hot Jupiter",
                                                        "Hot Neptune", "Ultra hot Neptune"};
constexpr std::array<std::string_view, 4> kInnerPlanets = {"Mercury", "Venus", "Earth", "Mars"};
constexpr std::array<std::string_view, 2> kBelts = {"Asteroid belt", "Kuiper belt"};

constexpr std::string_view kSolarSystem = "The Solar System";
constexpr std::string_view kSinglePlanet = "Single Planet";

// Icons of rocky planets by subtype; any other subtype is a hot barren world.
constexpr std::pair<std::string_view, std::string_view> kRockyIcons[] = {
    {"Frozen world", "frozenworld"}, {"Venusian", "venus"},
    {"Lava world", "lavaworld"},     {"Earthlike", "earthlike"},
    {"Water world", "waterworld"},   {"Chthonian planet", "chthonian"},
};

// Icon keys of planet subtypes whose names do not lead to their sprite.
constexpr std::pair<std::string_view, std::string_view> kSubtypeKeys[] = {
    {"Ice giant", "icygiant"},     {"Gas giant", "gasgiant"},
    {"Super-puff", "superpuff"},   {"Jupiter-like", "jovian"},
    {"Hot Jupiter", "jovian"},     {"Ultra hot Jupiter", "jovian"},
    {"Hot Neptune", "neptunian"},  {"Ultra hot Neptune", "neptunian"},
    {"Neptune-like", "neptunian"},
};

// Fills ItemIcon by position, so the order of its members matters here; the literal true is
// hasIcon.
ItemIcon Icon(std::string name, int sizeDelta, ItemIcon::Colour colour, bool isMoon = false) {
    return ItemIcon{std::move(name), sizeDelta, isMoon, true, colour};
}

ItemIcon NoIcon(ItemIcon::Colour colour) {
    ItemIcon icon;
    icon.colour = colour;
    return icon;
}

// Null becomes empty text, so the tests below need no null check of their own.
std::string Text(const NullableString& text) {
    return text.value_or("");
}

ItemIcon GiantIcon(const SystemComponent& c, const ObjectInfo& record) {
    constexpr int kSize = -70;
    const auto white = ItemIcon::Colour::White;
    const std::string subtype = Text(c.PLANETSUBTYPE);
    const bool singlePlanet = record.SYSTEMTYPE == kSinglePlanet;
    if (c.TAIL) {
        return Icon("joviantail", kSize, white);
    }
    if (subtype == "Super-puff") {
        return Icon("puffy", kSize, white);
    }
    if (IsOneOf(subtype, kHotGiants)) {
        return Icon("hotjovian", kSize, white);
    }
    // A lone planet is held back here and falls through to the cold icon below.
    if ((subtype == "Jupiter-like" || subtype == "Gas giant") && !singlePlanet) {
        return Icon("icon_jovian", kSize, white);
    }
    // For a lone planet this takes whatever subtype is left, even an unlisted or missing one.
    // Elsewhere an unlisted subtype ends without an icon.
    if (subtype == "Neptune-like" || subtype == "Ice giant" || singlePlanet) {
        return Icon("coldjovian", kSize, white);
    }
    return NoIcon(white);
}

ItemIcon RockyIcon(const SystemComponent& c, const ObjectInfo& record) {
    constexpr int kSize = -100;
    const auto white = ItemIcon::Colour::White;
    // Tested before the subtype, so a planet called "J1407+6312" gets this icon even if it is also
    // "Earthlike".
    if (IsCatalogueNamedPlanet(Text(c.NAME)) || record.SYSTEMTYPE == kSinglePlanet) {
        return Icon("pplanet", kSize, white);
    }
    for (const auto& [subtype, icon] : kRockyIcons) {
        if (c.PLANETSUBTYPE == subtype) {
            return Icon(std::string(icon), kSize, white);
        }
    }
    return Icon("hotbarren", kSize, white);
}

ItemIcon SolarSystemIcon(const SystemComponent& c) {
    const auto white = ItemIcon::Colour::White;
    const std::string name = Text(c.NAME);
    // Here the body's own name is the icon name. Inner planets and dwarf planets shrink by 150,
    // the remaining named bodies by 100, and Saturn keeps size 0.
    if (IsOneOf(name, kInnerPlanets) || c.TYPE == "Dwarf planet") {
        return Icon(name, -150, white);
    }
    if (c.TYPE == "Natural") {
        // The only icon flagged as a moon; satellites in other systems use the plain "barren"
        // icon.
        return Icon("icon_" + name, -150, white, true);
    }
    if (name == "Saturn") {
        return Icon(name, 0, white);
    }
    if (IsOneOf(name, kBelts)) {
        return Icon("icon_debris", -50, white);
    }
    return Icon(name, -100, white);
}

ItemIcon PlanetaryIcon(const SystemComponent& c, const ObjectInfo& record, bool bareBrownDwarf) {
    const auto white = ItemIcon::Colour::White;
    if (record.NAME == kSolarSystem) {
        return SolarSystemIcon(c);
    }
    const std::string t = LowerCase(Text(c.TYPE));
    // A bare brown dwarf has no "planet" in its type, so the flag is what lets it through to the
    // planet tests.
    if (!Contains(t, "planet") && !bareBrownDwarf) {
        if (Contains(t, "disk") || Contains(t, "asteroid")) {
            return Icon("icon_debris", -50, white);
        }
        return c.TYPE == "Natural" ? Icon("barren", -200, white) : NoIcon(white);
    }
    if (c.PLANETTYPE == "Giant planet") {
        return GiantIcon(c, record);
    }
    if (c.PLANETTYPE == "Terrestrial") {
        return RockyIcon(c, record);
    }
    // Reached when PLANETTYPE is neither giant nor terrestrial, null included.
    return c.TYPE == "Brown Dwarf" ? Icon("icon_jovian", -150, white)
                                   : Icon("unknown", -100, white);
}

ItemIcon StellarIcon(const SystemComponent& c) {
    const auto white = ItemIcon::Colour::White;
    const auto base = ItemIcon::Colour::FromBase;
    const std::string type = Text(c.TYPE);
    const std::string t = LowerCase(type);
    if (Contains(t, "xray")) {
        return Icon("Xray", 0, white);
    }
    if (c.BASE1 == "UKN") {
        return Icon("UnknownStar", 0, base);
    }
    // Takes the type in its original case, because that test is case-sensitive.
    if (IsBlackHoleType(type)) {
        return Icon("BlackHole", 0, white);
    }
    constexpr std::pair<std::string_view, std::string_view> kDwarfs[] = {
        {"L", "Ldwarf"}, {"Y", "Ydwarf"}, {"T", "Tdwarf"}};
    // Whole-value matches: "T" gives "Tdwarf", while "T5" would match nothing here.
    for (const auto& [base1, icon] : kDwarfs) {
        if (c.BASE1 == base1) {
            return Icon(std::string(icon), 0, white);
        }
    }
    if (type == "Magnetar" || type == "Soft Gamma Repeater") {
        return Icon("Magnetar", 0, white);
    }
    if (Contains(t, "pulsar") || Contains(t, "neutron")) {
        return Icon("Pulsar", 0, white);
    }
    // No special icon applies: the item keeps its template's sprite and is coloured from its base.
    return NoIcon(base);
}

}  // namespace

std::string LowerCase(std::string text) {
    // The unsigned char parameter matters: passing a negative char to tolower is undefined, and
    // bytes outside ASCII can be negative.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string WithoutWhiteSpace(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](unsigned char c) { return std::isspace(c) != 0; }),
               text.end());
    return text;
}

bool IsBlackHoleType(const std::string& type) {
    // The parts catch whole families, so "Radio galaxy" fits through "gala".
    return IsOneOf(type, kBlackHoles) || Contains(type, "gala") || Contains(type, "LINER");
}

KindRow DispatchRow(const std::string& type) {
    const std::string lower = LowerCase(type);
    if (type == "Natural") {
        return KindRow::Natural;
    }
    if (Contains(lower, "disk") || Contains(lower, "asteroid")) {
        return KindRow::Disk;
    }
    if (type == "Magnetar") {
        return KindRow::Magnetar;
    }
    if (type == "Soft Gamma Repeater") {
        return KindRow::SoftGammaRepeater;
    }
    // These rows must precede Star: "Neutron Star" holds "star" too and would otherwise be taken
    // as an ordinary one. The same goes for the black hole row and a type such as "Starburst
    // galaxy".
    if (Contains(lower, "pulsar")) {
        return KindRow::Pulsar;
    }
    if (Contains(lower, "neutron")) {
        return KindRow::Neutron;
    }
    if (IsBlackHoleType(type)) {
        return KindRow::BlackHole;
    }
    if (Contains(lower, "xray")) {
        return KindRow::Xray;
    }
    // "mass center" holds no "star", yet a pair's mass centre reads as one.
    if (Contains(lower, "star") || type == "Mass Center") {
        return KindRow::Star;
    }
    // Types that fit no test end here, for example "White Dwarf" or an empty type.
    return KindRow::Other;
}

bool IsPlanetaryRow(KindRow row) {
    return row == KindRow::Natural || row == KindRow::Disk;
}

bool IsCatalogueNamedPlanet(const std::string& name) {
    const auto digits = std::count_if(name.begin(), name.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
    // "J1407+6312" has J, a plus and eight digits, so it passes. "BD+20 307" would pass too, with
    // B, a plus and five digits, which is why the BD prefix is ruled out separately.
    return (name.starts_with('J') || name.starts_with('B')) &&
           (Contains(name, "+") || Contains(name, "-")) && digits > 3 && !name.starts_with("BD");
}

ItemIcon ChooseItemIcon(const SystemComponent& c, const ObjectInfo& record) {
    const std::string type = Text(c.TYPE);
    const std::string t = LowerCase(type);
    // A brown dwarf with a BASE1 is treated as a star: with "T" it reaches StellarIcon and gets
    // "Tdwarf".
    const bool bareBrownDwarf = type == "Brown Dwarf" && !IsSet(c.BASE1);
    if (Contains(t, "planet") || Contains(t, "natural") || Contains(t, "disk") ||
        Contains(t, "asteroid") || bareBrownDwarf) {
        return PlanetaryIcon(c, record, bareBrownDwarf);
    }
    // Comes before the stellar tests, so a BASE1 such as "DA" decides the icon whatever the
    // stellar type says.
    if (type == "White Dwarf" || Text(c.BASE1).starts_with('D')) {
        return Icon("Billboard1", 0, ItemIcon::Colour::WhiteDwarf);
    }
    // Young and late stars skip StellarIcon altogether, so even a BASE1 of "UKN" leaves them with
    // the enveloped icon.
    if (!ContainsAny(type, kYoungOrLate)) {
        return StellarIcon(c);
    }
    return Icon("EnvelopedStar", 0, ItemIcon::Colour::FromBase);
}

std::string PlanetIconKey(const NullableString& planetType, const NullableString& subtype) {
    // "Giant planet" without a subtype becomes "giantplanet"; if both are missing the key is
    // empty.
    if (!IsSet(subtype)) {
        return LowerCase(WithoutWhiteSpace(Text(planetType)));
    }
    for (const auto& [name, key] : kSubtypeKeys) {
        if (*subtype == name) {
            return std::string(key);
        }
    }
    // An unlisted subtype supplies its own key: "Water world" becomes "waterworld", whereas the
    // listed "Hot Jupiter" has already returned "jovian".
    return LowerCase(WithoutWhiteSpace(*subtype));
}

}  // namespace Orvenna::panels
