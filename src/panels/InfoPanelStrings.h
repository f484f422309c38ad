#pragma once

#include <cstddef>

// Entries of the scene data's tables that the panel's sections show, by role.
namespace Orvenna::panels {

// The common string table.
namespace CS {
inline constexpr std::size_t Period = 1;
inline constexpr std::size_t Days = 2;
inline constexpr std::size_t Mass = 3;
inline constexpr std::size_t SolarMasses = 4;
inline constexpr std::size_t Unknown = 5;
inline constexpr std::size_t Eccentricity = 6;
inline constexpr std::size_t ProperName = 7;
inline constexpr std::size_t RightAscension = 8;
inline constexpr std::size_t Declination = 9;
inline constexpr std::size_t Parallax = 10;
inline constexpr std::size_t NaturalSatellite = 11;
inline constexpr std::size_t SolarRadii = 12;
inline constexpr std::size_t EarthRadii = 13;
inline constexpr std::size_t EarthMasses = 14;
inline constexpr std::size_t VolumeUnit = 15;
inline constexpr std::size_t GravityUnit = 16;
inline constexpr std::size_t JupiterRadii = 17;
inline constexpr std::size_t Kilometres = 18;
inline constexpr std::size_t Miles = 19;
inline constexpr std::size_t JupiterMasses = 20;
inline constexpr std::size_t Years = 24;
inline constexpr std::size_t ZoneClass = 26;
inline constexpr std::size_t SolarLuminosityUnit = 27;
inline constexpr std::size_t Peculiarities = 33;
inline constexpr std::size_t LuminosityCaption = 34;
inline constexpr std::size_t TidallyLocked = 35;
inline constexpr std::size_t MagneticFieldUnit = 36;
inline constexpr std::size_t StarCluster = 200;
}  // namespace CS

// The app singleton's pin icons.
namespace PinIcon {
inline constexpr std::size_t BlackHole = 0;
inline constexpr std::size_t Magnetar = 3;
inline constexpr std::size_t NeutronStar = 4;
}  // namespace PinIcon

// The planet type icon of a natural satellite and of a giant planet.
inline constexpr std::size_t NaturalSatelliteIcon = 16;
inline constexpr std::size_t GiantPlanetIcon = 12;

}  // namespace Orvenna::panels
