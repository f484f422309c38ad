#pragma once

#include "model/AppSignals.h"
#include "model/SceneNames.h"
#include "model/SettingsSignals.h"
#include "model/SharedKeys.h"
#include "platform/ui/Signals.h"

// Scene names, save keys, signals and catalogue words the parts of the galaxy scene share.
namespace galaxykeys {

// The signals the galaxy scene's parts send and serve.
namespace signals {
inline constexpr ui::SignalId CreateSatelliteGalaxies{appsignals::Scene, "CreateSatelliteGalaxies"};
inline constexpr ui::SignalId CreateStructure = settingssignals::CreateStructure;
inline constexpr ui::SignalId SelectRegion{appsignals::Scene, "SelectRegion"};
inline constexpr ui::SignalId JumpToScene1{appsignals::UI, "JumpToScene1"};
inline constexpr ui::SignalId HideShip = appsignals::HideShip;
inline constexpr ui::SignalId CreateOrionMap{appsignals::Scene, "CreateOrionMap"};
inline constexpr ui::SignalId SetOrionFlag{appsignals::Scene, "SetOrionFlag"};
inline constexpr ui::SignalId JumpToScene3Load{appsignals::UI, "JumpToScene3Load"};
inline constexpr ui::SignalId StructuresMapTooltip{appsignals::Tutorial, "StructuresMapTooltip"};
inline constexpr ui::SignalId GalacticStructuresListChosen{appsignals::Tutorial,
                                                           "GalacticStructuresListChosen"};
}  // namespace signals

// The galaxy scene, and the additive scene that is loaded while the user flies.
inline constexpr const char* GalaxyScene = scenenames::GalaxyScene;
inline constexpr const char* FlightModeSettingsScene = scenenames::FlightModeSettingsScene;

// Save keys.
inline constexpr const char* SelectRegion = "SelectRegion";
inline constexpr const char* JoystickTips = "joysticktips";
inline constexpr const char* Rating = "rating";
inline constexpr const char* GalaxyType = "GalaxyType";
inline constexpr const char* ImageStrings = "ImageStrings";
inline constexpr const char* GalaxyFavourites = sharedkeys::GalaxyFavourites;
// The last visited galactic object, as a favourite; only read.
inline constexpr const char* GalaxyLastVisited = "GalaxyLastVisited";

// Entries of the galaxy string tables the galaxy menu shows.
namespace strings {
// GalaxyStrings: the loading caption.
inline constexpr int LoadingCaption = 3;
// GalaxyTipStrings: the tips the loading screen draws from, 0 to TipCount - 1.
inline constexpr int TipCount = 16;
}  // namespace strings

// Names and groups of the catalogue that decide what the scene builds.
inline constexpr const char* MilkyWayGalaxy = "Milky Way Galaxy";
inline constexpr const char* AndromedaGalaxy = "Andromeda Galaxy";
inline constexpr const char* GalacticCenter = "Galactic Center";
inline constexpr const char* AndromedaGalacticCenter = "Andromeda Galactic Center";
inline constexpr const char* OrionArm = "Orion Arm";
inline constexpr const char* TriangulumGalaxy = "Triangulum Galaxy";
inline constexpr const char* MilkyWayGroup = "Milky_Way";
inline constexpr const char* AndromedaGroup = "Andromeda_Galaxy";
inline constexpr const char* RegionType = "Region";
inline constexpr const char* SatelliteGalaxyType = "Satellite Galaxy";
inline constexpr const char* OpenClusterType = "Open cluster";
inline constexpr const char* GlobularClusterType = "Globular cluster";
// The index of the galaxies' type text in the galaxy string table.
inline constexpr int GalaxyTypeStringIndex = 17;

// Entries of the galaxy string table the lists read: the last-visited suffix and the label
// before a galaxy class.
inline constexpr int LastVisitedStringIndex = 4;
inline constexpr int GalaxyClassStringIndex = 9;
// The star-system side's string-table entry for a star system's kind.
inline constexpr int StarSystemStringIndex = 78;

// Icon-type texts entered in CommonGlobals::ObjectTypes.
inline constexpr const char* GalaxyIconType = "nebula, galaxy, universe, astronomy";
inline constexpr const char* SingleStarIconType = "singleStar";
inline constexpr const char* OpenClusterIconType = "OpenCluster";
inline constexpr const char* GlobularClusterIconType = "GlobularCluster";
inline constexpr const char* DiffuseNebulaIconType = "DiffuseNebula";

// The child paths of the galaxy lists' row template and of the grids' cell template.
namespace paths {
inline constexpr const char* TitleRich = "TitleBar/LabelRichText";
inline constexpr const char* TitlePlain = "TitleBar/LabelText";
inline constexpr const char* TypeImage = "TitleBar/TypeImage";
inline constexpr const char* SummaryPlain = "SummaryText";
inline constexpr const char* SummaryRich = "SummaryRichText";
inline constexpr const char* ExtraInfo = "ExtraInfo";
inline constexpr const char* TypePlain = "ExtraInfo/ObjectType/ObjectTypeText";
inline constexpr const char* TypeRich = "ExtraInfo/ObjectType/ObjectTypeRichText";
inline constexpr const char* Delete = "Delete";
inline constexpr const char* CellImage = "Image";
inline constexpr const char* CellText = "Text";
inline constexpr const char* CellRichText = "TextRich";
inline constexpr const char* CellThreeD = "3DText";
}  // namespace paths

// Layer types of the structure recipes and the words their fields take.
namespace layer {
inline constexpr const char* Elliptical = "Elliptical";
inline constexpr const char* Spiral = "Spiral";
inline constexpr const char* Box = "Box";
inline constexpr const char* BGStars = "BGStars";
inline constexpr const char* Dome = "Dome";
inline constexpr const char* CustomStar = "CustomStar";
inline constexpr const char* Clouds = "Clouds";
inline constexpr const char* Billboard7 = "Billboard7";
inline constexpr const char* Filament = "Filament";
inline constexpr const char* Slim = "Slim";
inline constexpr const char* Dark = "Dark";
inline constexpr const char* Yes = "Y";
}  // namespace layer

}  // namespace galaxykeys
