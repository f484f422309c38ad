#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Sprite.h"

// A named set of sprites packed together; sprites are found by their own name.
struct SpriteAtlas {
    std::string name;
    std::vector<engine::SpritePtr> sprites;

    // The first sprite of that name; null when the atlas holds none.
    engine::SpritePtr GetSprite(const std::string& spriteName) const;
    int spriteCount() const { return static_cast<int>(sprites.size()); }
};
using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;
