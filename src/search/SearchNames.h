#pragma once

#include "menus/ListNames.h"
#include "model/AppSignals.h"
#include "sector/SectorKeys.h"

// The search's save keys, signals and popups, named once for the search and its scene.
namespace Orvenna::SearchSystem::Names {

// Save keys besides the page keys of the request ("SearchResults", "SearchResultsCount",
// "SearchResultsQuery").
inline constexpr const char* SystemNameToGO = sectorkeys::SystemNameToGO;
inline constexpr const char* ShowResultsCloseButton = "ShowResultsCloseButton";
// The list the lists screen builds next.
inline constexpr const char* GenerateList = menus::lists::GenerateList;
// Where a suggestion that fails leads.
inline constexpr const char* FallbackSystem = "The Solar System";

// Signal categories and names.
inline constexpr const char* UI = "UI";
inline constexpr const char* SceneCategory = "Scene";
inline constexpr const char* Results = "Results";
inline constexpr const char* RefreshResults = "RefreshResults";
inline constexpr const char* NoObj = "NoObj";
inline constexpr const char* ResetSearch = "ResetSearch";
inline constexpr const char* HideSpectralTypeClear = "HideSpectralTypeClear";
inline constexpr const char* ShowSpectralTypeClear = "ShowSpectralTypeClear";
inline constexpr const char* ShowResultsButton = "ShowResultsButton";
inline constexpr const char* ResetTextColor = appsignals::ResetTextColor.name;
inline constexpr const char* Search = "Search";
inline constexpr const char* StopSearch = "StopSearch";

// Popups shown by name.
inline constexpr const char* NoObjectsFoundPopup = "NoObjectsFoundPopup";
inline constexpr const char* Generic1ButtonPopup = "Generic1ButtonPopup";

// The scene that holds the search.
inline constexpr const char* SearchScene = menus::lists::SearchScene;

}  // namespace Orvenna::SearchSystem::Names
