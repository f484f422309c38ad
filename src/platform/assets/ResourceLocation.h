#pragma once

#include <string>

namespace assets {

// Where one catalogued asset can be loaded from: its key, its kind and its pack.
struct ResourceLocation {
    std::string primaryKey;
    std::string
        resourceType;  // "texture", "cubemap", "sprite", "material", "text", "audio", "template"
    std::string pack;  // empty for content installed with the app
};

}  // namespace assets
