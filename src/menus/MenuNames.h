#pragma once

#include "model/SettingsKeys.h"
#include "model/SharedKeys.h"

// The save keys, popups, scenes and string-table entries of the sector main menu, named once
// for the menu, its scene data and its tests.
namespace menus {

// Save keys the start-up reads or writes.
namespace keys {
inline constexpr const char* Sensitivity = settingskeys::Sensitivity;
inline constexpr const char* InvincibleMode = settingskeys::InvincibleMode;
inline constexpr const char* SwitchJoysticks = settingskeys::SwitchJoysticks;
inline constexpr const char* InvertLookAxis = settingskeys::InvertLookAxis;
inline constexpr const char* TemperatureType = "TemperatureType";
inline constexpr const char* UnitSystem = "UnitSystem";
inline constexpr const char* DistanceType = "DistanceType";
inline constexpr const char* AllStarNames = "AllStarNames";
inline constexpr const char* ResultCountSettings = "ResultCountSettings";
inline constexpr const char* Weather = settingskeys::Weather;
inline constexpr const char* Tutorial = "tutorial";
inline constexpr const char* FavoritesSeeded = "Favorites2";
inline constexpr const char* Favorites = "Favorites";
inline constexpr const char* GraphicsProfile = settingskeys::GraphicsProfile;
inline constexpr const char* SpawnRocks = settingskeys::SpawnRocks;
inline constexpr const char* SurfaceClouds = settingskeys::SurfaceClouds;
inline constexpr const char* UnderwaterHaze = settingskeys::UnderwaterHaze;
inline constexpr const char* JovianDust = settingskeys::JovianDust;
inline constexpr const char* MultipleFlags = settingskeys::MultipleFlags;
inline constexpr const char* TerrainResolution = settingskeys::TerrainResolution;
inline constexpr const char* TerrainDetail = settingskeys::TerrainDetail;
inline constexpr const char* TriangleSize = settingskeys::TriangleSize;
inline constexpr int UltraTerrainChoice = settingskeys::UltraTerrainChoice;
inline constexpr const char* PlanetLog = "PlanetLog";
inline constexpr const char* AppVersion = sharedkeys::AppVersion;
inline constexpr const char* CurrentVersion = sharedkeys::CurrentVersion;
inline constexpr const char* SystemNameToGO = "SystemNameToGO";
inline constexpr const char* Rating = "rating";
// The combined edition's start also reads and clears these.
inline constexpr const char* Bloom = settingskeys::Bloom;
inline constexpr const char* ObjectInfo = "ObjectInfo";
}  // namespace keys

// The data server's path of the new-planet log.
inline constexpr const char* PlanetsPath = "PlanetsV4";

// Popup templates the menu shows.
inline constexpr const char* Generic2ButtonPopup = "Generic2ButtonPopup";
inline constexpr const char* TipWindowPopup = "TipWindowPopup";

// Scenes the menu looks at or unloads.
inline constexpr const char* SectorScene = "Halcyra";
inline constexpr const char* ExploreMenuScene = "Menu - Explore";
inline constexpr const char* ExploreGalaxyMenuScene = "Menu - Explore the Galaxy";
inline constexpr const char* GalaxyScene = "Orvenna";
inline constexpr const char* HomeSystem = "The Solar System";
// The star-system and the galaxy edition's main menus.
inline constexpr const char* SectorMainMenuScene = "Main Menu - Halcyra";
inline constexpr const char* GalaxyMainMenuScene = "Main Menu - Orvenna";
// The scene whose start ends the run.
inline constexpr const char* QuitScene = "Quit";

// Entries of the string tables.
namespace strings {
// CommonStrings: the offline popup's title, message and two buttons.
inline constexpr int PopupTitle = 47;
inline constexpr int PopupMessage = 62;
inline constexpr int PopupFirstButton = 63;
inline constexpr int PopupSecondButton = 64;
// HalcyraStrings: the loading caption.
inline constexpr int LoadingCaption = 1;
// HalcyraTipStrings: the tips the loading screen draws from, 0 to TipCount - 1.
inline constexpr int TipCount = 12;
}  // namespace strings

}  // namespace menus
