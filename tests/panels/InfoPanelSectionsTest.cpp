// The system and object sections as the panel fills them from a record.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "panels/InfoPanelFixture.h"
#include "panels/InfoPanelParts.h"
#include "scenes/AppReset.h"

namespace {

using Orvenna::InfoPanel;
using testing::HasSubstr;
using testing::Not;

// A mass of 1 stands for "unknown" in the panel's mass label, as PairMasses shows, so the default
// body has no known mass. Tests that need a known one pass another value, such as 1.1.
ComponentPtr SectionBody(const std::string& name, const std::string& type, float massSol = 1.0f,
                         const std::string& base1 = "G") {
    auto body = std::make_shared<SystemComponent>();
    body->NAME = name;
    body->TYPE = type;
    body->MASS_SOL = massSol;
    body->BASE1 = base1;
    return body;
}

// Builds a record that the panel treats as a star system, because it has a system type and at
// least one component.
ObjectInfo System(const std::string& name, const std::string& systemType,
                  std::vector<std::pair<std::string, int>> summary,
                  std::vector<ComponentPtr> components = {}) {
    ObjectInfo record;
    record.NAME = name;
    record.SYSTEMTYPE = systemType;
    record.DISTANCE_PC = 4.37f;
    // The map keeps the kinds in order and holds each kind once; if a kind were listed twice, the
    // later count would win.
    save::OrderedMap<std::string, int> kinds;
    for (const auto& [kind, count] : summary) {
        kinds[kind] = count;
    }
    record.SYSTEMSUMMARY = kinds;
    // A caller that gives no components gets one star named after the system, for example "S3 A",
    // so the component list is never empty.
    if (components.empty()) {
        components.push_back(SectionBody(name + " A", "Star"));
    }
    record.COMPONENT = components;
    return record;
}

// A pair whose orbit the panel draws.
ObjectInfo Pair(float period, float massA, float massB, float axis = 10.0f) {
    // Both orbit values are set by default: the caller gives the period, and the axis is 10 unless
    // overridden. Passing an axis of 0 leaves the period as the only sign of an orbit.
    ObjectInfo record =
        System("Pair", "Binary", {{"Star", 2}},
               {SectionBody("Pair A", "Star", massA), SectionBody("Pair B", "Star", massB)});
    record.PERIOD_DAYS = period;
    record.SMAXIS_AU = axis;
    return record;
}

class InfoPanelSectionsTest : public InfoPanelFixture {};

TEST_F(InfoPanelSectionsTest, SummaryThresholds) {
    struct Case {
        const char* name;
        ObjectInfo record;
        int columns;
        int padding;
        std::string sprite;
        std::string systemType;
    };
    // The rows sit on both sides of each limit. Three kinds need one column with a left padding of
    // -100, four need two columns with 0. For the cluster, the star kinds are added up: 5 + 1 = 6
    // with a black hole keeps "Triple", 6 + 1 = 7 becomes a cluster. "SBH" counts as a black hole
    // there. The pulsar icon needs the neutron star to be alone.
    const std::vector<Case> cases = {
        {"three kinds fill one column",
         System("S3", "Triple", {{"Star", 1}, {"Planet", 2}, {"Moon", 3}}), 1, -100, "Triple",
         "Triple"},
        {"four kinds fill two",
         System("S4", "Triple", {{"Star", 1}, {"Planet", 2}, {"Moon", 3}, {"Disk", 1}}), 2, 0,
         "Triple", "Triple"},
        {"six stars and a black hole keep their type",
         System("S6", "Triple", {{"Star", 5}, {"VariableStar", 1}, {"BlackHole", 1}}), 1, -100,
         "Triple", "Triple"},
        {"seven stars and a black hole are a cluster",
         System("S7", "Triple", {{"Star", 6}, {"EnvelopedStar", 1}, {"SBH", 1}}), 1, -100,
         "BHCluster", CS(200)},
        {"a lone neutron star shows its icon", System("NS", "Single star", {{"NeutronStar", 1}}), 1,
         -100, "pulsar", "Single star"},
        {"a neutron star beside a star keeps the type",
         System("NS2", "Binary", {{"NeutronStar", 1}, {"Star", 1}}), 1, -100, "Binary", "Binary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoPanel* shown = Open(c.record, *c.record.NAME);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->SummaryGrid->constraintCount, c.columns);
        EXPECT_EQ(shown->SummaryGrids.front()->padding.left, c.padding);
        EXPECT_EQ(shown->SystemTypeImage->spriteName(), c.sprite);
        EXPECT_EQ(Shown(shown->SystemTypeValue, shown->SystemTypeRichValue), c.systemType);
        // Each case opens its own scene, so the app is reset and set up by hand before the next
        // one.
        scenes::ResetApp();
        SetUp();
    }
}

TEST_F(InfoPanelSectionsTest, CountsAndTheirImageColour) {
    // 101 moons is the first count past the limit for centring; the second half of the test uses
    // 100, which stays at the left. The "UKN" class goes with the white image checked below.
    ObjectInfo record = System("One", "Single star", {{"Star", 1}, {"Moon", 101}, {"Planet", 2}},
                               {SectionBody("One A", "Star", 1.0f, "UKN")});
    InfoPanel* shown = Open(record, "One");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->PlanetSummaryLabel->text, "2 ");
    // The trailing blanks are part of the label's text, and their number differs with the count:
    // one after "2", four after "101".
    EXPECT_EQ(shown->MoonSummaryLabel->text, "101    ");
    EXPECT_EQ(shown->MoonSummaryLabel->alignment, ui::TextAnchor::UpperCenter);
    // The summary has no disks, so their item is hidden instead of showing a zero.
    EXPECT_FALSE(IsShown(shown->DiskSummaryItem.get()));
    // A single star of unknown class leaves the image white.
    EXPECT_EQ(shown->SystemTypeImage->color, engine::Color::white());

    scenes::ResetApp();
    SetUp();
    shown = Open(System("Many", "Single star", {{"Moon", 100}}), "Many");
    EXPECT_EQ(shown->MoonSummaryLabel->alignment, ui::TextAnchor::UpperLeft);
}

TEST_F(InfoPanelSectionsTest, DistanceInParsecsAndLightYears) {
    struct Case {
        const char* name;
        int distanceType;
        float parsecs;
        const char* type;
        bool system;
        std::string expected;  // empty: the section is hidden
    };
    // 4.37 pc times 3.26156 is 14.2530 light years, with the last zero kept, while parsecs print
    // without padding. A distance of 0 normally hides the section; a region is the exception and
    // shows "0 pc".
    const Case cases[] = {
        {"parsecs with every decimal", 0, 4.37f, nullptr, true, "4.37 pc"},
        {"light years to four decimals", 1, 4.37f, nullptr, true, "14.2530 ly"},
        {"a region at the Sun", 0, 0.0f, "Region", false, "0 pc"},
        {"no distance", 0, 0.0f, nullptr, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommonGlobals::DistanceType = c.distanceType;
        ObjectInfo record = System("D", "Single star", {{"Star", 1}});
        record.DISTANCE_PC = c.parsecs;
        if (c.type != nullptr) {
            record.TYPE = c.type;
        }
        if (!c.system) {
            // Taking away the system type and the components turns the record into a single
            // object, which selects the object variant of the section. The component list stays
            // present but empty.
            record.SYSTEMTYPE.reset();
            record.COMPONENT->clear();
        }
        InfoPanel* shown = Open(record, "D");
        ASSERT_NE(shown, nullptr);
        engine::GameObject* section = shown->SystemTypeDistanceSection.get();
        EXPECT_EQ(IsShown(section), !c.expected.empty());
        if (!c.expected.empty()) {
            EXPECT_EQ(Shown(shown->DistanceValue, shown->DistanceRichValue), c.expected);
            // Exactly one of the two variant rows is visible, depending on whether the record is a
            // system.
            EXPECT_EQ(IsShown(Orvenna::panels::Row(section, InfoPanel::ObjectVariantRow)),
                      !c.system);
            EXPECT_EQ(IsShown(Orvenna::panels::Row(section, InfoPanel::SystemVariantRow)),
                      c.system);
        }
        if (!c.system) {
            // A single object also gets its distance in a label of its own, and the objectDistance
            // flag is set with it.
            EXPECT_EQ(shown->ObjectDistanceValue->text, c.expected);
            EXPECT_TRUE(shown->objectDistance);
        }
        scenes::ResetApp();
        SetUp();
    }
}

TEST_F(InfoPanelSectionsTest, GalaxyClassIcons) {
    // Elliptical classes share icons by range: 0 to 3, 4 to 7 and 8 to 9, so "E5" takes "E4-7".
    // "Sb" and "Irr" use the sprite of the same name.
    const std::pair<const char*, const char*> cases[] = {
        {"E3", "E0-3"}, {"E5", "E4-7"}, {"E9", "E8-9"}, {"Sb", "Sb"}, {"Irr", "Irr"}};
    for (const auto& [galaxyClass, icon] : cases) {
        SCOPED_TRACE(galaxyClass);
        ObjectInfo record;
        record.NAME = "M 87";
        record.TYPE = "Galaxy";
        record.GALAXY_CLASS = galaxyClass;
        record.DISTANCE_PC = 1.6e7f;
        // The class icons belong to OrvennaGlobals, which the fixture creates only in the galaxy
        // scene, so this test cannot run in the default one.
        InfoPanel* shown = Open(record, "M 87", InfoPanel::GalaxyScene);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GalaxyTypeIcon->spriteName(), icon);
        EXPECT_TRUE(IsShown(
            Orvenna::panels::Row(shown->ObjectInfoSection.get(), InfoPanel::GalaxyTypeRow)));
        scenes::ResetApp();
        SetUp();
    }
}

TEST_F(InfoPanelSectionsTest, PairPeriodInDaysOrYears) {
    // 366 days is the last period given in days; 367 is already shown in years. The expected
    // figure is 367 x 0.00273973 = 1.00548091, a rounded 1/365; dividing by 365 would give
    // 1.00547945 and fail the comparison.
    const std::pair<float, std::string> cases[] = {
        {366.0f, CS(1) + "\n366 " + CS(2)},
        {367.0f, CS(1) + "\n1.00548091 " + CS(24)},
    };
    for (const auto& [days, expected] : cases) {
        SCOPED_TRACE(days);
        InfoPanel* shown = Open(Pair(days, 1.1f, 0.9f), "Pair");
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(IsShown(shown->StellarOrbitalInfoSection.get()));
        EXPECT_EQ(Shown(shown->StarOrbitPeriodText, shown->StarOrbitPeriodRichText), expected);
        scenes::ResetApp();
        SetUp();
    }
    // A period of 100 days is the catalogue's stand-in: alone it shows no orbit.
    InfoPanel* shown = Open(Pair(100.0f, 1.1f, 0.9f, 0.0f), "Pair");
    // The axis of 0 replaces Pair's default of 10, so nothing else is left that would bring up the
    // section.
    EXPECT_FALSE(IsShown(shown->StellarOrbitalInfoSection.get()));
}

TEST_F(InfoPanelSectionsTest, PairMasses) {
    struct Case {
        const char* name;
        float a, b;
        std::string expected;  // empty: the label is hidden
    };
    // A mass of 1 reads as unknown. If both are 1 the label is hidden; if only the second is, its
    // line stays and shows CS(5) in place of a number.
    const std::vector<Case> cases = {
        {"unknown masses", 1.0f, 1.0f, ""},
        {"two known masses", 1.1f, 0.9f,
         CS(3) + "₁: 1.1 " + CS(4) + "\n" + CS(3) + "₂: 0.9 " + CS(4)},
        // Both were given: the second is a value, not the missing-value text.
        {"equal masses", 0.5f, 0.5f, CS(3) + "₁: 0.5 " + CS(4) + "\n" + CS(3) + "₂: 0.5 " + CS(4)},
        {"only the first known", 2.0f, 1.0f,
         CS(3) + "₁: 2 " + CS(4) + "\n" + CS(3) + "₂: " + CS(5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoPanel* shown = Open(Pair(50.0f, c.a, c.b), "Pair");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(IsShown(shown->MassesLabel.get()), !c.expected.empty());
        if (!c.expected.empty()) {
            EXPECT_EQ(shown->MassesLabel->text, c.expected);
        }
        scenes::ResetApp();
        SetUp();
    }
}

TEST_F(InfoPanelSectionsTest, CatalogueRows) {
    ObjectInfo record = System("Cat", "Single star", {{"Star", 1}});
    // Covers each way a catalogue gets its heading: "BF" is spelled out, "NAME" and an empty code
    // both take the common string CS(7), and another code such as "HD" is shown unchanged.
    record.CATALOGS = std::vector<CatalogInfo>{
        {"BF", "Alpha Cen"}, {"NAME", "Rigil Kentaurus"}, {"HD", "128620"}, {"", "X 1"}};
    InfoPanel* shown = Open(record, "Cat");
    ASSERT_NE(shown, nullptr);
    // Stops the test on a wrong count, since the loop below indexes the rows by position.
    ASSERT_EQ(shown->Catalogs.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Bayer Flamsteed", "Alpha Cen"},
        {CS(7), "Rigil Kentaurus"},
        {"HD", "128620"},
        {CS(7), "X 1"}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        engine::Transform* item = shown->Catalogs[k]->transform();
        // Within a row, child 2 holds the catalogue's heading and child 3 the identifier.
        EXPECT_EQ(item->GetChild(2)->gameObject()->GetComponent<ui::RichText>()->text(),
                  expected[k].first);
        EXPECT_EQ(item->GetChild(3)->gameObject()->GetComponent<ui::RichText>()->text(),
                  expected[k].second);
    }
    EXPECT_TRUE(shown->catalogInfo);
}

TEST_F(InfoPanelSectionsTest, ParallaxOnlyFromADistance) {
    // 2 pc corresponds to a parallax of 1000 / 2 = 500 milliarcseconds, the same figure as the
    // record's own PARALLAX. At 0 pc that division has no finite result, so the line has to be
    // left out even though PARALLAX is still set.
    const std::pair<float, bool> cases[] = {{2.0f, true}, {0.0f, false}};
    for (const auto& [parsecs, shownParallax] : cases) {
        SCOPED_TRACE(parsecs);
        ObjectInfo record = System("Astro", "Single star", {{"Star", 1}});
        record.RAJ2000_h = 14;
        record.RAJ2000_m = 39;
        record.RAJ2000_s = 36.5f;
        record.DEJ2000_d = -60;
        record.PARALLAX = 500.0f;
        record.DISTANCE_PC = parsecs;
        InfoPanel* shown = Open(record, "Astro");
        ASSERT_NE(shown, nullptr);
        const std::string text = shown->AstrometryDataRichLabel->text();
        // Only the degrees of the declination are given, so the comparison ends right after "-60°
        // " and leaves the rest of that line open.
        EXPECT_THAT(text, HasSubstr(CS(8) + ": 14ʰ 39ᵐ 36.5ˢ\n" + CS(9) + ": -60° "));
        if (shownParallax) {
            EXPECT_THAT(text, HasSubstr(CS(10) + ": 500"));
        } else {
            EXPECT_THAT(text, Not(HasSubstr(CS(10))));
            // Also rules out a parallax computed from the zero distance and printed under some
            // other label.
            EXPECT_THAT(text, Not(HasSubstr("Infinity")));
        }
        scenes::ResetApp();
        SetUp();
    }
}

}  // namespace
