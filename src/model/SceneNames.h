#pragma once

// Scenes that parts in different folders load or look at.
namespace scenenames {

// The galaxy scene.
inline constexpr const char* GalaxyScene = "Orvenna";
// The flight-mode settings, loaded over the 3D scenes while the user flies.
inline constexpr const char* FlightModeSettingsScene = "Menu - Flight Mode Settings";
// The character and ship menus, loaded over the sector scene.
inline constexpr const char* CharacterMenuScene = "Menu - Characters";
inline constexpr const char* ShipMenuScene = "Menu - Ships";

}  // namespace scenenames
