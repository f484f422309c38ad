#pragma once

#include <array>

#include "menus/MenuNames.h"

namespace menus {

// Which terrain resolution and detail tables an edition's graphics profile reads.
enum class TerrainTables {
    // The star-system edition's.
    Sector,
    // The combined edition's, one step finer at every level.
    Finer,
    // The galaxy edition's, one step coarser at the lower profiles.
    Coarser,
};

// What sets one edition's main menu apart from the others'; each menu controller names its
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
    // The terrain resolution and detail tables of the graphics profile.
    TerrainTables terrainTables;
    // Whether the saved "MultipleFlags" is read at start.
    bool readsMultipleFlags;
    // The scenes the reload button unloads, in order; null entries end the list.
    std::array<const char*, 4> reloadScenes;
    // The pack whose presence lets the menu load the downloadable music.
    const char* musicPack;
    // Whether a track's length comes from the clip whose own name is the track's; otherwise
    // from the clip of the player object named after the track.
    bool trackLengthByClipName;
    // The 3D scenes that, while one of them is loaded, keep the menu's backdrop hidden.
    std::array<const char*, 2> scenesOverBackdrop;
    // Whether the tutorial button sets off for the home system.
    bool tutorialOpensHomeSystem;
};

// The star-system edition's menu.
inline constexpr MenuEdition SectorMenuEdition{
    .fullAutocompleteList = 1000,
    .hidesFinishedTutorial = true,
    .backdropAlways = false,
    .probeSetsOnly = nullptr,
    .terrainTables = TerrainTables::Sector,
    .readsMultipleFlags = true,
    .reloadScenes = {ExploreMenuScene, SectorScene, nullptr, nullptr},
    .musicPack = "MusicTracks",
    .trackLengthByClipName = false,
    .scenesOverBackdrop = {SectorScene, nullptr},
    .tutorialOpensHomeSystem = true,
};
// The combined edition's menu.
inline constexpr MenuEdition CombinedMenuEdition{
    .fullAutocompleteList = 5000,
    .hidesFinishedTutorial = false,
    .backdropAlways = true,
    .probeSetsOnly = "ExtraTextures",
    .terrainTables = TerrainTables::Finer,
    .readsMultipleFlags = false,
    .reloadScenes = {ExploreMenuScene, ExploreGalaxyMenuScene, SectorScene, GalaxyScene},
    .musicPack = "ExtraTextures",
    .trackLengthByClipName = true,
    .scenesOverBackdrop = {SectorScene, nullptr},
    .tutorialOpensHomeSystem = true,
};
// The galaxy edition's menu. Its tracks are timed by the player object's name without the
// copy suffix, as the star-system menu's are.
inline constexpr MenuEdition GalaxyMenuEdition{
    .fullAutocompleteList = 0,
    .hidesFinishedTutorial = true,
    .backdropAlways = true,
    .probeSetsOnly = nullptr,
    .terrainTables = TerrainTables::Coarser,
    .readsMultipleFlags = true,
    .reloadScenes = {ExploreGalaxyMenuScene, SectorScene, GalaxyScene, nullptr},
    .musicPack = "MusicTracks",
    .trackLengthByClipName = false,
    .scenesOverBackdrop = {SectorScene, GalaxyScene},
    .tutorialOpensHomeSystem = false,
};

}  // namespace menus
