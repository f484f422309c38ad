#pragma once

#include <array>
#include <string_view>

// The ship labels, the places a ship is shown in and the ship menus' save keys, named once.
namespace shipkeys {

inline constexpr std::string_view DefaultShip = "Explorer";
inline constexpr std::array<std::string_view, 6> Ships = {"Explorer",       "AlienFighter",
                                                          "AlienDestroyer", "TerranFighter",
                                                          "DragonFrigate",  "FederationCorvette"};
// A skin label is a ship label, this mark and a suffix.
inline constexpr char SkinMark = '_';

// Where a ship is shown.
inline constexpr std::string_view Loading = "Loading";
inline constexpr std::string_view ShipMenu = "ShipMenu";
inline constexpr std::string_view Scene = "Scene";

// Save keys written by the ship and colour menus.
inline constexpr const char* ChosenShip = "ChosenShip";
inline constexpr const char* ChooseShipSkin = "ChooseShipSkin";
inline constexpr const char* CustomShieldColor = "CustomShieldColor";
inline constexpr const char* CustomThrusterColor = "CustomThrusterColor";
inline constexpr const char* UnlockableThruster = "UnlockableThruster";
inline constexpr const char* UnlockableShield = "UnlockableShield";
// Saved once the roll buttons' hint has been shown.
inline constexpr const char* ShowTwistRoll = "ShowTwistRoll2";
// A preset choice starting with this means the colour was picked freely.
inline constexpr std::string_view CustomPrefix = "Custom";

}  // namespace shipkeys
