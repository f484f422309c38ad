/*
 * Searches the atlas in list order, comparing names exactly, case included.
 */
#include "model/SpriteAtlas.h"

engine::SpritePtr SpriteAtlas::GetSprite(const std::string& spriteName) const {
    for (const engine::SpritePtr& sprite : sprites) {
        // Null entries are skipped before their name is read.
        if (sprite && sprite->name == spriteName) {
            return sprite;
        }
    }
    return nullptr;
}
