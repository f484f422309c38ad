#pragma once

#include <memory>
#include <string>

#include "platform/engine/Texture.h"

namespace engine {

// A named region of a texture, shown by UI images and icons.
struct Sprite {
    std::string name;
    TexturePtr texture;
    float x = 0, y = 0, width = 0, height = 0;
};
using SpritePtr = std::shared_ptr<Sprite>;

inline SpritePtr MakeSprite(std::string name, TexturePtr texture = nullptr) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->texture = std::move(texture);
    if (sprite->texture) {
        sprite->width = static_cast<float>(sprite->texture->width());
        sprite->height = static_cast<float>(sprite->texture->height());
    }
    return sprite;
}

}  // namespace engine
