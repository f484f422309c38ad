#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/assets/AssetTraits.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/assets/Catalogue.h"
#include "platform/assets/ResourceLocation.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Transform.h"

namespace assets {

// A pack name that the pack-to-path table holds already.
class PackPathAlreadyRegistered : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Assets by key or label from the catalogue. Every operation completes on a later frame,
// stepped by the frame loop before Update, never inside the call. Content of an optional
// pack can only be found while that pack is on the device.
class Addressables {
public:
    template <class T>
    using ResultOf = typename AssetTraits<T>::Result;
    using TemplateBuilder = std::function<engine::GameObject*()>;
    // What the catalogue gives a template beside its builder: its own name and the sound it
    // carries (null without one).
    struct TemplateContent {
        std::string name;
        engine::AudioClipPtr clip;
    };
    using TemplateContentBuilder = std::function<engine::GameObject*(const TemplateContent&)>;

    // The locations of every asset under the key or label, of any kind.
    static AsyncOperationHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(
        const std::string& keyOrLabel);

    // The first asset under the key or label that can be loaded as T.
    template <class T>
    static AsyncOperationHandle<ResultOf<T>> LoadAssetAsync(const std::string& keyOrLabel) {
        auto handle = AsyncOperationHandle<ResultOf<T>>::Create();
        StartLoad(keyOrLabel, AssetTraits<T>::Kinds(),
                  [handle](const LoadedAsset* asset, const std::string& error) {
                      if (asset == nullptr) {
                          handle.Fail(error);
                          return;
                      }
                      handle.Succeed(AssetTraits<T>::From(*asset));
                  });
        return handle;
    }

    // Every asset under the key or label that can be loaded as T, in catalogue order: one
    // per frame, each passed to perItem as it arrives, then the whole list.
    template <class T>
    static AsyncOperationHandle<std::vector<ResultOf<T>>> LoadAssetsAsync(
        const std::string& keyOrLabel, std::function<void(const ResultOf<T>&)> perItem) {
        auto handle = AsyncOperationHandle<std::vector<ResultOf<T>>>::Create();
        auto items = std::make_shared<std::vector<ResultOf<T>>>();
        StartLoadAll(
            keyOrLabel, AssetTraits<T>::Kinds(),
            [items, perItem](const LoadedAsset& asset) {
                items->push_back(AssetTraits<T>::From(asset));
                if (perItem) {
                    perItem(items->back());
                }
            },
            [handle, items](const std::string* error) {
                if (error != nullptr) {
                    handle.Fail(*error);
                    return;
                }
                handle.Succeed(*items);
            });
        return handle;
    }

    // A copy of the template under the key, placed under parent (local placement unless
    // instantiateInWorldSpace). Fails when the parent is gone by the time it arrives.
    static AsyncOperationHandle<engine::Ref<engine::GameObject>> InstantiateAsync(
        const std::string& key, engine::Transform* parent = nullptr,
        bool instantiateInWorldSpace = false);
    static AsyncOperationHandle<engine::Ref<engine::GameObject>> InstantiateAsync(
        const AssetReference& reference, engine::Transform* parent = nullptr,
        bool instantiateInWorldSpace = false);

    // The pack-to-path table. Registering a pack name twice throws
    // PackPathAlreadyRegistered and keeps the first path.
    static void RegisterPackPath(const std::string& pack, const std::string& path);
    static std::optional<std::string> PackPath(const std::string& pack);

    // Scene templates are made by builders registered by name (kept across resets).
    static void RegisterTemplateBuilder(const std::string& name, TemplateBuilder builder);
    // A builder that makes each of several templates from what its catalogue entry gives.
    static void RegisterTemplateBuilder(const std::string& name, TemplateContentBuilder builder);

    // Default: assets/catalogue.json in the data directory. The catalogue is read on first
    // use; one that does not read is logged and leaves the catalogue empty.
    static void SetCataloguePath(std::filesystem::path path);
    static std::filesystem::path CataloguePath();
    // Reads the catalogue now; on failure the previous catalogue stays.
    static Catalogue::LoadResult LoadCatalogue();

    static void Step();
    static void ResetStatics();

    // Controls for tests; nothing here is used by the app.
    class Testing {
    public:
        // Loads and location queries of the key or label wait until released.
        static void Hold(const std::string& keyOrLabel);
        static void Release(const std::string& keyOrLabel);
        // Loads of the key or label fail.
        static void Fail(const std::string& keyOrLabel);
        // Location queries of the key or label fail.
        static void FailLocations(const std::string& keyOrLabel);
        // Operations still waiting.
        static size_t Pending();
    };

private:
    using Sink = std::function<void(const LoadedAsset* asset, const std::string& error)>;
    static void StartLoad(const std::string& keyOrLabel, std::vector<AssetType> kinds, Sink sink);
    static void StartLoadAll(const std::string& keyOrLabel, std::vector<AssetType> kinds,
                             std::function<void(const LoadedAsset&)> item,
                             std::function<void(const std::string* error)> done);
};

}  // namespace assets
