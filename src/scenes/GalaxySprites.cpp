#include "scenes/GalaxySprites.h"

#include <initializer_list>
#include <memory>

#include "platform/engine/Sprite.h"

namespace scenes {
namespace {

// The caption keys of the galactic structures' pictures; the images grid loads the same keys
// from the "ExtraTextures" pack at full size.
constexpr std::initializer_list<const char*> kPictures = {"artist_mw",    "andromeda1", "cateye2",
                                                          "helix_nebula", "gk_persei",  "pleiades",
                                                          "crab_nebula",  "rosette4"};

constexpr const char* kAtlasName = "GalacticPictures";
constexpr const char* kNoPicture = "DefaultDwarfGalaxy";

}  // namespace

void SetGalaxySprites(OrvennaGlobals& globals) {
    if (globals.GalacticAtlases.empty()) {
        auto atlas = std::make_shared<SpriteAtlas>();
        atlas->name = kAtlasName;
        for (const char* name : kPictures) {
            atlas->sprites.push_back(engine::MakeSprite(name));
        }
        globals.GalacticAtlases.push_back(std::move(atlas));
    }
    if (!globals.defaultDwarfGalaxySprite) {
        globals.defaultDwarfGalaxySprite = engine::MakeSprite(kNoPicture);
    }
}

}  // namespace scenes
