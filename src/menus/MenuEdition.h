#pragma once

#include <array>

#include "menus/MenuNames.h"

namespace menus {

// What sets one edition's main menu apart from the other's; each menu controller names its
// own, so that the operations they share are written once.
struct MenuEdition {
    // An autocomplete list this long was filled earlier in the run and is kept.
    unsigned fullAutocompleteList;
    // Whether a finished tutorial hides the tutorial button.
    bool hidesFinishedTutorial;
    // Whether every device gets the backdrop, whatever its memory.
    bool backdropAlways;
    // The only pack whose downloaded flag the pack probe sets; null: the flag of each pack.
    const char* probeSetsOnly;
    // Whether the terrain resolution and detail follow the combined edition's finer tables.
    bool finerTerrain;
    // Whether the saved "MultipleFlags" is read at start.
    bool readsMultipleFlags;
    // The scenes the reload button unloads, in order; null entries end the list.
    std::array<const char*, 4> reloadScenes;
    // The pack whose presence lets the menu load the downloadable music.
    const char* musicPack;
    // Whether a track's length comes from the clip whose own name is the track's; otherwise
    // from the clip of the player object named after the track.
    bool trackLengthByClipName;
};

// The star-system edition's menu.
inline constexpr MenuEdition SectorMenuEdition{1000,
                                               true,
                                               false,
                                               nullptr,
                                               false,
                                               true,
                                               {ExploreMenuScene, SectorScene, nullptr, nullptr},
                                               "MusicTracks",
                                               false};
// The combined edition's menu.
inline constexpr MenuEdition CombinedMenuEdition{
    5000,
    false,
    true,
    "ExtraTextures",
    true,
    false,
    {ExploreMenuScene, ExploreGalaxyMenuScene, SectorScene, GalaxyScene},
    "ExtraTextures",
    true};

}  // namespace menus
