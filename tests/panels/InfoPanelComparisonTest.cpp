// The comparison page: the reference each kind of body is compared with, the rows with their
// missing values, the orbits to scale and the unit switches.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/SaveTypes.h"
#include "panels/InfoPanel.h"
#include "panels/InfoPanelPagesFixture.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/EllipseOutline.h"

namespace {

using Orvenna::InfoPanelComparison;
using testing::HasSubstr;

// Makes a body with nothing to show yet: the numbers set here count as absent, so a test
// overwrites just those whose rows it wants to see.
ComponentPtr ComparedBody(const std::string& name, const std::string& type,
                          const std::string& planetType = "") {
    auto body = std::make_shared<SystemComponent>();
    body->NAME = name;
    body->TYPE = type;
    // Left unset when empty, so the code under test meets a missing planet type and not an empty
    // string.
    if (!planetType.empty()) {
        body->PLANETTYPE = planetType;
    }
    // The catalogue's values for "none given".
    body->MASS_SOL = body->RADIUS_SOL = 1;
    body->MASS_EARTH = body->MASS_JUPITER = 1;
    body->RADIUS_EARTH = body->RADIUS_JUPITER = body->RADIUS_KM = 1;
    body->PERIOD_DAYS = 100;
    return body;
}

// Every record starts as a "Single Star" system; a test that needs another system type changes its
// own copy.
ObjectInfo System(const std::string& name, std::vector<ComponentPtr> components) {
    ObjectInfo record;
    record.NAME = name;
    record.SYSTEMTYPE = "Single Star";
    record.COMPONENT = std::move(components);
    return record;
}

// Tests fill references, call Compare to go through the real panels, and then read the rows from
// page. Tests of the static helpers skip all that and call them directly.
class InfoPanelComparisonTest : public InfoPanelPagesFixture {
protected:
    // The reference data: the Solar System's bodies, then one entry per compact object.
    void SetReferences(ComponentPtr earth, ComponentPtr moon) {
        std::vector<ObjectInfo> items;
        items.push_back(System(InfoPanelComparison::SolarSystem,
                               {ComparedBody("Sun", "Star"), std::move(earth),
                                ComparedBody("Jupiter", "Planet"), std::move(moon)}));
        // Only a stopping place: starting the scene replaces this list, so tests copy it to
        // references and Compare puts it back.
        HalcyraGlobals::ComparisonItems = items;
    }

    // Opens the information panel on the system with name selected, then the comparison page
    // through the panel's compare button.
    InfoPanelComparison* Compare(const ObjectInfo& system, const std::string& name) {
        LoadScene();
        // The scene's globals read the shipped reference data when they start.
        engine::Loop::Step();
        // Has to follow the step above and come before the comparison page opens, or the page
        // would be filled from the shipped data.
        HalcyraGlobals::ComparisonItems = references;
        save::Save(Orvenna::InfoPanel::ObjectInfoKey, system);
        // The saved record and the selected name must both be in place before the signal opens the
        // information panel.
        CommonGlobals::CurrentName = name;
        ui::Signals::Send(appsignals::UI, Orvenna::InfoPanel::ViewName);
        engine::Loop::Step();
        auto* panel = ui::Views::Find(Orvenna::InfoPanel::ViewName)
                          ->gameObject()
                          ->GetComponent<Orvenna::InfoPanel>();
        panel->CompareButton->GetComponent<ui::Button>()->Press();
        // Gives the button press a step to open and fill the comparison page before it is looked
        // up.
        engine::Loop::Step();
        page = ui::Views::Find(InfoPanelComparison::ViewName)
                   ->gameObject()
                   ->GetComponent<InfoPanelComparison>();
        // Callers assert that this is not null before they use page.
        return page.get();
    }

    // Side 1 is the selected body; any other value reads the reference's column.
    static std::string Shown(const InfoPanelComparison::Row& row, int side) {
        const auto& rich = side == 1 ? row.RichValue1 : row.RichValue2;
        return rich->displayedText();
    }

    // Empty unless a test fills it, in which case Compare leaves the page without any reference
    // data.
    std::vector<ObjectInfo> references;
    engine::Ref<InfoPanelComparison> page;
};

// Each row gives the body, its system, and the expected reference with both images. The main rule
// under test is that a body is never compared with itself: Cygnus X-1 gets Cygnus X-3 where other
// stellar black holes get Cygnus X-1, the Moon gets Earth where other moons get the Moon, and
// Earth and Jupiter get each other.
TEST_F(InfoPanelComparisonTest, ReferenceByKind) {
    // Both systems are empty, so the choice can rest only on the body and the system's own fields,
    // not on neighbouring bodies.
    const ObjectInfo solar = System(InfoPanelComparison::SolarSystem, {});
    const ObjectInfo elsewhere = System("Kepler-90", {});
    const struct {
        const char* type;
        const char* name;
        const char* planetType;
        const ObjectInfo* system;
        // Place of the reference's system in the list of comparison items; the Solar System is
        // entry 0.
        int index;
        const char* reference;
        const char* image1;
        const char* image2;
    } cases[] = {
        {"Star", "Sun", "", &solar, 7, "Proxima Centauri", "Billboard4", "Billboard4"},
        {"Stellar black hole", "Cygnus X-1", "", &elsewhere, 2, "Cygnus X-3", "BlackHole",
         "BlackHole"},
        {"Stellar black hole", "V404 Cygni", "", &elsewhere, 1, "Cygnus X-1", "BlackHole",
         "BlackHole"},
        {"Supermassive black hole", "Sagittarius A*", "", &elsewhere, 8, "TON 618", "BlackHole",
         "BlackHole"},
        {"Quasar", "3C 273", "", &elsewhere, 9, "Sagittarius A*", "BlackHole", "BlackHole"},
        {"Seyfert galaxy", "NGC 1068", "", &elsewhere, 9, "Sagittarius A*", "BlackHole",
         "BlackHole"},
        {"Soft Gamma Repeater", "SGR 1806-20", "", &elsewhere, 3, "XTE J1810-197", "Magnetar",
         "Magnetar"},
        {"Magnetar", "1E 2259+586", "", &elsewhere, 4, "SGR 1806-20", "Magnetar", "Magnetar"},
        {"Pulsar", "PSR B1257+12", "", &elsewhere, 6, "Black Widow", "Pulsar", "Pulsar"},
        {"Neutron Star", "RX J1856", "", &elsewhere, 5, "Lich", "Pulsar", "Pulsar"},
        {"Debris disk", "Asteroid belt", "", &solar, 0, "Kuiper belt", "icon_debris",
         "icon_debris"},
        {"Asteroid field", "Epsilon Eridani belt", "", &elsewhere, 0, "Asteroid belt",
         "icon_debris", "icon_debris"},
        {"Natural", "Moon", "", &solar, 0, "Earth", "Moon", "icon_earth"},
        {"Natural", "Europa", "", &solar, 0, "Moon", "Europa", "icon_moon"},
        {"Natural", "Kepler-1625 b I", "", &elsewhere, 0, "Moon", "icon_barren", "icon_moon"},
        {"Planet", "Earth", "Terrestrial", &solar, 0, "Jupiter", "icon_earth", "icon_jupiter"},
        {"Planet", "Jupiter", "Giant planet", &solar, 0, "Earth", "icon_jupiter", "icon_earth"},
        {"Planet", "Mars", "Terrestrial", &solar, 0, "Earth", "Mars", "icon_earth"},
        {"Planet", "Kepler-90 h", "Giant planet", &elsewhere, 0, "Jupiter", "icon_jovian",
         "icon_jupiter"},
        {"Planet", "Kepler-90 b", "Terrestrial", &elsewhere, 0, "Earth", "hotbarren", "icon_earth"},
        {"Dwarf planet", "Ceres", "", &solar, 0, "Earth", "Ceres", "icon_earth"},
        {"Planet", "Kepler-90 x", "", &elsewhere, 0, "Earth", "unknown", "icon_earth"},
        {"Star", "Kepler-90", "", &elsewhere, 0, "Sun", "Billboard4", "Billboard4"},
        {"White Dwarf", "Sirius B", "", &elsewhere, 0, "Sun", "Billboard1", "Billboard4"},
        {"T Tauri star", "T Tauri", "", &elsewhere, 0, "Sun", "EnvelopedStar", "Billboard4"},
    };
    // The first image belongs to the selected body and the second to the reference. A planet
    // without a planet type, such as Kepler-90 x, still gets Earth as its reference but the
    // "unknown" image.
    for (const auto& entry : cases) {
        ComponentPtr body = ComparedBody(entry.name, entry.type, entry.planetType);
        const InfoPanelComparison::ReferenceChoice choice =
            InfoPanelComparison::ChooseReference(*body, *entry.system);
        EXPECT_EQ(choice.index, entry.index) << entry.name;
        EXPECT_EQ(choice.component, entry.reference) << entry.name;
        EXPECT_EQ(choice.image1.name, entry.image1) << entry.name;
        EXPECT_EQ(choice.image2.name, entry.image2) << entry.name;
    }
}

// A rocky planet whose name starts like a pulsar's, or whose system is a "Single Planet", gets
// "pplanet" whatever its subtype says: "J1407-1234 b" is a lava world and still gets it. Giant
// planets keep the image of their subtype even in a "Single Planet" system.
TEST_F(InfoPanelComparisonTest, ImagesOfRockyAndGiantPlanetsElsewhere) {
    const ObjectInfo elsewhere = System("Far", {});
    ObjectInfo single = elsewhere;
    single.SYSTEMTYPE = "Single Planet";
    const struct {
        const char* name;
        const char* planetType;
        const char* subtype;
        const ObjectInfo* system;
        const char* image;
    } cases[] = {
        {"J1407-1234 b", "Terrestrial", "Lava world", &elsewhere, "pplanet"},
        {"B1620-2612 b", "Terrestrial", "", &elsewhere, "pplanet"},
        // "BD" names are catalogue names of stars, and three digits are too few.
        {"BD+20 2457 b", "Terrestrial", "Lava world", &elsewhere, "lavaworld"},
        {"J12-3 b", "Terrestrial", "Venusian", &elsewhere, "venus"},
        {"Far b", "Terrestrial", "Water world", &single, "pplanet"},
        {"Far c", "Terrestrial", "Earthlike", &elsewhere, "earthlike"},
        {"Far d", "Giant planet", "Super-puff", &elsewhere, "puffy"},
        {"Far e", "Giant planet", "Ultra hot Neptune", &elsewhere, "hotjovian"},
        {"Far f", "Giant planet", "Jupiter-like", &single, "coldjovian"},
    };
    for (const auto& entry : cases) {
        ComponentPtr body = ComparedBody(entry.name, "Planet", entry.planetType);
        // As with the planet type, an empty subtype is left unset.
        if (*entry.subtype != '\0') {
            body->PLANETSUBTYPE = entry.subtype;
        }
        EXPECT_EQ(InfoPanelComparison::ChooseReference(*body, *entry.system).image1.name,
                  entry.image)
            << entry.name;
    }
}

// A circle at full size is 450 across, so scale 0.5 gives 225. Eccentric orbits get a wider shape
// and a sideways shift: at 0.8 the ellipse is 810 by 410 and moved by 280, while a circle stays in
// the centre and reports no move.
TEST_F(InfoPanelComparisonTest, OrbitEllipsesAndScales) {
    const struct {
        float e;
        float scale;
        float width, height, x;
        bool moved;
    } ellipses[] = {
        {0.8f, 1, 810, 410, 280, true},
        {0.7f, 1, 695, 415, 175, true},
        {0, 0.5f, 225, 225, 0, false},
    };
    for (const auto& entry : ellipses) {
        const InfoPanelComparison::Ellipse shape =
            InfoPanelComparison::OrbitEllipse(entry.e, entry.scale);
        EXPECT_NEAR(shape.size.x, entry.width, 1e-3) << entry.e;
        EXPECT_NEAR(shape.size.y, entry.height, 1e-3) << entry.e;
        EXPECT_NEAR(shape.position.x, entry.x, 1e-3) << entry.e;
        EXPECT_EQ(shape.moved, entry.moved) << entry.e;
    }
    // The hue is 0.35 times one minus the eccentricity: for 0.8 that is 0.2 * 0.35 = 0.07, so it
    // falls towards red as the orbit gets more eccentric.
    EXPECT_EQ(InfoPanelComparison::OrbitEllipse(0.8f, 1).color,
              engine::Color::HSVToRGB(0.2f * 0.35f, 1, 1));

    // The larger orbit keeps scale 1 and the smaller gets the ratio of the two: 2 against 1 gives
    // 1 and 0.5, and 1 against 4 gives 0.25 and 1. A missing orbit of 0 leaves both at 1, where
    // the plain ratio would shrink the first to nothing.
    const struct {
        float selected, reference, scale1, scale2;
    } scales[] = {{0, 5, 1, 1}, {2, 1, 1, 0.5f}, {1, 4, 0.25f, 1}, {3, 3, 1, 1}};
    for (const auto& entry : scales) {
        const auto [first, second] =
            InfoPanelComparison::OrbitScales(entry.selected, entry.reference);
        EXPECT_FLOAT_EQ(first, entry.scale1) << entry.selected << " " << entry.reference;
        EXPECT_FLOAT_EQ(second, entry.scale2) << entry.selected << " " << entry.reference;
    }
}

// The selected body decides which rows appear, and the reference only fills its column. Earth has
// an age here but the planet has none, so the age row stays hidden; gravity is the other way round
// and is shown with the missing-value text.
TEST_F(InfoPanelComparisonTest, RowsShowMissingValuesOfTheReference) {
    ComponentPtr earth = ComparedBody("Earth", "Planet", "Terrestrial");
    earth->DENSITY = 5.514f;
    earth->AGE = 4.5e9f;
    earth->SMAXIS_AU = 1;
    SetReferences(earth, ComparedBody("Moon", "Natural"));
    references = HalcyraGlobals::ComparisonItems;

    // Mass in Jupiter masses, the radii and the period keep their none-given values. The system is
    // not the Solar System, so a terrestrial planet is compared with Earth.
    ComponentPtr planet = ComparedBody("Far c", "Planet", "Terrestrial");
    planet->MASS_EARTH = 2;
    planet->DENSITY = 4.25f;
    planet->GRAVITY = 1.5f;
    planet->BARYCENTRICPER_S = 12;
    planet->ZONECLASS = "Cold";
    planet->SMAXIS_AU = 0.5f;
    planet->ECCENTRICITY = 0.8f;
    planet->EST_TEMPERATURE = 200;
    ASSERT_NE(Compare(System("Far", {ComparedBody("Far", "Star"), planet}), "Far c"), nullptr);
    ASSERT_TRUE(page->savedSC);
    EXPECT_EQ(*page->savedSCcomp->NAME, "Earth");

    EXPECT_TRUE(IsShown(page->PlanetDensityComp.row));
    EXPECT_EQ(Shown(page->PlanetDensityComp, 1), "4.25 g/cm³");
    EXPECT_EQ(Shown(page->PlanetDensityComp, 2), "5.514 g/cm³");
    // Quantities only the selected body has: the reference reads the missing-value text.
    EXPECT_EQ(Shown(page->GravityComp, 2), CS(5));
    EXPECT_EQ(Shown(page->BarPerComp, 1), "12 s");
    EXPECT_EQ(Shown(page->BarPerComp, 2), CS(5));
    // Quantities the selected body lacks hide their rows.
    EXPECT_FALSE(IsShown(page->AgeComp.row));
    EXPECT_FALSE(IsShown(page->StarMassComp.row));
    // A planet's estimated temperature goes to a row of its own, so the general temperature row
    // must stay hidden.
    EXPECT_FALSE(IsShown(page->TempComp.row));
    EXPECT_TRUE(IsShown(page->PlanetTempComp.row));
    EXPECT_EQ(Shown(page->PlanetTempComp, 1), "200 K");
    EXPECT_EQ(page->ZoneClassCompRichValue1->displayedText(), "Cold");
    // The zone's text carries a colour as well; a cold zone reads in cyan.
    EXPECT_EQ(page->ZoneClassCompValue1->color, engine::Color(0, 1, 1, 1));
    // The Jupiter mass is still the none-given 1, so the text stays in Earth masses, unlike in the
    // mass switch test.
    EXPECT_EQ(page->PlanetMassComp.Value1->text, "2 " + CS(14));

    // Orbits: the larger orbit at full size, the smaller to scale.
    EXPECT_TRUE(IsShown(page->OrbitComp));
    // An orbit of 0.5 AU against 1 AU gives scale 0.5, applied to the 810 width of eccentricity
    // 0.8, so 405. Earth has no eccentricity set and is drawn as a full-size circle of 450.
    EXPECT_NEAR(page->ObjectEccentricity1Comp->sizeDelta.x, 810 * 0.5f, 1e-3);
    EXPECT_NEAR(page->ObjectEccentricity2Comp->sizeDelta.x, 450, 1e-3);
    EXPECT_THAT(page->Object1DataLabel->text, HasSubstr(CS(149) + "\n0.5 AU"));
    EXPECT_THAT(page->Object1DataLabel->text, HasSubstr(CS(6) + "\n0.8"));
    EXPECT_EQ(page->Object2OrbitTextComp->text, "Earth");
}

// The two orbits come in different units: 384400 km for the Moon and 0.01 AU for the other one.
// Compared as bare numbers the Moon's would be far larger; in astronomical units it is about
// 0.00257, so the exomoon's orbit is the one drawn at full size and the Moon's at roughly a
// quarter of it.
TEST_F(InfoPanelComparisonTest, MoonOrbitInKilometresIsDrawnInAstronomicalUnits) {
    ComponentPtr moon = ComparedBody("Moon", "Natural");
    moon->SMAXIS_KM = 384400;
    SetReferences(ComparedBody("Earth", "Planet", "Terrestrial"), moon);
    references = HalcyraGlobals::ComparisonItems;
    ComponentPtr exomoon = ComparedBody("Far b I", "Natural");
    exomoon->SMAXIS_AU = 0.01f;
    ComponentPtr planet = ComparedBody("Far b", "Planet", "Giant planet");
    // The moon hangs below its planet and not among the system's components, so finding it by name
    // means searching the planets' moons too.
    planet->MOONCHILDREN = std::vector<ComponentPtr>{exomoon};
    ASSERT_NE(Compare(System("Far", {ComparedBody("Far", "Star"), planet}), "Far b I"), nullptr);
    ASSERT_TRUE(page->savedSC);
    EXPECT_EQ(*page->savedSCcomp->NAME, "Moon");
    EXPECT_NEAR(page->ObjectEccentricity1Comp->sizeDelta.x, 450, 1e-3);
    EXPECT_NEAR(page->ObjectEccentricity2Comp->sizeDelta.x,
                450 * InfoPanelComparison::MoonOrbitAU / 0.01f, 1e-2);
    // A moon has no zone: its temperature takes the zone's place.
    EXPECT_EQ(page->ZoneClassCompValue1->text, "");
}

// Each switch rewrites both columns in the other unit. The values go through the mass in Jupiter
// masses, shown with up to four decimals, so 0.00315 reads 0.0032.
TEST_F(InfoPanelComparisonTest, MassSwitchTogglesEarthAndJupiterUnits) {
    ComponentPtr earth = ComparedBody("Earth", "Planet", "Terrestrial");
    earth->MASS_EARTH = 1;
    earth->MASS_JUPITER = 0.00315f;
    SetReferences(earth, ComparedBody("Moon", "Natural"));
    references = HalcyraGlobals::ComparisonItems;
    ComponentPtr planet = ComparedBody("Far c", "Planet", "Terrestrial");
    planet->MASS_EARTH = 2;
    planet->MASS_JUPITER = 0.0063f;
    ASSERT_NE(Compare(System("Far", {ComparedBody("Far", "Star"), planet}), "Far c"), nullptr);
    // Written in Earth masses, then switched once by the fill.
    EXPECT_EQ(page->PlanetMassComp.Value1->text, "0.0063 " + CS(20));
    EXPECT_EQ(page->PlanetMassComp.Value2->text, "0.0032 " + CS(20));
    // Reads 2.0021 and not the stored 2 because it is worked out from the Jupiter mass: 0.0063
    // times about 317.8. The same sum for Earth, 0.00315 * 317.8, gives about 1.001, which the
    // whole-number rule turns into 1.
    page->SwitchMass();
    EXPECT_EQ(page->PlanetMassComp.Value1->text, "2.0021 " + CS(14));
    // A rocky reference reads whole Earth masses.
    EXPECT_EQ(page->PlanetMassComp.Value2->text, "1 " + CS(14));
    page->SwitchMass();
    // Back to the first text exactly, so switching to and fro does not build up rounding errors.
    EXPECT_EQ(page->PlanetMassComp.Value1->text, "0.0063 " + CS(20));
}

// Two separate gaps: first the selected name is not in the system, then the body is found but its
// reference is not. In both cases the page must still open.
TEST_F(InfoPanelComparisonTest, WithoutTheBodyOrItsReference) {
    // No body of the selected name: the page keeps its scene data.
    references = {};
    ASSERT_NE(Compare(System("Far", {ComparedBody("Far", "Star")}), "Nobody"), nullptr);
    // No body was found, so none is stored, and the orbit part stays hidden.
    EXPECT_FALSE(page->savedSC);
    EXPECT_FALSE(IsShown(page->OrbitComp));

    // Reference data without the body: compared with an unknown body.
    Restart();
    ComponentPtr star = ComparedBody("Far", "Star");
    // Different from the none-given 1, so that the mass row has a value to show.
    star->MASS_SOL = 2;
    // The reference list is still empty here, so the Sun, which a star elsewhere is compared with,
    // cannot be found.
    ASSERT_NE(Compare(System("Far", {star}), "Far"), nullptr);
    ASSERT_TRUE(page->savedSCcomp);
    EXPECT_EQ(*page->savedSCcomp->NAME, CS(5));
    EXPECT_EQ(Shown(page->StarMassComp, 1), "2 " + CS(4));
    // The log names the body that was looked for, so a gap in the reference data can be traced.
    EXPECT_TRUE(log.Contains("holds no \"Sun\""));
}

}  // namespace
