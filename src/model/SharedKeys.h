#pragma once

// Save keys that parts of the app in different folders read and write.
namespace sharedkeys {

// Set once the user has been asked for a rating; no later request asks again.
inline constexpr const char* Rating2 = "rating2";
// The galaxy side's favourites.
inline constexpr const char* GalaxyFavourites = "GalaxyFavourites";
// The user's language code, which the translation request saves once it has applied it.
inline constexpr const char* Language = "language";
// The newest app version the data server announced.
inline constexpr const char* AppVersion = "AppVersion";
// The app version the main menus show, which the support mail quotes.
inline constexpr const char* CurrentVersion = "CurrentVersion";
// The planets this installation has planted a flag on, once per flag (read at start-up).
inline constexpr const char* VisitedPlanets = "VisitedPlanets";

}  // namespace sharedkeys
