#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The seven UI string tables that the language logic translates, in the order it uses them
// everywhere: the common table on CommonGlobals, then the galaxy side's three and the sector
// side's three on their edition globals. A side's tables are there only while its edition
// globals live in a loaded scene.
class StringTables {
public:
    enum class Group { Common, Galaxy, Sector };

    static constexpr std::size_t Count = 7;
    // Each table's save key, which is also its name.
    static constexpr std::array<const char*, Count> Keys = {
        "CommonStrings",  "GalaxyStrings",     "GalaxyTipStrings",      "GalaxyTutorialStrings",
        "HalcyraStrings", "HalcyraTipStrings", "HalcyraTutorialStrings"};
    static constexpr std::size_t CommonIndex = 0;

    static Group GroupOf(std::size_t index);
    // The group's first table index (1 for the galaxy side, 4 for the sector side).
    static std::size_t FirstOf(Group group);
    static bool IsPresent(Group group);
    // The live table; null when its group is absent.
    static std::vector<std::string>* Live(std::size_t index);
};
