#pragma once

#include <vector>

#include "menus/MainMenuChecks.h"

namespace Orvenna::SectorScene::S3 {

// The controller of the combined edition's main menu, a twin of the star-system menu's: it
// shares its start-up, music, backdrop, new-planet log, tips and popup, and in addition
// prepares the galaxy side (its favourites, the bloom setting, the galactic-structure
// database). Its edition names the rest of what sets it apart: the autocomplete threshold,
// the terrain tables, the scenes it unloads, the pack that holds the music and how a track's
// length is found.
class MainMenuChecksVantor : public MainMenuChecks {
public:
    // The one pack probed after start.
    static const std::vector<PackProbe>& AddressablePacks();
    const menus::MenuEdition& Edition() const override;
    void Start() override;
    // Opens the loading screen for the tutorial; value 1 sets off for the home system.
    void TutorialClick(int value);
};

}  // namespace Orvenna::SectorScene::S3
