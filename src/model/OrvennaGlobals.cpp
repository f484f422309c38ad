/*
 * Fills the shared list of galactic structures and finds images for galaxy objects. setSprites
 * narrows the atlases by object type with GetAtlas, then tries each image name on them through
 * GetSprite. Pin icons take another path, from the name table in CoreLinks to the scene's
 * PinIcons. GetAtlas and GetIconType both read their lists from Instance().
 */
#include "model/OrvennaGlobals.h"

#include <utility>

#include "model/CoreLinks.h"

namespace {

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size test must come first: for a longer suffix the unsigned subtraction would wrap and
    // compare would throw.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void OrvennaGlobals::LoadLocalDB() {
    try {
        // The assignment happens only after the call has returned, so an error in it leaves the
        // previous list untouched.
        GalacticObjects = CoreLinks::LocalStructuresOf("GalacticStructures");
    } catch (...) {
        // The galaxy scene and its lists walk the list without testing for it.
        if (!GalacticObjects) {
            GalacticObjects.emplace();
        }
        // Passes the same error on, so the caller still learns that the load failed.
        throw;
    }
}

engine::SpritePtr OrvennaGlobals::GetSprite(const std::string& name,
                                            const std::vector<SpriteAtlasPtr>& currentAtlases) {
    for (const SpriteAtlasPtr& atlas : currentAtlases) {
        if (!atlas) {
            continue;
        }
        // The order of the atlases decides when several hold the name.
        if (engine::SpritePtr sprite = atlas->GetSprite(name)) {
            return sprite;
        }
    }
    return nullptr;
}

engine::SpritePtr OrvennaGlobals::GetIconType(const std::string& name) {
    const std::string* iconName = CoreLinks::statics.ObjectTypes.Find(name);
    if (iconName == nullptr) {
        return nullptr;
    }
    for (const engine::SpritePtr& icon : Instance()->PinIcons) {
        if (icon && icon->name == *iconName) {
            return icon;
        }
    }
    return nullptr;
}

std::vector<SpriteAtlasPtr> OrvennaGlobals::GetAtlas(const std::string& name,
                                                     const std::vector<std::string>& tags) {
    std::vector<SpriteAtlasPtr> atlases;
    for (const SpriteAtlasPtr& atlas : Instance()->GalacticAtlases) {
        if (!atlas || !atlas->name.starts_with(name)) {
            continue;
        }
        for (const std::string& tag : tags) {
            if (EndsWith(atlas->name, tag)) {
                atlases.push_back(atlas);
            }
        }
    }
    return atlases;
}

void OrvennaGlobals::setSprites(GalacticObject& galObj) {
    if (!galObj.IMAGE) {
        return;
    }
    const std::vector<SpriteAtlasPtr> atlases =
        GetAtlas(galObj.TYPE.value_or(""), {"RW", "extra", "no3D"});
    for (const auto& [imageName, description] : *galObj.IMAGE) {
        if (engine::SpritePtr sprite = GetSprite(imageName, atlases)) {
            // No break here, so later hits overwrite earlier ones: with images A, B and C, where
            // only A and B have sprites, B stays. Without any hit SPRITEIMAGE keeps its old value.
            galObj.SPRITEIMAGE = save::ImageRef{sprite->name};
        }
    }
}
