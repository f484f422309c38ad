#pragma once

// Save keys that parts of the app in different folders read and write.
namespace sharedkeys {

// Set once the user has been asked for a rating; no later request asks again.
inline constexpr const char* Rating2 = "rating2";
// The galaxy side's favourites.
inline constexpr const char* GalaxyFavourites = "GalaxyFavourites";

}  // namespace sharedkeys
