#pragma once

#include <array>
#include <string_view>

// The walking characters' labels, named once: a family base and a variant digit, each family
// in its own asset pack. The default character is the sector scene's own template.
namespace characterkeys {

struct Family {
    std::string_view base;
    int variants;
    std::string_view pack;
};

inline constexpr Family Male{"Male", 6, "FreeCharacters"};
inline constexpr Family AlienSoldier{"AlienSoldier", 4, "AlienCharacters"};
inline constexpr Family Cyborg{"Cyborg", 6, "DragonFrigate"};
inline constexpr std::array<Family, 3> Families = {Male, AlienSoldier, Cyborg};

// The default character's template name.
inline constexpr std::string_view DefaultFemale = "DefaultFemale";

}  // namespace characterkeys
