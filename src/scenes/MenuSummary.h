#pragma once

#include <string>

#include "galaxy/MainMenuChecksS1.h"
#include "menus/MainMenuChecks.h"
#include "platform/ui/Popup.h"

namespace scenes {

// What the star-system main menu shows and settled at start-up, as a user would read it: the
// loading caption and tip, the graphics profile with its terrain settings, the backdrop, the
// music, the favourites (the galaxy's too on the combined menu) and the new-planet log. Ends
// with a newline.
std::string MenuSummary(const Orvenna::SectorScene::S3::MainMenuChecks& menu);

// What the galaxy main menu shows and settled at start-up: the loading caption and tip, the
// graphics profile, the backdrop's star and starfield, the music and the galaxy favourites.
// Ends with a newline.
std::string GalaxyMenuSummary(const Orvenna::GalaxyScene::MainMenuChecksS1& menu);

// One line of a shown popup: its texts as shown, in order, and its buttons' captions in
// brackets ("No connection - The data server ... [Continue] [Retry]").
std::string PopupLine(const ui::Popup& popup);

}  // namespace scenes
