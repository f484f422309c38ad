#pragma once

#include <array>
#include <string_view>

#include "flight/CharacterKeys.h"

// The character and ship grids' families, packs, cell names and view paths, named once.
namespace choicegrids {

// A family of walking characters in the grid: its label base (base + one digit is the asset
// label), the asset pack it lives in, the English name of its grid cell, its number of
// variants and the scale of its preview on the stand.
struct CharacterFamily {
    std::string_view base;
    std::string_view pack;
    std::string_view cell;
    int variants;
    float previewScale;
};
constexpr CharacterFamily InGrid(const characterkeys::Family& family, std::string_view cell,
                                 float previewScale) {
    return {family.base, family.pack, cell, family.variants, previewScale};
}
inline constexpr std::array<CharacterFamily, 3> CharacterFamilies = {{
    InGrid(characterkeys::Male, "Male soldiers", 0.6f),
    InGrid(characterkeys::AlienSoldier, "Alien soldiers", 0.5f),
    InGrid(characterkeys::Cyborg, "Cyborgs", 0.6f),
}};
// The cell of the default character, which lives in no pack.
inline constexpr std::string_view DefaultCharacterCell = "Female android";
// Scale of a preview whose family is none of the above (the default character).
inline constexpr float DefaultPreviewScale = 0.6f;

// Where the preview stands on its stand, and how fast it turns (degrees a second about y).
inline constexpr float PreviewHeight = -0.83f;
inline constexpr float PreviewSpin = 30.0f;

// A pack download's progress: bytes are shown in megabytes of a million bytes.
inline constexpr double BytesPerMegabyte = 1000000.0;
inline constexpr std::string_view MegabyteFormat = "#.##";

// The views of a grid cell, by path under the cell.
namespace paths {
inline constexpr std::string_view LabelTMPText = "LabelTMPText";
inline constexpr std::string_view LabelText = "LabelText";
inline constexpr std::string_view BGImageCyan = "BGImageCyan";
inline constexpr std::string_view BGImageGreen = "BGImageGreen";
inline constexpr std::string_view Icon = "IconContainer/Icon";
inline constexpr std::string_view IconLock = "IconContainer/IconLock";
}  // namespace paths

// The ship grid's lists.
inline constexpr std::string_view ShipMode = "Ship";
inline constexpr std::string_view ShieldMode = "Shield";
inline constexpr std::string_view ThrusterMode = "Thruster";
// The codes that open the colour picker instead of naming a preset look.
inline constexpr std::string_view CustomShield = "CustomShield";
inline constexpr std::string_view CustomThruster = "CustomThruster";

// A ship and the asset pack that holds it.
struct ShipPack {
    std::string_view ship;
    std::string_view pack;
};
// Ships outside the install-time content, downloaded on demand.
inline constexpr std::array<ShipPack, 2> ShipPacks = {{
    {"FederationCorvette", "FreeCorvette"},
    {"DragonFrigate", "DragonFrigate"},
}};

}  // namespace choicegrids
