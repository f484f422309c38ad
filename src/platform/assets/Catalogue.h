#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/maths/Color.h"
#include "platform/maths/Vector4.h"

namespace assets {

enum class AssetType { Texture, Cubemap, Sprite, Material, Text, Audio, Template };

std::string_view AssetTypeName(AssetType type);
std::optional<AssetType> ParseAssetType(std::string_view name);

// One catalogued asset: how to find it (key, labels, pack) and how to make it.
struct CatalogueEntry {
    std::string key;
    std::string name;  // the asset's own name; the key when the catalogue gives none
    AssetType type = AssetType::Texture;
    std::vector<std::string> labels;
    std::string pack;  // empty: installed with the app

    // texture, cube map
    int width = 0;
    int height = 0;
    // sprite: a texture key and the region
    std::string texture;
    std::array<float, 4> rect{};
    // material: shader and properties by name; textures are catalogue keys
    std::string shader = "Standard";
    int renderQueue = -1;
    std::map<std::string, engine::Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, engine::Vector4> vectors;
    std::map<std::string, std::string> textures;
    std::vector<std::string> keywords;
    // text: a file inside the data directory
    std::string file;
    // audio
    float length = 0;
    // template: the registered builder that makes it, and the key of a sound it carries
    // (empty: none), loaded with it as a material's textures are
    std::string builder;
    std::string clip;

    bool Matches(std::string_view keyOrLabel) const;
};

// The asset catalogue read from its JSON file. A catalogue that does not read is
// reported whole, with the reason; nothing of it is taken.
class Catalogue {
public:
    struct LoadResult {
        bool ok = false;
        std::string error;
    };

    static LoadResult Parse(std::string_view text, Catalogue& out);
    static LoadResult Read(const std::filesystem::path& path, Catalogue& out);

    const std::vector<CatalogueEntry>& entries() const { return entries_; }
    const CatalogueEntry* FindKey(std::string_view key) const;
    // Every entry whose key or one of whose labels is keyOrLabel, in catalogue order.
    std::vector<const CatalogueEntry*> Find(std::string_view keyOrLabel) const;

private:
    std::vector<CatalogueEntry> entries_;
};

}  // namespace assets
