#pragma once

#include <string>
#include <vector>

#include "menus/MainMenuChecks.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Color.h"

namespace space {
class StarfieldElliptical;
}

namespace Orvenna::GalaxyScene {

// The controller of the galaxy edition's main menu. It shares the star-system menu's popup,
// music, settings copy, graphics profile, pack probe, version check and buttons, and starts
// the galaxy side in its own order: the hand-over of an earlier selection cleared, the galaxy
// favourites, the saved settings with the bloom setting, the tutorial button, the loading
// caption, a backdrop of one star and a starfield, the galactic-structure database, the music,
// the graphics profile and the pack probe. Its loading screen draws the galaxy's tips and one
// of four ships.
class MainMenuChecksS1 : public SectorScene::S3::MainMenuChecks {
public:
    // --- Set in scene data
    // The backdrop starfield.
    engine::Ref<space::StarfieldElliptical> ellipticalScript;

    // The packs probed after start, in order.
    static const std::vector<PackProbe>& AddressablePacks();
    // The backdrop star's colours (hexadecimal; red twice) and kinds, and the starfield's
    // colours, each drawn uniformly.
    static const std::vector<std::string>& BackdropStarColours();
    static const std::vector<std::string>& BackdropStarKinds();
    static const std::vector<engine::Color>& StarfieldColours();
    // The ships the loading screen shows one of.
    static const std::vector<std::string>& LoadingScreenShips();
    // The starfield's seeds are drawn below this.
    static constexpr int StarfieldSeeds = 9999999;

    const menus::MenuEdition& Edition() const override;
    void Start() override;

    // The star in a random colour and kind, and the starfield with a random shape, colour ramp
    // and seed.
    void CreateRandomSceneBG();
    // Two tips drawn apart for the rich and the plain label, and a random ship on the loading
    // screen.
    void GenerateNewTip() override;

protected:
    void ShowLoadingCaption() override;
};

}  // namespace Orvenna::GalaxyScene
