/*
 * Checks the plain-text summary of a star system and the search for a system by name. One small
 * hand-made tree holds the cases that matter for the text: nested bodies, a missing child, mixed
 * units and default values that must not be printed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenes/SystemSummary.h"

namespace {

ComponentPtr Body(std::string name, std::string type) {
    auto body = std::make_shared<SystemComponent>();
    body->NAME = std::move(name);
    body->TYPE = std::move(type);
    return body;
}

// The star has three child slots, a planet, a null and a belt, and the planet has one moon. The
// null stands in the middle to show that the summary skips it and still reaches the belt.
ObjectInfo SmallSystem() {
    ComponentPtr star = Body("Kelo", "Star");
    star->MASS_SOL = 0.5f;
    star->RADIUS_SOL = 0.25f;
    // The star's period is 100 days, yet the expected line for the star has no period, while the
    // planet's 11.5 days are printed.
    star->PERIOD_DAYS = 100.0f;
    ComponentPtr planet = Body("Kelo b", "Planet");
    planet->MASS_EARTH = 2.0f;
    planet->RADIUS_EARTH = 1.5f;
    planet->SMAXIS_AU = 0.125f;
    planet->PERIOD_DAYS = 11.5f;
    ComponentPtr moon = Body("Kelo b I", "Natural");
    moon->MASS_EARTH = 0.01f;
    moon->RADIUS_EARTH = 0.25f;
    // The moon's axis is given in kilometres and the planet's in au, and the summary has to print
    // each in its own unit.
    moon->SMAXIS_KM = 250000.0f;
    moon->PERIOD_DAYS = 4.5f;
    // A belt keeps the parser's defaults, which say nothing about it.
    ComponentPtr belt = Body("Kelo belt", "Asteroid field");
    belt->MASS_SOL = 1.0f;
    belt->PERIOD_DAYS = 100.0f;
    planet->MOONCHILDREN = std::vector<ComponentPtr>{moon};
    star->CHILDREN = std::vector<ComponentPtr>{planet, nullptr, belt};

    ObjectInfo system;
    system.NAME = "Kelo";
    system.SYSTEMTYPE = "Single Star";
    system.DISTANCE_PC = 12.5f;
    system.SECTORX = -1;
    system.SECTORY = 0;
    system.SECTORZ = 3;
    system.COMPONENT = std::vector<ComponentPtr>{star};
    return system;
}

TEST(SystemSummaryTest, ListsTheSystemThenItsTreeIndentedByDepth) {
    // Each level adds two spaces: the star has 2, the planet and the belt 4, the moon 6.
    EXPECT_EQ(scenes::SystemSummary(SmallSystem()),
              "Kelo\n"
              "Type: Single Star\n"
              "Distance: 12.5 pc\n"
              "Sector: -1, 0, 3\n"
              "Components:\n"
              "  Kelo (Star), mass 0.5 Solar masses, radius 0.25 Solar radii\n"
              "    Kelo b (Planet), mass 2 Earth masses, radius 1.5 Earth radii, semi-major axis "
              "0.125 au, period 11.5 days\n"
              "      Kelo b I (Natural), mass 0.01 Earth masses, radius 0.25 Earth radii, "
              "semi-major axis 250000 km, period 4.5 days\n"
              "    Kelo belt (Asteroid field)\n");
}

TEST(SystemSummaryTest, AbsentNamesAndListsReadAsUnknownAndNothing) {
    ObjectInfo system;
    // A list that is absent altogether must read like an empty one, with the heading and nothing
    // below it.
    system.COMPONENT = std::nullopt;
    EXPECT_EQ(scenes::SystemSummary(system),
              "Unknown\nType: Unknown\nDistance: 0 pc\nSector: 0, 0, 0\nComponents:\n");
}

TEST(SystemSummaryTest, FindsASystemByItsExactName) {
    ObjectInfo other;
    // A name that differs only in case, and a system with no name, stand before the right one and
    // must both be passed over.
    other.NAME = "kelo";
    const std::vector<ObjectInfo> systems = {ObjectInfo{}, other, SmallSystem()};
    // The result points into the caller's vector, so it is compared by address and is valid only
    // while that vector lives unchanged.
    EXPECT_EQ(scenes::FindSystem(systems, "Kelo"), &systems[2]);
    EXPECT_EQ(scenes::FindSystem(systems, "Nowhere"), nullptr);
    EXPECT_EQ(scenes::FindSystem({}, "Kelo"), nullptr);
}

}  // namespace
