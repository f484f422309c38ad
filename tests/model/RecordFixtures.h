/*
 * Builds sample records in memory, mixing nulls, empty texts, empty lists, negative numbers and
 * fractions so that a round trip which confuses them shows a difference. SystemWithMoon links
 * components made by Body into a star, planet and moon, and Andromeda takes its layers from Layer.
 * The objects are new on each call, so a test may change what it gets.
 */
#pragma once

#include <memory>

#include "model/SaveTypes.h"

// Small records with every kind of value set, for save round trips.
namespace fixtures {

// Gives a component with an empty SPECTRALPECULIARITIES list and null child lists. The children
// are set to null by hand because a default-constructed component has empty lists there; callers
// then replace what they need.
inline std::shared_ptr<SystemComponent> Body(const char* name, const char* type) {
    auto body = std::make_shared<SystemComponent>();
    body->NAME = name;
    body->TYPE = type;
    body->BASE1 = "";
    body->RADIUS_EARTH = 1.0f;
    body->PERIOD_DAYS = 100.0f;
    body->SPECTRALPECULIARITIES = std::vector<std::string>{};
    body->CHILDREN = std::nullopt;
    body->MOONCHILDREN = std::nullopt;
    return body;
}

// A star with a planet in CHILDREN, which has a moon in MOONCHILDREN.
inline ObjectInfo SystemWithMoon() {
    auto star = Body("Sun", "Star");
    star->BASE1 = "G";
    star->MASS_SOL = 1.0f;
    star->TEMPERATURE_MAX = 5772.0f;
    star->RAJ2000_h = 7;
    star->SPECTRALPECULIARITIES = std::vector<std::string>{"e", "var"};
    star->CATALOGS = std::vector<CatalogInfo>{{"HD", "1"}, {"NAME", std::nullopt}};

    auto planet = Body("Earth", "Planet");
    planet->PLANETTYPE = "Terrestrial";
    planet->SMAXIS_AU = 1.0f;
    planet->CALC_SMAXIS_AU = 1.25f;
    planet->ECCENTRICITY = 0.0167f;
    planet->TIDALLOCK = false;
    planet->MAIN = true;
    planet->CHILDREN = std::vector<ComponentPtr>{};  // empty, not null

    auto moon = Body("Moon", "Natural");
    moon->SMAXIS_KM = 384400.0f;
    moon->TIDALLOCK = true;
    moon->ORBIT_RETROGRADE = true;
    // The lists share ownership of the components, so the tree stays alive after the local
    // pointers go.
    planet->MOONCHILDREN = std::vector<ComponentPtr>{moon};
    star->CHILDREN = std::vector<ComponentPtr>{planet};

    ObjectInfo info;
    info.NAME = "The Solar System";
    info.SYSTEMTYPE = "Single Star";
    info.SECTORX = -3;
    info.DISTANCE_PC = 0.0f;
    info.X = 1.5e-6f;
    info.DEJ2000_deg = -89.75f;
    // Differs from the default, which is an empty list, so a load that dropped the stored null
    // would be noticed.
    info.CATALOGS = std::nullopt;
    info.COMPONENT = std::vector<ComponentPtr>{star};
    info.SYSTEMSUMMARY =
        save::OrderedMap<std::string, int>{{"Star", 1}, {"Planet", 1}, {"Moon", 1}};
    info.SPTYPES = save::OrderedMap<std::string, int>{{"G", 1}};
    return info;
}

inline GalacticStructureLayer Layer(const char* type) {
    // The last two lists are the colour and alpha keys of STARCOLORS, written value first and time
    // second: alpha is 1 at time 0 and 0.25 at time 0.75.
    GalacticStructureLayer layer(
        type, "K", "Billboard7", "Dark", "Y", 1.5f, 200.0f, 0.8f, 0.1f, 0.2f, 2.0f, 1.0f, 1.0f,
        10.0f, 5.0f, 1.0f, 2.0f, 0.35f, 4, 5000, {1, 2, 3}, {0, 90, 180}, {1, 1, 0.5f},
        {10, 20, 30}, {{engine::Color(1, 0.5f, 0.25f, 1), 0.0f}, {engine::Color(0, 0, 1, 1), 1.0f}},
        {{1.0f, 0.0f}, {0.25f, 0.75f}});
    return layer;
}

inline GalacticObject Andromeda() {
    GalacticObject object;
    object.TYPE = "Satellite Galaxy";
    object.NAME = "Andromeda Galaxy";
    object.WIKIPAGE = "Andromeda_Galaxy";
    object.GALAXYTYPE = "SA(s)b";
    object.MASS_SOL = "1.5e12";
    object.GROUP = "Andromeda_Galaxy";
    object.POSITION = {-376.5f, 0.25f, 652.0f};
    object.DISTANCE_PC = 765000.0f;
    object.DIAMETER = 46560.0f;
    object.RAJ2000_m = 42;
    object.SPRITEIMAGE = save::ImageRef{"andromeda1"};
    object.STRUCTURELAYERS = std::vector<GalacticStructureLayer>{Layer("Spiral"), Layer("Dome")};
    object.CATALOGS = std::vector<CatalogInfo>{{"M", "31"}};
    // The second entry puts an empty text beside a null one, and the two must not turn into each
    // other.
    object.CI = std::vector<ChildrenInfo>{{17, "Mirach", "ffcc00", 2.5f, {1, -1, 0}},
                                          {18, "", std::nullopt, 0.0f, {}}};
    object.IMAGE = save::OrderedMap<std::string, std::string>{{"andromeda1", "The galaxy"},
                                                              {"andromeda2", ""}};
    return object;
}

}  // namespace fixtures
