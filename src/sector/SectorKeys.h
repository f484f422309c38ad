#pragma once

#include "model/SharedKeys.h"

// Save keys the parts of the sector scene share.
namespace sectorkeys {

// The sector scene.
inline constexpr const char* SectorScene = "Halcyra";

// The body to fly to once its system is built; the system's record is under
// ObjectInfoRequest::SaveKey.
inline constexpr const char* ObjectNameToGO = "ObjectNameToGO";
// The record of the visited body, read by the proximity check.
inline constexpr const char* FoundComponent = "FoundComponent";
// The system to open (the sector scene's controller) or picked in the sector view.
inline constexpr const char* SystemNameToGO = "SystemNameToGO";
// The country whose flags the walking player plants (its English name).
inline constexpr const char* SelectedCountry = "SelectedCountry";
// The chosen walking character's label; absent for the default character.
inline constexpr const char* Character = "Character";
// Saved once the player's time slider has shown its tip.
inline constexpr const char* PlayerTimeSliderTip = "PlayerTimeSliderTip";
inline constexpr const char* VisitedPlanets = sharedkeys::VisitedPlanets;
// Set once the sector scene has asked for a rating.
inline constexpr const char* Rating2 = sharedkeys::Rating2;

}  // namespace sectorkeys
