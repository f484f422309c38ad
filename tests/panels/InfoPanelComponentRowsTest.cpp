// The rows one component shows: its kind lines, its stellar and planetary quantities in the
// user's units, and the two unit switches.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "panels/ComponentPanelFixture.h"

namespace {

using namespace componentfixture;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own. The tests
// set the globals they need first, then open a body with Show and read labels, rows and sprites
// back from the panel.
class InfoPanelComponentRowsTest : public ComponentPanelFixture {};

// A specialised type puts its family on the kind line and itself on the subtype line: "Millisecond
// Pulsar" stands under "Neutron Star". A type that is its own family, such as "Magnetar", leaves
// the kind line empty.
TEST_F(InfoPanelComponentRowsTest, KindLinesByType) {
    struct Case {
        const char* type;
        bool stellar;
        bool planetary;
        std::string kind;  // of the section shown
        std::string subtype;
        std::string icon;
    };
    // "Mass Center" has to stay the last entry, because the colour check after the loop reads the
    // icon of whichever body was shown last.
    const std::vector<Case> cases = {
        {"Natural", false, true, "", CS(11), "NaturalSatellite"},
        {"Debris Disk", false, true, "", "Debris Disk", "DiskIcon"},
        {"Magnetar", true, false, "", "Magnetar", "magnetar"},
        {"Soft Gamma Repeater", true, false, "Magnetar", "Soft Gamma Repeater", "magnetar"},
        {"Millisecond Pulsar", true, false, "Neutron Star", "Millisecond Pulsar", "pulsar"},
        {"Neutron Star", true, false, "", "Neutron Star", "pulsar"},
        {"Stellar black hole", true, false, "", "Stellar black hole", "pin0"},
        {"High Mass Xray Binary", true, false, "", "High Mass X-ray Binary Binary", "XrayBinary"},
        {"X-ray Binary", true, false, "", "X-ray Binary", "Single"},
        {"Star", true, false, "Star", "Star", "Single"},
        {"Mass Center", true, false, "", "Mass Center", "MassCenter"},
    };
    for (const Case& c : cases) {
        ComponentPtr body = Body("Body", c.type);
        // The two planetary types, "Natural" and "Debris Disk", are opened with BASE1 unset, so no
        // class is there to speak for the stellar section.
        if (c.planetary) {
            body->BASE1.reset();
        }
        Show(body);
        EXPECT_EQ(IsShown(panel->StellarInfoSection.get()), c.stellar) << c.type;
        // The stellarInfo flag has to agree with what the section shows, so both are compared with
        // the same expected value.
        EXPECT_EQ(panel->stellarInfo, c.stellar) << c.type;
        EXPECT_EQ(IsShown(panel->PlanetaryInfoSection.get()), c.planetary) << c.type;
        // Only the labels of the visible section are compared. In the stellar section the two
        // Magnetar labels serve as the general kind and subtype lines, for plain stars and black
        // holes too.
        if (c.stellar) {
            EXPECT_EQ(Text(&InfoPanel::MagnetarTypeValue), c.kind) << c.type;
            EXPECT_EQ(Text(&InfoPanel::MagnetarSubTypeValue), c.subtype) << c.type;
            EXPECT_EQ(panel->StellarTypeIcon->spriteName(), c.icon) << c.type;
        } else {
            EXPECT_EQ(Text(&InfoPanel::PlanetTypeValueLabel), c.kind) << c.type;
            EXPECT_EQ(Text(&InfoPanel::PlanetSubTypeValueLabel), c.subtype) << c.type;
            EXPECT_EQ(panel->PlanetTypeIcon->spriteName(), c.icon) << c.type;
        }
    }
    // The mass centre's icon is drawn black.
    EXPECT_EQ(panel->StellarTypeIcon->color, engine::Color(0, 0, 0, 1));
}

// Either field keeps a body of type "Star" from counting as an ordinary star, but at different
// points: with a zone class the subtype line is still written while the section stays hidden, with
// a planet type the line stays empty.
TEST_F(InfoPanelComponentRowsTest, StarsWithAZoneClassOrAPlanetType) {
    ComponentPtr zoned = Body("Zoned", "Star");
    zoned->ZONECLASS = "Hot";
    Show(zoned);
    EXPECT_FALSE(IsShown(panel->StellarInfoSection.get()));
    EXPECT_EQ(Text(&InfoPanel::MagnetarSubTypeValue), "Star");

    ComponentPtr typed = Body("Typed", "Star");
    typed->PLANETTYPE = "Giant planet";
    Show(typed);
    EXPECT_FALSE(panel->stellarInfo);
    EXPECT_EQ(Text(&InfoPanel::MagnetarSubTypeValue), "");
}

// The expected icon names differ in case from the search keys: the key "icygiant" finds the sprite
// "Icygiant". The match therefore has to ignore case.
TEST_F(InfoPanelComponentRowsTest, PlanetTypeLinesAndIcons) {
    struct Case {
        ComponentPtr planet;
        std::string type;
        std::string subtype;
        std::string icon;
    };
    const std::vector<Case> cases = {
        // Hot Jupiters search "jovian": the giant's default icon gives way to the match.
        {Planet("Hot", "Giant planet", "Hot Jupiter"), "Giant planet", "Hot Jupiter", "Jovian"},
        {Planet("Icy", "Giant planet", "Ice giant"), "Giant planet", "Ice giant", "Icygiant"},
        // Without a subtype the type moves to the subtype line; rocky planets are "Rocky".
        {Planet("Rock", "Terrestrial"), "", "Rocky", "Barren"},
        {Planet("Lava", "Terrestrial", "Lava world"), "Rocky", "Lava world", "Lavaworld"},
        // The same name twice shows once, as the subtype.
        {Planet("Dwarf", "Dwarf planet", "Dwarf planet"), "", "Dwarf planet", "DwarfPlanet"},
    };
    for (const Case& c : cases) {
        Show(c.planet);
        EXPECT_EQ(Text(&InfoPanel::PlanetTypeValueLabel), c.type) << *c.planet->NAME;
        EXPECT_EQ(Text(&InfoPanel::PlanetSubTypeValueLabel), c.subtype) << *c.planet->NAME;
        EXPECT_EQ(panel->PlanetTypeIcon->spriteName(), c.icon) << *c.planet->NAME;
    }
}

// Several sprites can contain the key, and the search does not stop at the first. For "jovian" it
// passes "jovian-a" at index 0 and ends with "jovian-b" at index 2, so the order of the sprite
// list matters.
TEST_F(InfoPanelComponentRowsTest, IconSearchKeepsTheLastMatch) {
    // Set before the first Show, so that the replaced sprite list is in place when the panel looks
    // for its icon.
    withGlobals = [](CommonGlobals& globals) {
        globals.PlanetTypesIcons = Sprites({"jovian-a", "Barren rock", "jovian-b", "Neptunian"});
    };
    Show(Planet("Hot", "Giant planet", "Hot Jupiter"));
    EXPECT_EQ(panel->PlanetTypeIcon->spriteName(), "jovian-b");
    // A rocky planet without subtype also takes the barren sprites.
    Show(Planet("Rock", "Terrestrial"));
    EXPECT_EQ(panel->PlanetTypeIcon->spriteName(), "Barren rock");
}

// The name "Sun" opens rows that other stars do not get. It also makes a solar radius and mass of
// 1 real values, where for another star 1 stands for unknown and hides the row.
TEST_F(InfoPanelComponentRowsTest, TheSunsRows) {
    ComponentPtr sun = Body("Sun", "Star");
    sun->RADIUS_EARTH = 109.2f;
    sun->MASS_EARTH = 333000;
    sun->GRAVITY = 28;
    sun->VOLUME = 1.3e6f;
    sun->DENSITY = 1.41f;
    // The age is stored in years and shown in thousands of millions: 4.6e9 becomes "4.6".
    sun->AGE = 4.6e9f;
    Show(sun);
    ExpectTexts({
        {&InfoPanel::StellarRadiusValue, "1 " + CS(12)},
        {&InfoPanel::StellarMassValue, "1 " + CS(4)},
        {&InfoPanel::AgeValue, "4.6 " + CS(22)},
        {&InfoPanel::StellarRadiusSunValue, "109.2 " + CS(13)},
        {&InfoPanel::StellarMassSunValue, "333000 " + CS(14)},
        {&InfoPanel::StellarGravityValue, "28\n" + CS(16)},
        {&InfoPanel::StellarVolumeValue, "1300000\n" + CS(15)},
        {&InfoPanel::StellarDensityValue, "1.41 g/cm³"},
    });
    // The braces deduce a std::initializer_list, which requires the named rows and the plain
    // numbers to have one common type. The same list is checked as shown for the Sun and then as
    // hidden for the other star.
    const auto sunRows = {
        InfoPanel::StellarRadiusRow, InfoPanel::StellarMassRow, InfoPanel::AgeRow, 11, 12, 13};
    ExpectStellarRows(sunRows, true);
    // Another star of one solar radius: 1 is the unknown value.
    Show(Body("Sys A", "Star"));
    // The second star sets none of the Sun's comparison values, so both its rows and the
    // Earth-radii label must come out empty or hidden.
    ExpectStellarRows(sunRows, false);
    EXPECT_EQ(Text(&InfoPanel::StellarRadiusSunValue), "");
}

// A comparison value that was not set must leave its label empty, not print 0 with a unit, and its
// row must stay hidden.
TEST_F(InfoPanelComponentRowsTest, TheSunWithoutComparisonValuesShowsNoZeros) {
    ComponentPtr sun = Body("Sun", "Star");
    sun->RADIUS_EARTH = 109.2f;
    Show(sun);
    ExpectTexts({
        {&InfoPanel::StellarRadiusSunValue, "109.2 " + CS(13)},
        {&InfoPanel::StellarMassSunValue, ""},
        {&InfoPanel::StellarGravityValue, ""},
        {&InfoPanel::StellarDensityValue, ""},
    });
    // Only the rows that carry a value are shown.
    std::vector<bool> shown;
    // The count proves that exactly one of the Sun's rows is shown, and the check of the radius
    // label's parent proves which one. Neither check would be enough alone.
    for (int row : InfoPanel::SunRows) {
        shown.push_back(StellarRow(row));
    }
    EXPECT_EQ(std::count(shown.begin(), shown.end(), true), 1);
    const auto* radiusRow = panel->StellarRadiusSunValue->transform()->parent()->gameObject();
    EXPECT_TRUE(IsShown(radiusRow));
}

// A circumference in AU wins over one in kilometres and ignores the unit system: the third case
// sets both and shows "0.25 AU". Without AU, unit system 1 turns 40075 km into 24901.4414 miles, a
// factor of about 0.62137. Results are rounded to four decimals, so 1.23456 becomes 1.2346.
TEST_F(InfoPanelComponentRowsTest, CircumferenceInTheUnitSystem) {
    struct Case {
        int units;
        float km;
        float au;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, 40075, 0, "40075 " + CS(18)},
        {1, 40075, 0, "24901.4414 " + CS(19)},
        {0, 40075, 0.25f, "0.25 AU"},
        {1, 0, 1.23456f, "1.2346 AU"},
    };
    for (const Case& c : cases) {
        // The unit system is a global, read while the rows are filled, so it has to be set before
        // Show.
        CommonGlobals::UnitSystem = c.units;
        ComponentPtr hole = Body("Hole", "Stellar black hole");
        hole->CIRC_KM = c.km;
        hole->CIRC_AU = c.au;
        Show(hole);
        EXPECT_TRUE(StellarRow(InfoPanel::CircumferenceRow));
        EXPECT_EQ(Text(&InfoPanel::CircumferenceValue), c.text);
    }
}

// Very large values are written with an exponent and an explicit sign, 1e12 as "1E+12", while
// small ones such as 0.0016 stay in plain decimals.
TEST_F(InfoPanelComponentRowsTest, QuantityRowsShowExactlyWhenSet) {
    ComponentPtr pulsar = Body("PSR", "Pulsar");
    pulsar->MAGNETICSTR_GAUSS = 1e12f;
    pulsar->BLACKBODYTEMP_KEV = 0.5f;
    pulsar->LUMINOSITY_ERG = 3e33f;
    pulsar->BARYCENTRICPER_S = 0.0016f;
    pulsar->BARYCENTRICROT_HZ = 641.9f;
    pulsar->REDSHIFT = 0.01f;
    Show(pulsar);
    ExpectTexts({
        {&InfoPanel::MagneticFieldValue, "1E+12 " + CS(36)},
        {&InfoPanel::BlackBodyTemperatureValue, "0.5 KeV"},
        {&InfoPanel::LuminosityValue, "3E+33 erg/s"},
        {&InfoPanel::BarycentricPeriodValue, "0.0016 s"},
        {&InfoPanel::BarycentricRotationValue, "641.9 hz"},
        {&InfoPanel::RedshiftCompValue, "0.01"},
    });
    // Rows are named by index here. The second pulsar sets none of these quantities, so each row
    // listed for the first must be hidden for it, along with rows 8, 9 and 10.
    ExpectStellarRows({0, 1, 3, 4, 5, 14}, true);
    Show(Body("PSR 2", "Pulsar"));
    ExpectStellarRows({0, 1, 3, 4, 5, 8, 9, 10, 14}, false);
}

// A row's own state is separate from that of its section. The luminosity row is switched on for a
// moon as well, but that must not bring up the stellar section around it.
TEST_F(InfoPanelComponentRowsTest, LuminosityAloneLeavesTheStellarSectionHidden) {
    ComponentPtr moon = Body("Glow", "Natural");
    moon->LUMINOSITY_ERG = 1e30f;
    Show(moon);
    EXPECT_TRUE(StellarRow(InfoPanel::LuminosityRow));
    EXPECT_FALSE(IsShown(panel->StellarInfoSection.get()));
}

// One field feeds a label in each section, and both rows are switched on even though the body is a
// planet.
TEST_F(InfoPanelComponentRowsTest, OblatenessInBothSections) {
    ComponentPtr planet = Planet("Flat", "Giant planet", "Gas giant");
    planet->OBLATENESS = 0.06487f;
    Show(planet);
    EXPECT_EQ(Text(&InfoPanel::OblatenessValue), "0.06487");
    EXPECT_EQ(Text(&InfoPanel::PlanetOblatenessValue), "0.06487");
    EXPECT_TRUE(StellarRow(InfoPanel::OblatenessRow));
    EXPECT_TRUE(PlanetRow(InfoPanel::PlanetOblatenessRow));
}

struct SizeCase {
    const char* what;
    ComponentPtr planet;
    int units;
    std::string mass;    // empty: the row is hidden
    std::string radius;  // empty: the row is hidden
};

TEST_F(InfoPanelComponentRowsTest, MassAndRadiusUnits) {
    // Changes the body through the shared pointer and hands the same pointer back, so a table
    // entry can build and fill its planet in one expression.
    const auto with = [](ComponentPtr planet, auto set) {
        set(*planet);
        return planet;
    };
    const std::vector<SizeCase> cases = {
        {"Jupiter",
         with(Planet("Jupiter", "Giant planet", "Gas giant"),
              [](SystemComponent& p) {
                  p.MASS_EARTH = 317.8f;
                  p.RADIUS_EARTH = 11.209f;
              }),
         0, "317.8 " + CS(14), "11.209 " + CS(13)},
        {"hot Jupiter",
         with(Planet("Hot", "Giant planet", "Hot Jupiter"),
              [](SystemComponent& p) {
                  p.MASS_JUPITER = 2;
                  p.RADIUS_JUPITER = 1.3f;
              }),
         0, "2 " + CS(20), "1.3 " + CS(17)},
        {"rocky planet in Jupiter radii opens in Earth radii",
         with(Planet("Rock", "Terrestrial"), [](SystemComponent& p) { p.RADIUS_JUPITER = 0.1f; }),
         0, "", "1.1209 " + CS(13)},
        {"rocky planet in Jupiter masses opens in Earth masses",
         with(Planet("Rock", "Terrestrial"), [](SystemComponent& p) { p.MASS_JUPITER = 0.01f; }), 0,
         "3.178 " + CS(14), ""},
        {"kilometres win",
         with(Planet("Km", "Terrestrial"),
              [](SystemComponent& p) {
                  // Both radii are set, and the text must come from the kilometres; with the Earth
                  // radius it would read 1.5.
                  p.RADIUS_EARTH = 1.5f;
                  p.RADIUS_KM = 9556.5f;
              }),
         0, "", "9556.5 " + CS(18)},
        {"miles",
         with(Planet("Mi", "Terrestrial"), [](SystemComponent& p) { p.RADIUS_KM = 40075; }), 1, "",
         "24901.4414 " + CS(19)},
        {"Earth masses to seven decimals",
         with(Planet("Light", "Terrestrial"), [](SystemComponent& p) { p.MASS_EARTH = 0.0553f; }),
         0, "0.0553 " + CS(14), ""},
    };
    for (const SizeCase& c : cases) {
        CommonGlobals::UnitSystem = c.units;
        Show(c.planet);
        // An empty expected text means a hidden row, so visibility is checked for each case and
        // the text only where a row should be there.
        EXPECT_EQ(PlanetRow(InfoPanel::PlanetMassRow), !c.mass.empty()) << c.what;
        EXPECT_EQ(PlanetRow(InfoPanel::PlanetRadiusRow), !c.radius.empty()) << c.what;
        if (!c.mass.empty()) {
            EXPECT_EQ(Text(&InfoPanel::PlanetMassValue), c.mass) << c.what;
        }
        if (!c.radius.empty()) {
            EXPECT_EQ(Text(&InfoPanel::PlanetRadiusValue), c.radius) << c.what;
        }
    }
}

// Tapping back must restore the stored value, not convert the rounded text again. For 3.883 Earth
// radii the text shows 0.3464 Jupiter radii, and 0.3464 * 11.209 would give 3.8828 instead of
// 3.883.
TEST_F(InfoPanelComponentRowsTest, EverySwitchTapChangesTheUnit) {
    struct Case {
        const char* what;
        ComponentPtr planet;
        const char* control;
        Label label;
        std::vector<std::string> texts;  // as opened, then after each tap
    };
    const auto with = [](ComponentPtr planet, auto set) {
        set(*planet);
        return planet;
    };
    // The mass factors are not exact inverses. 2 Jupiter masses give 2 * 317.8 = 635.6 Earth
    // masses, but 17.15 Earth masses give 17.15 * 0.003146 = 0.0539539 Jupiter masses, where
    // dividing by 317.8 would give about 0.0539648. Changing either factor changes these texts.
    const std::vector<Case> cases = {
        {"rocky planet of 0.1 Jupiter radii",
         with(Planet("Rock", "Terrestrial"), [](SystemComponent& p) { p.RADIUS_JUPITER = 0.1f; }),
         "SwitchRadius",
         &InfoPanel::PlanetRadiusValue,
         {"1.1209 " + CS(13), "0.1 " + CS(17), "1.1209 " + CS(13)}},
        // The Earth-radii text 22.418 holds the digit 2: looking for the number in the text
        // would write Earth radii at every tap.
        {"giant of 2 Jupiter radii",
         with(Planet("Big", "Giant planet", "Gas giant"),
              [](SystemComponent& p) { p.RADIUS_JUPITER = 2; }),
         "SwitchRadius",
         &InfoPanel::PlanetRadiusValue,
         {"2 " + CS(17), "22.418 " + CS(13), "2 " + CS(17), "22.418 " + CS(13)}},
        {"giant in Earth radii",
         with(Planet("Nep", "Giant planet", "Ice giant"),
              [](SystemComponent& p) { p.RADIUS_EARTH = 3.883f; }),
         "SwitchRadius",
         &InfoPanel::PlanetRadiusValue,
         {"3.883 " + CS(13), "0.3464 " + CS(17), "3.883 " + CS(13)}},
        {"giant of 2 Jupiter masses",
         with(Planet("Hot", "Giant planet", "Hot Jupiter"),
              [](SystemComponent& p) { p.MASS_JUPITER = 2; }),
         "SwitchMass",
         &InfoPanel::PlanetMassValue,
         {"2 " + CS(20), "635.6 " + CS(14), "2 " + CS(20)}},
        {"giant in Earth masses",
         with(Planet("Nep", "Giant planet", "Ice giant"),
              [](SystemComponent& p) { p.MASS_EARTH = 17.15f; }),
         "SwitchMass",
         &InfoPanel::PlanetMassValue,
         {"17.15 " + CS(14), "0.0539539 " + CS(20), "17.15 " + CS(14)}},
    };
    for (const Case& c : cases) {
        Show(c.planet);
        EXPECT_EQ(Text(c.label), c.texts[0]) << c.what;
        // Starts at 1 because texts[0] is the text before any tap. The taps build on each other,
        // so a switch that stuck in one unit would fail at the second tap.
        for (std::size_t tap = 1; tap < c.texts.size(); ++tap) {
            TapSwitch(c.control);
            EXPECT_EQ(Text(c.label), c.texts[tap]) << c.what << ", tap " << tap;
        }
    }
}

// The name "Earth" brings fixed texts. Of these, the radius line alone follows the unit system,
// 6371 or 3958.8; mass, gravity and volume read the same in both.
TEST_F(InfoPanelComponentRowsTest, EarthsFixedTexts) {
    for (int units : {0, 1}) {
        CommonGlobals::UnitSystem = units;
        ComponentPtr earth = Planet("Earth", "Terrestrial", "Earthlike");
        // Volume 5 and gravity 7 must not appear anywhere: the expected lines give 1 Earth unit
        // for both, which shows that these fields are not printed.
        earth->VOLUME = 5;
        earth->GRAVITY = 7;
        earth->DENSITY = 5.514f;
        Show(earth);
        // Goes into the failure messages, so that a mismatch tells which unit system was active.
        const std::string what = "units " + std::to_string(units);
        ExpectTexts(
            {
                {&InfoPanel::PlanetMassEarthValue, "5.972 * 10²⁴ kg"},
                {&InfoPanel::PlanetRadiusEarthValue,
                 units == 0 ? "6371 " + CS(18) : "3958.8 " + CS(19)},
                {&InfoPanel::PlanetRadiusValue, "1 " + CS(13)},
                {&InfoPanel::PlanetMassValue, "1 " + CS(14)},
                {&InfoPanel::PlanetGravityValue, "9.80665 m/s²\n1 " + CS(16)},
                {&InfoPanel::PlanetVolumeValue, "1.08321 * 10¹² km³\n1 " + CS(15)},
                {&InfoPanel::PlanetDensityValue, "5.514 g/cm³   "},
            },
            what);
        ExpectPlanetRows({InfoPanel::PlanetMassRow, InfoPanel::GravityRow, InfoPanel::VolumeRow,
                          InfoPanel::DensityRow},
                         true);
    }
    // Any other body clears Earth's own lines.
    Show(Planet("Mars", "Terrestrial"));
    ExpectTexts({{&InfoPanel::PlanetMassEarthValue, ""}, {&InfoPanel::PlanetRadiusEarthValue, ""}});
}

// The method is looked up without regard to case: the body's "transit" finds the entry "Transit"
// and its tip, while the label keeps the body's own spelling.
TEST_F(InfoPanelComponentRowsTest, StatusDiscoveryAndClass) {
    // In each entry the second argument is the name matched against the body, the third the plain
    // description, and the last the translations by language code; "Imaging" has none.
    CommonGlobals::discMethods = {
        DefaultInfo(std::nullopt, "Transit", "A planet crosses its star", std::nullopt,
                    std::nullopt,
                    save::OrderedMap<std::string, std::string>{{"fr", "Une planète passe devant"}}),
        DefaultInfo(std::nullopt, "Imaging", "A picture of the planet", std::nullopt, std::nullopt,
                    std::nullopt)};
    ComponentPtr first = Planet("Sys b", "Giant planet", "Gas giant");
    first->STATUS = "Candidate";
    first->DISCOVERED_YEAR = 1995;
    first->DISC_METHOD = "transit";
    first->FACILITY = "La Silla";
    first->AXIALTILT = 3.13f;
    first->MASSCLASS = "Jovian";
    Show(first);
    ExpectTexts({
        {&InfoPanel::ObjectStatusValue, CS(197)},
        {&InfoPanel::ObjectDiscoveryYearValue, "1995"},
        {&InfoPanel::ObjectDiscoveryMethodValue, "transit"},
        {&InfoPanel::ObjectFacilityValue, "La Silla"},
        {&InfoPanel::AxialTiltValue, "3.13°"},
        {&InfoPanel::MassClassValueLabel, "Jovian"},
    });
    EXPECT_EQ(panel->ObjectStatusImage->spriteName(), "StatusCandidate");
    EXPECT_EQ(panel->infoPanelTipTextNormal->text, "A planet crosses its star");
    EXPECT_TRUE(IsShown(panel->MassClassSection.get()));
    ExpectPlanetRows(
        {InfoPanel::StatusRow, InfoPanel::DiscoveryYearRow, InfoPanel::DiscoveryMethodRow,
         InfoPanel::FacilityRow, InfoPanel::AxialTiltRow},
        true);
}

// Needs one panel that shows two bodies in turn, so it opens a whole record and taps list items,
// where the other tests call Show for a single body.
TEST_F(InfoPanelComponentRowsTest, TheNextBodyKeepsAnUnknownStatusAndAnUntranslatedTip) {
    CommonGlobals::language = "fr";
    CommonGlobals::discMethods = {
        DefaultInfo(std::nullopt, "Transit", "A planet crosses its star", std::nullopt,
                    std::nullopt,
                    save::OrderedMap<std::string, std::string>{{"fr", "Une planète passe devant"}}),
        DefaultInfo(std::nullopt, "Imaging", "A picture of the planet", std::nullopt, std::nullopt,
                    std::nullopt)};
    ComponentPtr first = Planet("Sys b", "Giant planet", "Gas giant");
    first->STATUS = "Confirmed";
    first->DISC_METHOD = "Transit";
    first->MASSCLASS = "Jovian";
    ComponentPtr second = Planet("Sys c", "Giant planet", "Gas giant");
    // "Doubtful" is a status the panel does not know. The row still shows, because a status is
    // set, but the text and image stay those of the "Confirmed" body before it.
    second->STATUS = "Doubtful";
    // "Imaging" has no French text, so with the language set to "fr" the tip keeps the previous
    // body's translation and does not fall back to the English description.
    second->DISC_METHOD = "Imaging";
    ComponentPtr star = Body("Sys A", "Star");
    star->CHILDREN = std::vector<ComponentPtr>{first, second};
    ObjectInfo record;
    record.NAME = "Sys";
    record.SYSTEMTYPE = "Single Star";
    record.COMPONENT = std::vector<ComponentPtr>{star};
    ASSERT_NE(Open(record, "Sys"), nullptr);
    // The items are the star followed by its two planets, so indices 1 and 2 are "Sys b" and "Sys
    // c". ASSERT stops the test here if the list is shorter, before the indexing below.
    ASSERT_EQ(panel->InfoPanelComponents.size(), 3u);
    panel->InfoPanelComponents[1]->GetComponent<ui::Button>()->Press();
    EXPECT_EQ(Text(&InfoPanel::ObjectStatusValue), CS(196));
    EXPECT_EQ(panel->infoPanelTipTextNormal->text, "Une planète passe devant");
    panel->InfoPanelComponents[2]->GetComponent<ui::Button>()->Press();
    EXPECT_TRUE(PlanetRow(InfoPanel::StatusRow));
    EXPECT_EQ(Text(&InfoPanel::ObjectStatusValue), CS(196));
    EXPECT_EQ(panel->ObjectStatusImage->spriteName(), "StatusConfirmed");
    EXPECT_EQ(panel->infoPanelTipTextNormal->text, "Une planète passe devant");
    ExpectPlanetRows({InfoPanel::DiscoveryYearRow, InfoPanel::FacilityRow, InfoPanel::AxialTiltRow},
                     false);
    // Unlike the status text and the tip, the mass class does not carry over: "Sys b" had
    // "Jovian", "Sys c" has none, and the section must go.
    EXPECT_FALSE(IsShown(panel->MassClassSection.get()));
}

}  // namespace
