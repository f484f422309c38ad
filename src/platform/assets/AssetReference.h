#pragma once

#include <string>
#include <utility>

namespace assets {

// A reference to a catalogued asset set in scene data, by its key.
struct AssetReference {
    AssetReference() = default;
    explicit AssetReference(std::string key) : runtimeKey(std::move(key)) {}

    std::string runtimeKey;
    bool RuntimeKeyIsValid() const { return !runtimeKey.empty(); }
};

}  // namespace assets
