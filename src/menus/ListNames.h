#pragma once

#include "menus/MenuNames.h"
#include "sector/SectorKeys.h"

// The names the menu lists share with their scenes, the sector scene and their tests.
namespace menus::lists {

// The scenes that hold the lists.
inline constexpr const char* ExploreScene = menus::ExploreMenuScene;
inline constexpr const char* ListsScene = "Halcyra - Lists";
// The search scene the black-hole and magnetar list is opened from.
inline constexpr const char* SearchScene = "Halcyra - Search";
// The kind the search screen asks that list for ("BH" or "Magnetar"), read once at its start.
inline constexpr const char* GenerateList = "GenerateList";

// What a row click hands to the sector scene.
inline constexpr const char* SystemNameToGO = sectorkeys::SystemNameToGO;
inline constexpr const char* ObjectNameToGO = sectorkeys::ObjectNameToGO;
// The favourites and the last visited system, as the sector scene saves them.
inline constexpr const char* Favorites = "Favorites";
inline constexpr const char* LastVisited = "LastVisited";

// The row template's child paths.
namespace paths {
inline constexpr const char* TitleRich = "TitleBar/LabelTMPText";
inline constexpr const char* TitlePlain = "TitleBar/LabelText";
inline constexpr const char* TypeImage = "TitleBar/TypeImage";
inline constexpr const char* TypeImageAbove = "TitleBar/TypeImage/TypeImageAbove";
inline constexpr const char* TypeImageBelow = "TitleBar/TypeImage/TypeImageBelow";
inline constexpr const char* ExtraInfo = "ExtraInfo";
inline constexpr const char* TypePlain = "ExtraInfo/ObjectType/ObjectTypeText";
inline constexpr const char* TypeRich = "ExtraInfo/ObjectType/ObjectTypeTMPText";
}  // namespace paths

// Entries of the string tables the rows read.
namespace strings {
// HalcyraStrings: the last-visited suffix and the new-planets heading.
inline constexpr int LastVisitedSuffix = 22;
inline constexpr int NewPlanetsHeading = 24;
// CommonStrings: a natural satellite's type line, "Natural" in other languages, the
// magnetar and black-hole headings.
inline constexpr int NaturalSatellite = 195;
inline constexpr int Natural = 155;
inline constexpr int MagnetarsHeading = 156;
inline constexpr int BlackHolesHeading = 158;
}  // namespace strings

}  // namespace menus::lists
