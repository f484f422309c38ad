// A component's temperature, zone, spectral rows with their highlights, its catalogue list and
// position, and its orbit diagram.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/ComponentPanelFixture.h"
#include "panels/ComponentTexts.h"
#include "platform/ui/EllipseOutline.h"

namespace {

using namespace componentfixture;
using testing::HasSubstr;

// Feeds hand-built bodies to the panel through the fixture's Show or Open and then reads the
// panel's own members back: which sections are visible, label texts, sprites, bar fill and ellipse
// geometry. Show takes a single body, while Open takes a whole record and the name to select,
// which the tests use when they need several components or a nested host. Expected captions are
// built from CS(n) and CommonGlobals::GetTemperature, so they follow the text tables instead of
// repeating their wording. Highlights() counts child objects, which lets the spectral tests notice
// marks that are missing, doubled or left over.
class InfoPanelComponentStarClassTest : public ComponentPanelFixture {
protected:
    // Highlights in the scene: copies of the template under the spectral scale.
    int Highlights() const {
        // The images in SpectralTypes add their full child count. The three subtype scales hold a
        // label as well, so one is taken off for each, and a scale that lost its label would pull
        // the sum down by 1.
        int count = 0;
        for (const auto& image : panel->SpectralTypes) {
            count += image->transform()->childCount();
        }
        for (const auto* scale : {&panel->WSubtype, &panel->DSubtype, &panel->CSubtype}) {
            count += (*scale)->transform()->childCount() - 1;  // less its label
        }
        return count;
    }
};

// Covers a single estimate, a full range, half a range and a star. The half range must hide the
// whole section, while the star keeps the section but hides its planetary part.
TEST_F(InfoPanelComponentStarClassTest, TemperatureBarAndRanges) {
    struct Case {
        const char* what;
        ComponentPtr body;
        bool section;
        bool planetary;
        // A negative value also skips the planetText check, so rows without a planetary section
        // leave that text empty.
        float bar;  // negative: not written
        std::string planetText;
    };
    // Edits the body through its pointer and hands the same body back, so a table row can build
    // and adjust it in one expression. The generic parameter lets every row pass its own lambda.
    const auto with = [](ComponentPtr body, auto set) {
        set(*body);
        return body;
    };
    // In the GetTemperature calls, -999 takes the place of a value the body does not set: the
    // first row has only an estimate, the second only the two ends 50 and 150.
    const std::vector<Case> cases = {
        {"temperate planet",
         with(Planet("Warm", "Terrestrial"), [](SystemComponent& b) { b.EST_TEMPERATURE = 288; }),
         true, true, 0.45f, CommonGlobals::GetTemperature(288, -999, -999)},
        {"cold planet by its range",
         with(Planet("Cold", "Terrestrial"),
              [](SystemComponent& b) {
                  b.TEMPERATURE_MIN = 50;
                  b.TEMPERATURE_MAX = 150;
              }),
         true, true, 0.3f, CommonGlobals::GetTemperature(-999, 50, 150)},
        {"one end of a range is no temperature",
         with(Planet("Half", "Terrestrial"), [](SystemComponent& b) { b.TEMPERATURE_MIN = 50; }),
         false, false, -1, ""},
        {"hot star hides the planetary section",
         with(Body("Sys A", "Star"), [](SystemComponent& b) { b.EST_TEMPERATURE = 5772; }), true,
         false, -1, ""},
    };
    for (const Case& c : cases) {
        Show(c.body);
        EXPECT_EQ(IsShown(panel->TemperatureSection.get()), c.section) << c.what;
        EXPECT_EQ(IsShown(panel->PlanetaryInfoSection.get()), c.planetary) << c.what;
        if (c.bar >= 0) {
            EXPECT_FLOAT_EQ(panel->ThermoBar->fillAmount(), c.bar) << c.what;
            EXPECT_EQ(Text(&InfoPanel::PlanetTemperatureLabel), c.planetText) << c.what;
        }
    }
}

// A moon's temperature is written in the label that otherwise holds the zone caption, and the
// planet temperature label must then read empty. A planet with a zone uses the same label for its
// caption and a second one for the value.
TEST_F(InfoPanelComponentStarClassTest, MoonTemperatureMovesToTheZoneRow) {
    ComponentPtr moon = Body("Sys b I", "Natural");
    moon->EST_TEMPERATURE = 120;
    Show(moon);
    EXPECT_EQ(Text(&InfoPanel::ZoneClassLabel), CommonGlobals::GetTemperature(120, -999, -999));
    EXPECT_EQ(Text(&InfoPanel::PlanetTemperatureLabel), "");

    ComponentPtr zoned = Planet("Sys b", "Giant planet", "Hot Jupiter");
    zoned->ZONECLASS = "Hot";
    Show(zoned);
    EXPECT_EQ(Text(&InfoPanel::ZoneClassLabel), CS(26));
    EXPECT_EQ(Text(&InfoPanel::ZoneClassValueLabel), "Hot");
    // The zone value is coloured by its text: "Hot" gives pure red.
    EXPECT_EQ(panel->ZoneClassValueLabel->color, engine::Color(1, 0, 0, 1));
}

// A full class such as "WN" or "DA" opens its subtype scale and gets one mark there. A bare "W" or
// "C" names no subtype, so photometry is shown with no scale and no mark, and "UKN" hides
// photometry altogether.
TEST_F(InfoPanelComponentStarClassTest, SpectralRowsAndSubtypeScales) {
    struct Case {
        std::string base1;
        bool photometry;
        const char* scale;  // the subtype scale shown, or none
        int highlights;
    };
    const std::vector<Case> cases = {
        {"G", true, nullptr, 1}, {"WN", true, "W", 1},    {"W", true, nullptr, 0},
        {"DA", true, "D", 1},    {"C", true, nullptr, 0}, {"UKN", false, nullptr, 0},
    };
    // Each case checks all three scales, not just the expected one, so a scale wrongly left
    // visible fails too.
    for (const Case& c : cases) {
        ComponentPtr star = Body("Sys A", "Star");
        star->BASE1 = c.base1;
        Show(star);
        EXPECT_EQ(IsShown(panel->PhotometrySection.get()), c.photometry) << c.base1;
        EXPECT_EQ(panel->photometryInfo, c.photometry) << c.base1;
        const std::vector<std::pair<const char*, engine::Ref<engine::GameObject>>> scales = {
            {"W", panel->WSubtype}, {"D", panel->DSubtype}, {"C", panel->CSubtype}};
        for (const auto& [letter, scale] : scales) {
            // The null test comes first because building a std::string from a null pointer is
            // undefined; a case with no scale therefore expects false for each letter.
            EXPECT_EQ(IsShown(scale.get()), c.scale && std::string(c.scale) == letter)
                << c.base1 << " " << letter;
        }
        EXPECT_EQ(Highlights(), c.highlights) << c.base1;
        // The label must carry the whole class, "WN" and not "W". No case here opens the C scale,
        // so its label is not compared.
        const std::vector<std::pair<const char*, engine::Ref<ui::Text>>> labels = {
            {"W", panel->WSubtypeLabel}, {"D", panel->DSubtypeLabel}};
        for (const auto& [letter, label] : labels) {
            if (c.scale && std::string(c.scale) == letter) {
                EXPECT_EQ(label->text, c.base1);
            }
        }
    }
}

// Moves from two marks to one to none, so any mark that outlives its body shows up as a count that
// is too high.
TEST_F(InfoPanelComponentStarClassTest, HighlightsGoWithTheBodyTheyMarked) {
    ComponentPtr first = Body("Sys A", "Star");
    first->BASE1 = "DA";
    // The second class gets a mark of its own: "DA" marks the D scale and "G" a main class, which
    // makes 2.
    first->BASE2 = "G";
    ComponentPtr second = Body("Sys B", "Star");
    second->BASE1 = "K";
    ObjectInfo record;
    record.NAME = "Sys";
    record.SYSTEMTYPE = "Binary";
    record.COMPONENT = std::vector<ComponentPtr>{first, second};
    ASSERT_NE(Open(record, "Sys"), nullptr);
    ASSERT_EQ(panel->InfoPanelComponents.size(), 2u);
    // The items follow the order of COMPONENT, so index 0 is the white dwarf and index 1 the K
    // star.
    panel->InfoPanelComponents[0]->GetComponent<ui::Button>()->Press();
    EXPECT_EQ(Highlights(), 2);  // the white dwarf scale and the second class
    panel->InfoPanelComponents[1]->GetComponent<ui::Button>()->Press();
    // Counts that depend on marks being removed are taken after a loop step; the first count,
    // which only follows additions, needs none.
    engine::Loop::Step();
    EXPECT_EQ(Highlights(), 1);
    ComponentPtr unknown = Body("Sys C", "Star");
    unknown->BASE1 = "UKN";
    (*record.COMPONENT).push_back(unknown);
    ASSERT_NE(Open(record, "Sys C"), nullptr);
    engine::Loop::Step();
    // "UKN" marks nothing itself, so anything above 0 would be a leftover.
    EXPECT_EQ(Highlights(), 0);
}

TEST_F(InfoPanelComponentStarClassTest, LuminosityLineAndPeculiarities) {
    // Only "e" has a French text and neither entry has a German one, which is what separates the
    // three language checks below.
    CommonGlobals::spectralInfos = {
        DefaultInfo("e", "Emission lines", std::nullopt, std::nullopt,
                    save::OrderedMap<std::string, std::string>{{"fr", "Raies d'émission"}},
                    std::nullopt),
        DefaultInfo("p", "Peculiar spectrum", std::nullopt, std::nullopt, std::nullopt,
                    std::nullopt)};
    ComponentPtr star = Body("Sys A", "Star");
    star->LUMINOSITY_SOL = 25.4f;
    // "?" has no entry of its own; it is described with the text of "p" but printed under its own
    // sign.
    star->SPECTRALPECULIARITIES = std::vector<std::string>{"e", "?"};
    Show(star);
    EXPECT_EQ(panel->LuminosityLabel->text, CS(34) + " 25.4 " + CS(27));
    EXPECT_EQ(Text(&InfoPanel::SpectralPeculiaritiesLabel),
              CS(33) + ":\ne - Emission lines\n? - Peculiar spectrum");
    // The text is built when a body is shown, so each language change is followed by another Show.
    // A peculiarity without a text in that language is dropped instead of falling back to English:
    // French loses the "?" line, German keeps just the heading.
    CommonGlobals::language = "fr";
    Show(star);
    EXPECT_EQ(panel->SpectralPeculiaritiesLabel->text, CS(33) + ":\ne - Raies d'émission");
    CommonGlobals::language = "de";
    Show(star);
    EXPECT_EQ(panel->SpectralPeculiaritiesLabel->text, CS(33) + ":\n");
}

TEST_F(InfoPanelComponentStarClassTest, CatalogueListAndPosition) {
    ComponentPtr star = Body("alpha Cen A", "Star");
    star->CATALOGS =
        std::vector<CatalogInfo>{CatalogInfo("BF", "alpha Cen A"), CatalogInfo("HD", "128620"),
                                 CatalogInfo("NAME", "Rigil Kentaurus")};
    star->RAJ2000_h = 14;
    star->RAJ2000_m = 39;
    star->RAJ2000_s = 36.5f;
    star->DEJ2000_d = -60;
    star->DEJ2000_m = 50;
    star->DEJ2000_s = 2.3f;
    // Set to a value that must not appear. The distance of 10 passed to Show gives 1000 / 10 =
    // 100, so a 3 in the text would mean the body's own field was used.
    star->PARALLAX = 3;
    Show(star, "Sys", 10);
    ASSERT_EQ(panel->Catalogs.size(), 3u);
    // Each catalogue item holds two texts: child 0 is the catalogue's name, child 1 the
    // designation.
    const auto cell = [this](std::size_t item, int child) {
        return panel->Catalogs[item]
            ->transform()
            ->GetChild(child)
            ->gameObject()
            ->GetComponent<ui::Text>()
            ->text;
    };
    // The code "BF" is written out and "NAME" becomes a caption from the text table, while "HD" is
    // shown as it stands.
    EXPECT_EQ(cell(0, 0), "Bayer Flamsteed");
    EXPECT_EQ(cell(0, 1), "alpha Cen A");
    EXPECT_EQ(cell(1, 0), "HD");
    EXPECT_EQ(cell(2, 0), CS(7));
    EXPECT_TRUE(panel->catalogInfo);
    EXPECT_TRUE(panel->astrometryInfo);
    // The parallax comes from the system's distance, not the body's own value.
    EXPECT_EQ(Text(&InfoPanel::AstrometryDataLabel),
              CS(8) + ": 14ʰ 39ᵐ 36.5ˢ\n" + CS(9) + ": -60° 50' 2.3\"\n" + CS(10) + ": 100");
    EXPECT_EQ(panel->AstrometryStarText->text, "alpha Cen A");

    ComponentPtr quasar = Body("Q", "Quasar");
    quasar->RAJ2000_h = 1;
    // With a distance of 0 no parallax can be derived, so its line must be left out.
    Show(quasar, "Sys", 0);
    EXPECT_EQ(panel->AstrometryStarImage->sprite, panel->DefaultBHSprite);
    EXPECT_EQ(panel->AstrometryStarImage->color, engine::Color(1, 1, 1, 1));
    EXPECT_THAT(Text(&InfoPanel::AstrometryDataLabel), testing::Not(HasSubstr(CS(10))));

    ComponentPtr unplaced = Body("U", "Star");
    // Minutes without hours do not make a position, so the section stays hidden.
    unplaced->RAJ2000_m = 30;
    Show(unplaced);
    EXPECT_FALSE(IsShown(panel->AstrometrySection.get()));
}

// Width and x offset do not follow one straight line over these rows: x goes from 0 to -125 and
// then to 30. Height does, as 350 - 50 * e, so 0.8 gives 310. Keep a row on each side of 0.5 when
// changing the geometry.
TEST_F(InfoPanelComponentStarClassTest, EllipseByEccentricity) {
    struct Case {
        float e;
        engine::Vector2 size;
        float x;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, {350, 350}, 0, CS(6) + "\n0"},
        {0.5f, {525, 325}, -125, CS(6) + "\n0.5"},
        {0.8f, {710, 310}, 30, CS(6) + "\n0.8"},
    };
    for (const Case& c : cases) {
        ComponentPtr planet = Planet("Sys b", "Giant planet", "Gas giant");
        planet->ECCENTRICITY = c.e;
        planet->SMAXIS_AU = 1;
        Show(planet);
        ASSERT_TRUE(IsShown(panel->PlanetOrbitalInfoSection.get())) << c.e;
        EXPECT_TRUE(panel->planetOrbitInfo);
        const auto* rect = panel->PlanetObjectEccentricity.get();
        EXPECT_NEAR(rect->sizeDelta.x, c.size.x, 1e-3) << c.e;
        EXPECT_NEAR(rect->sizeDelta.y, c.size.y, 1e-3) << c.e;
        EXPECT_NEAR(rect->anchoredPosition.x, c.x, 1e-3) << c.e;
        EXPECT_EQ(panel->PlanetOrbitEccentricityText->text, c.text);
        const engine::Color outline = rect->GetComponent<ui::EllipseOutline>()->outlineColor;
        // The hue falls from 0.35, a green, towards red as the orbit stretches: e = 0.8 gives 0.2
        // * 0.35 = 0.07.
        EXPECT_EQ(outline, engine::Color::HSVToRGB((1 - c.e) * 0.35f, 1, 1)) << c.e;
        // The line has to begin at half the ellipse's width, so it moves with the eccentricity:
        // 525 / 2 = 262.5 for e = 0.5.
        EXPECT_NEAR(
            panel->PlanetEccentricityLine1->GetComponent<ui::RectTransform>()->offsetMin().x,
            c.size.x / 2, 1e-3);
    }
}

TEST_F(InfoPanelComponentStarClassTest, OrbitTextsAndHosts) {
    ComponentPtr jupiter = Planet("Jupiter", "Giant planet", "Gas giant");
    // Long periods are turned into years. 4332.59 / 365 is about 11.870, whereas a year of 365.25
    // days would give 11.862 and miss the expected prefix.
    jupiter->PERIOD_DAYS = 4332.59f;
    jupiter->SMAXIS_AU = 5.2f;
    Show(jupiter, "The Solar System");
    // About 11.87 years, with every decimal the single-precision product has.
    EXPECT_THAT(
        Text(&InfoPanel::PlanetOrbitPeriodText),
        testing::AllOf(testing::StartsWith(CS(1) + "\n11.87"), testing::EndsWith(" " + CS(24))));
    EXPECT_EQ(panel->PlanetOrbitSMAxisText->text, "5.2 AU");
    EXPECT_EQ(panel->PlanetOrbitStarText->text, "Sys A");
    // Jupiter gets its own icon when shown in the Solar System. Earth below is shown without that
    // system name and gets a general one.
    EXPECT_EQ(panel->PlanetSatelliteImage->spriteName(), "icon_jupiter");

    ComponentPtr earth = Planet("Earth", "Terrestrial", "Earthlike");
    // 365.256 days is still written in days, so the switch to years lies above it.
    earth->PERIOD_DAYS = 365.256f;
    // A tidal lock adds a bracketed note under the planet's name, and a retrograde orbit swaps one
    // arrow for the other.
    earth->TIDALLOCK = true;
    earth->ORBIT_RETROGRADE = true;
    Show(earth);
    EXPECT_EQ(Text(&InfoPanel::PlanetOrbitPeriodText), CS(1) + "\n365.256 " + CS(2));
    EXPECT_EQ(panel->PlanetOrbitPlanetText->text, "Earth\n(" + CS(35) + ")");
    EXPECT_TRUE(IsShown(panel->RetrogradeArrow.get()));
    EXPECT_FALSE(IsShown(panel->DefaultArrow.get()));
    EXPECT_EQ(panel->PlanetSatelliteImage->spriteName(), "icon_barren");

    ComponentPtr circumbinary = Planet("Kepler-16 AB b", "Giant planet", "Gas giant");
    circumbinary->SMAXIS_AU = 0.7f;
    Show(circumbinary, "Kepler-16");
    // Here the central label carries the system's name, where Jupiter's carried the single star
    // "Sys A".
    EXPECT_EQ(panel->PlanetOrbitStarText->text, "Kepler-16");

    // No orbit values: the section stays hidden; a period of 0 still opens it without a line.
    Show(Planet("Bare", "Giant planet", "Gas giant"));
    EXPECT_FALSE(IsShown(panel->PlanetOrbitalInfoSection.get()));
    ComponentPtr zero = Planet("Zero", "Giant planet", "Gas giant");
    // A set value of 0 differs from an unset one: it counts as orbit data and opens the section.
    zero->PERIOD_DAYS = 0;
    Show(zero);
    EXPECT_TRUE(IsShown(panel->PlanetOrbitalInfoSection.get()));
    // The period can be written to either of two labels, so both must be hidden.
    EXPECT_FALSE(IsShown(panel->PlanetOrbitPeriodText.get()) ||
                 IsShown(panel->PlanetOrbitPeriodRichText.get()));
}

TEST_F(InfoPanelComponentStarClassTest, MoonHostSprites) {
    ComponentPtr moon = Body("Moon", "Natural");
    // A distance given in kilometres is printed in kilometres, not converted to AU.
    moon->SMAXIS_KM = 384400;
    // The moon's planet is the body's host in the fixture's star-and-planet system.
    ObjectInfo record;
    record.NAME = "The Solar System";
    record.SYSTEMTYPE = "Single Star";
    ComponentPtr earth = Planet("Earth", "Terrestrial", "Earthlike");
    earth->MOONCHILDREN = std::vector<ComponentPtr>{moon};
    ComponentPtr sun = Body("Sun", "Star");
    // The moon sits two levels down, Sun to Earth to Moon, so Open must find it inside the tree
    // and the panel must draw Earth as its host.
    sun->CHILDREN = std::vector<ComponentPtr>{earth};
    record.COMPONENT = std::vector<ComponentPtr>{sun};
    ASSERT_NE(Open(record, "Moon"), nullptr);
    EXPECT_EQ(panel->PlanetStarImage->spriteName(), "icon_earth");
    EXPECT_EQ(panel->PlanetOrbitSMAxisText->text, "384400 " + CS(18));
    // Nothing but the system's name changes, which shows that the host's own icon depends on it:
    // the same Earth now gets a general sprite.
    record.NAME = "Elsewhere";
    ASSERT_NE(Open(record, "Moon"), nullptr);
    EXPECT_EQ(panel->PlanetStarImage->spriteName(), "icon_jovian");
}

}  // namespace
