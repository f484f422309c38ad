#pragma once

#include <memory>
#include <string>

namespace engine {

// A text or binary file shipped with the app.
struct TextAsset {
    std::string name;
    std::string text;
};
using TextAssetPtr = std::shared_ptr<TextAsset>;

}  // namespace engine
