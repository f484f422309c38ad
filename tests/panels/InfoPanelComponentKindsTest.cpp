// Which section and kind lines a body's type takes, and which icon its list item shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/ComponentKinds.h"

namespace {

using Orvenna::panels::ChooseItemIcon;
using Orvenna::panels::DispatchRow;
using Orvenna::panels::ItemIcon;
using Orvenna::panels::KindRow;

// Checks the order of the dispatch table as well as its words. "Neutron Star" also ends in "Star",
// the word that puts "Variable Star" in the star's row, yet it must come out as Neutron, so the
// neutron row has to be tried before the star row. Moving a row can change results without any
// condition being edited.
TEST(InfoPanelComponentKinds, DispatchTakesTheFirstFittingRow) {
    // "White Dwarf", "Brown Dwarf" and "Planet" fit no row and fall through to Other.
    const std::vector<std::pair<std::string, KindRow>> cases = {
        {"Natural", KindRow::Natural},
        // Only the exact word is a moon's row; other spellings go on down the table.
        {"natural", KindRow::Other},
        {"Debris Disk", KindRow::Disk},
        {"Asteroid belt", KindRow::Disk},
        {"Magnetar", KindRow::Magnetar},
        {"Soft Gamma Repeater", KindRow::SoftGammaRepeater},
        {"Millisecond Pulsar", KindRow::Pulsar},
        {"Neutron Star", KindRow::Neutron},
        {"Stellar black hole", KindRow::BlackHole},
        {"Seyfert galaxy", KindRow::BlackHole},
        {"LINER-type AGN", KindRow::BlackHole},
        // Case-sensitive: "liner" is no active galaxy.
        {"liner", KindRow::Other},
        {"High Mass Xray Binary", KindRow::Xray},
        // The hyphen keeps "xray" out, and "x-ray binary" holds no "star".
        {"X-ray Binary", KindRow::Other},
        {"Star", KindRow::Star},
        {"Variable Star", KindRow::Star},
        {"Mass Center", KindRow::Star},
        {"White Dwarf", KindRow::Other},
        {"Brown Dwarf", KindRow::Other},
        {"Planet", KindRow::Other},
    };
    for (const auto& [type, row] : cases) {
        EXPECT_EQ(DispatchRow(type), row) << type;
    }
}

// An empty planetType or subtype leaves the field as the SystemComponent constructor made it,
// instead of storing an empty string. BASE1 defaults to "G", so planets and moons in the table
// below carry a class too unless their case passes another.
SystemComponent KindBody(const std::string& name, const std::string& type,
                         const std::string& planetType = "", const std::string& subtype = "",
                         const std::string& base1 = "G") {
    SystemComponent body;
    body.NAME = name;
    body.TYPE = type;
    if (!planetType.empty()) {
        body.PLANETTYPE = planetType;
    }
    if (!subtype.empty()) {
        body.PLANETSUBTYPE = subtype;
    }
    // Assigned without an emptiness check, unlike the two fields above: "" gives a body whose
    // class is present but empty, as in the brown dwarf case.
    body.BASE1 = base1;
    return body;
}

// Both fields steer the icon. The name "The Solar System" brings sprites named after the bodies,
// and the type "Single Planet" turns a gas giant's icon_jovian into coldjovian.
ObjectInfo SystemNamed(const std::string& name, const std::string& systemType = "Single Star") {
    ObjectInfo record;
    record.NAME = name;
    record.SYSTEMTYPE = systemType;
    return record;
}

// Some bodies fit more than one rule, so the table also fixes which rule wins. "Sirius B" is of
// type Star, but its class "DA" gives it the white dwarf look; "WD 1" gets the same look from its
// type in spite of class "K".
TEST(InfoPanelComponentKinds, ItemIcons) {
    using Colour = ItemIcon::Colour;
    struct Case {
        const char* what;
        SystemComponent body;
        ObjectInfo record;
        std::string icon;  // empty: the template's sprite
        int size;
        Colour colour;
        // Not the same as having type "Natural": the moon "HD 1 b I" of another system expects
        // false, the Moon of the Solar System true.
        bool moon = false;
    };
    // Name, type and subtype equal those of the "hot Jupiter" case, so TAIL alone turns hotjovian
    // into joviantail. The tail must be checked before the subtype.
    SystemComponent tailed = KindBody("HD 1 b", "Planet", "Giant planet", "Hot Jupiter");
    tailed.TAIL = true;
    const ObjectInfo other = SystemNamed("HD 1");
    const ObjectInfo sun = SystemNamed("The Solar System");
    // "J1407+6312 b" has eight digits and counts as a catalogue name, so pplanet replaces its
    // subtype's icon. "J14+6 b" has three digits and "BD+20 2457 b" another prefix; both keep
    // lavaworld.
    const std::vector<Case> cases = {
        {"catalogue-named rocky planet",
         KindBody("J1407+6312 b", "Planet", "Terrestrial", "Lava world"), other, "pplanet", -100,
         Colour::White},
        {"a BD name is no catalogue name",
         KindBody("BD+20 2457 b", "Planet", "Terrestrial", "Lava world"), other, "lavaworld", -100,
         Colour::White},
        {"three digits are too few", KindBody("J14+6 b", "Planet", "Terrestrial", "Lava world"),
         other, "lavaworld", -100, Colour::White},
        {"rocky planet of a single-planet record", KindBody("Kepler b", "Planet", "Terrestrial"),
         SystemNamed("Kepler", "Single Planet"), "pplanet", -100, Colour::White},
        {"rocky planet of another subtype",
         KindBody("HD 1 c", "Planet", "Terrestrial", "Super-Earth"), other, "hotbarren", -100,
         Colour::White},
        {"hot Jupiter", KindBody("HD 1 b", "Planet", "Giant planet", "Hot Jupiter"), other,
         "hotjovian", -70, Colour::White},
        {"a tail comes first", tailed, other, "joviantail", -70, Colour::White},
        {"gas giant", KindBody("HD 1 d", "Planet", "Giant planet", "Gas giant"), other,
         "icon_jovian", -70, Colour::White},
        {"gas giant of a single-planet record",
         KindBody("HD 1 d", "Planet", "Giant planet", "Gas giant"),
         SystemNamed("HD 1", "Single Planet"), "coldjovian", -70, Colour::White},
        {"giant of another subtype", KindBody("HD 1 e", "Planet", "Giant planet", "Mini"), other,
         "", 0, Colour::White},
        {"planet of an unknown type", KindBody("HD 1 f", "Planet"), other, "unknown", -100,
         Colour::White},
        {"moon outside the Solar System", KindBody("HD 1 b I", "Natural"), other, "barren", -200,
         Colour::White},
        {"disk", KindBody("HD 1 disk", "Debris Disk"), other, "icon_debris", -50, Colour::White},
        {"brown dwarf without a class", KindBody("HD 1 B", "Brown Dwarf", "", "", ""), other,
         "icon_jovian", -150, Colour::White},
        {"the Moon", KindBody("Moon", "Natural"), sun, "icon_Moon", -150, Colour::White, true},
        {"Earth", KindBody("Earth", "Planet", "Terrestrial", "Earthlike"), sun, "Earth", -150,
         Colour::White},
        {"dwarf planet", KindBody("Pluto", "Dwarf planet"), sun, "Pluto", -150, Colour::White},
        {"Saturn keeps its size", KindBody("Saturn", "Planet", "Giant planet", "Gas giant"), sun,
         "Saturn", 0, Colour::White},
        {"belt", KindBody("Kuiper belt", "Asteroid belt"), sun, "icon_debris", -50, Colour::White},
        {"outer planet", KindBody("Uranus", "Planet", "Giant planet", "Ice giant"), sun, "Uranus",
         -100, Colour::White},
        {"DA star of any type", KindBody("Sirius B", "Star", "", "", "DA"), other, "Billboard1", 0,
         Colour::WhiteDwarf},
        {"white dwarf", KindBody("WD 1", "White Dwarf", "", "", "K"), other, "Billboard1", 0,
         Colour::WhiteDwarf},
        {"X-ray source", KindBody("X 1", "High Mass Xray Binary"), other, "Xray", 0, Colour::White},
        {"unknown class", KindBody("U 1", "Star", "", "", "UKN"), other, "UnknownStar", 0,
         Colour::FromBase},
        {"black hole", KindBody("BH 1", "Stellar black hole"), other, "BlackHole", 0,
         Colour::White},
        {"L dwarf", KindBody("L 1", "Star", "", "", "L"), other, "Ldwarf", 0, Colour::White},
        {"soft gamma repeater", KindBody("SGR 1", "Soft Gamma Repeater"), other, "Magnetar", 0,
         Colour::White},
        {"neutron star", KindBody("NS 1", "Neutron Star"), other, "Pulsar", 0, Colour::White},
        {"ordinary star", KindBody("HD 1 A", "Star"), other, "", 0, Colour::FromBase},
        {"young star", KindBody("T 1", "T Tauri Star"), other, "EnvelopedStar", 0,
         Colour::FromBase},
        {"post-AGB star", KindBody("P 1", "Post-AGB Star"), other, "EnvelopedStar", 0,
         Colour::FromBase},
    };
    for (const Case& c : cases) {
        const ItemIcon icon = ChooseItemIcon(c.body, c.record);
        // hasIcon needs no column of its own: an empty expected name stands for false. The colour
        // is checked even then, since "ordinary star" keeps the template's sprite but still takes
        // its colour from the base.
        EXPECT_EQ(icon.hasIcon, !c.icon.empty()) << c.what;
        EXPECT_EQ(icon.name, c.icon) << c.what;
        EXPECT_EQ(icon.sizeDelta, c.size) << c.what;
        EXPECT_EQ(icon.colour, c.colour) << c.what;
        EXPECT_EQ(icon.isMoon, c.moon) << c.what;
    }
}

// The subtype decides the key when it has one to give: two bodies of type "Giant planet" come out
// as "jovian" and "icygiant" by subtype alone.
TEST(InfoPanelComponentKinds, PlanetIconKeys) {
    using Orvenna::panels::PlanetIconKey;
    // A missing subtype and an empty one both fall back to the type, lower-cased and without
    // spaces: "Dwarf planet" with "" gives "dwarfplanet".
    const std::vector<std::tuple<NullableString, NullableString, std::string>> cases = {
        {"Giant planet", "Hot Jupiter", "jovian"},
        {"Giant planet", "Ultra hot Neptune", "neptunian"},
        {"Giant planet", "Ice giant", "icygiant"},
        {"Giant planet", "Super-puff", "superpuff"},
        {"Terrestrial", "Lava world", "lavaworld"},
        {"Terrestrial", std::nullopt, "terrestrial"},
        {"Dwarf planet", "", "dwarfplanet"},
    };
    for (const auto& [type, subtype, key] : cases) {
        // A null subtype cannot be streamed as text, so the failure message prints "none" for it.
        EXPECT_EQ(PlanetIconKey(type, subtype), key) << subtype.value_or("none");
    }
}

}  // namespace
