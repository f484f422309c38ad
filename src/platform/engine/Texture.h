#pragma once

#include <memory>
#include <string>

namespace engine {

// An image asset. Pixels are not kept: nothing here draws, but code reads sizes
// and names and passes textures to materials, images and terrain.
struct Texture {
    enum class Kind { Texture2D, Cubemap, RenderTexture };

    std::string name;
    Kind kind = Kind::Texture2D;
    int width = 0;
    int height = 0;
    bool isReadable = false;
};
using TexturePtr = std::shared_ptr<Texture>;

inline TexturePtr MakeTexture(std::string name, int width = 0, int height = 0,
                              Texture::Kind kind = Texture::Kind::Texture2D) {
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    texture->width = width;
    texture->height = height;
    texture->kind = kind;
    return texture;
}

}  // namespace engine
