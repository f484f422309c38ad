#pragma once

#include <variant>
#include <vector>

#include "platform/assets/Catalogue.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"

namespace assets {

// Any asset the catalogue can make.
using LoadedAsset =
    std::variant<std::monostate, engine::TexturePtr, engine::SpritePtr, engine::MaterialPtr,
                 engine::AudioClipPtr, engine::TextAssetPtr, engine::Ref<engine::GameObject>>;

// What loading as T gives and which catalogue kinds can be loaded as T. Only the
// engine's resource types and scene templates have traits.
template <class T>
struct AssetTraits;

template <class R>
struct HeldAs {
    using Result = R;
    static Result From(const LoadedAsset& asset) {
        const R* held = std::get_if<R>(&asset);
        return held ? *held : R{};
    }
};

template <>
struct AssetTraits<engine::Texture> : HeldAs<engine::TexturePtr> {
    // A cube map is a texture too.
    static std::vector<AssetType> Kinds() { return {AssetType::Texture, AssetType::Cubemap}; }
};
template <>
struct AssetTraits<engine::Sprite> : HeldAs<engine::SpritePtr> {
    static std::vector<AssetType> Kinds() { return {AssetType::Sprite}; }
};
template <>
struct AssetTraits<engine::Material> : HeldAs<engine::MaterialPtr> {
    static std::vector<AssetType> Kinds() { return {AssetType::Material}; }
};
template <>
struct AssetTraits<engine::AudioClip> : HeldAs<engine::AudioClipPtr> {
    static std::vector<AssetType> Kinds() { return {AssetType::Audio}; }
};
template <>
struct AssetTraits<engine::TextAsset> : HeldAs<engine::TextAssetPtr> {
    static std::vector<AssetType> Kinds() { return {AssetType::Text}; }
};
template <>
struct AssetTraits<engine::GameObject> : HeldAs<engine::Ref<engine::GameObject>> {
    static std::vector<AssetType> Kinds() { return {AssetType::Template}; }
};

}  // namespace assets
