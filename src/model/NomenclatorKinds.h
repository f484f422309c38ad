#pragma once

#include <string>
#include <vector>

// The nomenclator tables by their subtype name: the name the data server's reply gives each
// entry, the name the request asks for and the save key its list is kept under. Each edition
// asks for its own subset in its own order, led by its edition code; a place of 0 means the
// edition does not ask for it.
namespace nomenclator {

inline constexpr const char* PlanetStatus = "PlanetStatus";
inline constexpr const char* GalacticStructures = "S1_Categories";
inline constexpr const char* GalaxyType = "GalaxyType";
inline constexpr const char* Asterism = "Asterism";
inline constexpr const char* Constellation = "Constellation";
inline constexpr const char* DiskType = "DiskType";
inline constexpr const char* BlackHoleType = "BlackHoleType";
inline constexpr const char* PlanetClass = "PlanetClass";
inline constexpr const char* SimbadType = "SimbadType";
inline constexpr const char* SpectralClass = "SpectralClass";
inline constexpr const char* SpectralInfo = "SpectralInfo";
inline constexpr const char* SystemType = "SystemType";
inline constexpr const char* YerkesClass = "YerkesClass";
inline constexpr const char* ZoneClass = "ZoneClass";
inline constexpr const char* Catalog = "Catalog";
inline constexpr const char* NSType = "NSType";
inline constexpr const char* PlanetSubType = "PlanetSubType2";
inline constexpr const char* PlanetType = "PlanetType2";
inline constexpr const char* DetectionTech = "DetectionTech";
inline constexpr const char* Facility = "Facility";

struct Kind {
    const char* subtype;
    // Places in the request of each edition.
    int galaxyPlace;
    int sectorPlace;
    int combinedPlace;
};

using EditionPlace = int Kind::*;

// Every table, with the editions' codes as the first rows.
const std::vector<Kind>& AllKinds();

// The subtypes an edition asks for, in its order.
std::vector<std::string> SubtypesIn(EditionPlace place);

}  // namespace nomenclator
