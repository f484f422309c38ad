/*
 * Loads catalogue assets by key or label, spread over frames. A request wraps its work in a step
 * on a shared queue and returns; a loop hook runs the queue before each update, where the step
 * looks up the catalogue, makes the asset or takes it from the cache, and reports to a handle or
 * callback. A step that returns false is run again later, which is how held loads wait and how
 * group loads advance. Catalogue, cache, queue and test switches live in one state object that a
 * reset replaces, while template builders are kept outside it.
 */
#include "platform/assets/Addressables.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/assets/AssetPacks.h"
#include "platform/assets/DataDirectory.h"
#include "platform/engine/FrameQueue.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// All that ResetStatics clears. The cache is keyed by entry key, not by the label asked for, so
// loads through different labels share one asset.
struct State {
    Catalogue catalogue;
    bool catalogueLoaded = false;
    std::optional<fs::path> cataloguePath;
    std::map<std::string, LoadedAsset> cache;
    std::map<std::string, std::string> packPaths;
    std::set<std::string> held;
    std::set<std::string> failing;
    std::set<std::string> failingLocations;
    engine::FrameQueue pending;
    bool hooked = false;
};

State& S() {
    // Allocated once and never deleted, so the state stays usable while other static objects are
    // being destroyed at exit.
    static auto* state = new State();
    return *state;
}

// Kept apart from the resettable state: builders are registered once, like scenes.
std::map<std::string, Addressables::TemplateContentBuilder>& Builders() {
    static auto* builders = new std::map<std::string, Addressables::TemplateContentBuilder>();
    return *builders;
}

const Catalogue& Entries() {
    auto& state = S();
    if (!state.catalogueLoaded) {
        // Set before the read, so a catalogue that cannot be read is logged once and not tried
        // again on every lookup. SetCataloguePath, LoadCatalogue or a reset gives it another
        // chance.
        state.catalogueLoaded = true;
        auto result = Catalogue::Read(Addressables::CataloguePath(), state.catalogue);
        if (!result.ok) {
            engine::Log::Line("Asset catalogue not loaded: " + result.error);
        }
    }
    return state.catalogue;
}

// An entry without a pack needs no download; any other counts only while its pack is on the
// device.
bool Locatable(const CatalogueEntry& entry) {
    return entry.pack.empty() || AssetPacks::IsOnDevice(entry.pack);
}

bool OfKind(const CatalogueEntry& entry, const std::vector<AssetType>& kinds) {
    return std::find(kinds.begin(), kinds.end(), entry.type) != kinds.end();
}

// Keeps the order in which the catalogue finds the entries, which matters because a single load
// takes the first. Null kinds accept every type.
std::vector<const CatalogueEntry*> Available(const std::string& keyOrLabel,
                                             const std::vector<AssetType>* kinds) {
    std::vector<const CatalogueEntry*> found;
    for (const CatalogueEntry* entry : Entries().Find(keyOrLabel)) {
        if (Locatable(*entry) && (kinds == nullptr || OfKind(*entry, *kinds))) {
            found.push_back(entry);
        }
    }
    return found;
}

// A hold set on either the requested name or the resolved entry's key applies, so holding a key
// also stops a single load that reached it through a label.
bool IsHeld(const std::string& keyOrLabel, const CatalogueEntry* entry = nullptr) {
    const auto& held = S().held;
    return held.count(keyOrLabel) || (entry && held.count(entry->key));
}

bool IsFailing(const std::string& keyOrLabel, const CatalogueEntry* entry = nullptr) {
    const auto& failing = S().failing;
    return failing.count(keyOrLabel) || (entry && failing.count(entry->key));
}

LoadedAsset Make(const CatalogueEntry& entry, std::string& error);

// Makes a texture another asset depends on, within the same step. It goes by key only and does not
// consult the held and failing sets, which apply to the requested asset.
engine::TexturePtr TextureFor(const std::string& key, std::string& error) {
    const CatalogueEntry* entry = Entries().FindKey(key);
    if (entry == nullptr) {
        error = "no texture \"" + key + "\"";
        return nullptr;
    }
    LoadedAsset asset = Make(*entry, error);
    // The entry's type is not tested beforehand; an asset of another kind simply yields null here.
    auto* texture = std::get_if<engine::TexturePtr>(&asset);
    return texture ? *texture : nullptr;
}

LoadedAsset MakeText(const CatalogueEntry& entry, std::string& error) {
    fs::path path = DataDirectory::Resolve(entry.file);
    // Binary mode keeps the bytes as stored, without line-ending translation on platforms that do
    // it.
    std::ifstream file(path, std::ios::binary);
    if (path.empty() || !file) {
        error = "cannot read " + (path.empty() ? entry.file : path.string());
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto asset = std::make_shared<engine::TextAsset>();
    asset->name = entry.name;
    asset->text = text.str();
    return asset;
}

LoadedAsset MakeMaterial(const CatalogueEntry& entry, std::string& error) {
    auto material = engine::MakeMaterial(entry.shader);
    material->name = entry.name;
    material->renderQueue = entry.renderQueue;
    for (const auto& [property, value] : entry.colors) {
        material->SetColor(property, value);
    }
    for (const auto& [property, value] : entry.floats) {
        material->SetFloat(property, value);
    }
    for (const auto& [property, value] : entry.vectors) {
        material->SetVector(property, value);
    }
    // One missing texture fails the whole material, so a half-textured one is not handed out or
    // cached.
    for (const auto& [property, key] : entry.textures) {
        auto texture = TextureFor(key, error);
        if (!texture) {
            return {};
        }
        material->SetTexture(property, texture);
    }
    for (const auto& keyword : entry.keywords) {
        material->EnableKeyword(keyword);
    }
    return material;
}

engine::AudioClipPtr ClipFor(const std::string& key, std::string& error) {
    const CatalogueEntry* entry = Entries().FindKey(key);
    if (entry == nullptr || entry->type != AssetType::Audio) {
        error = "no sound \"" + key + "\"";
        return nullptr;
    }
    LoadedAsset asset = Make(*entry, error);
    auto* clip = std::get_if<engine::AudioClipPtr>(&asset);
    return clip ? *clip : nullptr;
}

LoadedAsset MakeTemplate(const CatalogueEntry& entry, std::string& error) {
    auto builder = Builders().find(entry.builder);
    // A name can be present with an empty builder, because registering an empty one stores null;
    // both cases must stop here before the call.
    if (builder == Builders().end() || !builder->second) {
        error = "no template builder \"" + entry.builder + "\"";
        return {};
    }
    Addressables::TemplateContent content{entry.name, nullptr};
    // The clip is assigned inside the condition: an entry that names no clip leaves it null and
    // goes on, while a named clip that cannot be made fails the template.
    if (!entry.clip.empty() && !(content.clip = ClipFor(entry.clip, error))) {
        return {};
    }
    engine::GameObject* made = builder->second(content);
    if (!engine::IsAlive(made)) {
        error = "the builder \"" + entry.builder + "\" made nothing";
        return {};
    }
    // Kept as a Ref rather than a bare pointer, so that StillHeld can notice when the object has
    // been destroyed.
    return engine::Ref<engine::GameObject>(made);
}

LoadedAsset MakeFresh(const CatalogueEntry& entry, std::string& error) {
    switch (entry.type) {
        case AssetType::Texture:
        case AssetType::Cubemap:
            return engine::MakeTexture(entry.name, entry.width, entry.height,
                                       entry.type == AssetType::Cubemap
                                           ? engine::Texture::Kind::Cubemap
                                           : engine::Texture::Kind::Texture2D);
        case AssetType::Sprite: {
            engine::TexturePtr texture;
            if (!entry.texture.empty() && !(texture = TextureFor(entry.texture, error))) {
                return {};
            }
            auto sprite = engine::MakeSprite(entry.name, texture);
            // The rectangle is x, y, width, height. With neither size above zero it counts as not
            // given, and the sprite keeps what MakeSprite set.
            if (entry.rect[2] > 0 || entry.rect[3] > 0) {
                sprite->x = entry.rect[0];
                sprite->y = entry.rect[1];
                sprite->width = entry.rect[2];
                sprite->height = entry.rect[3];
            }
            return sprite;
        }
        case AssetType::Material:
            return MakeMaterial(entry, error);
        case AssetType::Text:
            return MakeText(entry, error);
        case AssetType::Audio: {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = entry.name;
            clip->length = entry.length;
            return clip;
        }
        case AssetType::Template:
            return MakeTemplate(entry, error);
    }
    return {};
}

// Serves both as the success test for a fresh asset and as the validity test for a cached one. The
// empty variant means nothing was made; a template also fails once its object is gone.
bool StillHeld(const LoadedAsset& asset) {
    if (auto* object = std::get_if<engine::Ref<engine::GameObject>>(&asset)) {
        return static_cast<bool>(*object);
    }
    return !std::holds_alternative<std::monostate>(asset);
}

// One asset per key for the whole run, as the engine shares loaded assets; a template
// destroyed since (an engine reset) is made again.
LoadedAsset Make(const CatalogueEntry& entry, std::string& error) {
    auto& cache = S().cache;
    if (auto found = cache.find(entry.key); found != cache.end() && StillHeld(found->second)) {
        return found->second;
    }
    LoadedAsset asset;
    // A throwing builder becomes an error text here, so the load reports a failure through its
    // callback instead of unwinding through the frame queue.
    try {
        asset = MakeFresh(entry, error);
    } catch (const std::exception& thrown) {
        error = "Making \"" + entry.key + "\" failed: " + thrown.what();
        return {};
    }
    // Failures are not cached, so a later load of the same key tries again.
    if (StillHeld(asset)) {
        cache[entry.key] = asset;
    }
    return asset;
}

// The first request installs the loop hook; the flag keeps later ones from adding another, which
// would run the queue more than once a frame.
void Enqueue(engine::FrameQueue::Step step) {
    auto& state = S();
    if (!state.hooked) {
        state.hooked = true;
        engine::Loop::AddHook(engine::Loop::Stage::BeforeUpdate, [] { Addressables::Step(); });
    }
    state.pending.Post(std::move(step));
}

std::string NotFound(const std::string& keyOrLabel) {
    return "Invalid key or type: no loadable asset under \"" + keyOrLabel + "\"";
}

}  // namespace

AsyncOperationHandle<std::vector<ResourceLocation>> Addressables::LoadResourceLocationsAsync(
    const std::string& keyOrLabel) {
    auto handle = AsyncOperationHandle<std::vector<ResourceLocation>>::Create();
    Enqueue([handle, keyOrLabel] {
        // The hold is tested before the failure, so a query that is both held and failing waits
        // until it is released.
        if (IsHeld(keyOrLabel)) {
            return false;
        }
        if (S().failingLocations.count(keyOrLabel)) {
            handle.Fail("The location query of \"" + keyOrLabel + "\" failed");
            return true;
        }
        std::vector<ResourceLocation> locations;
        // An unknown name gives a successful, empty list here, whereas loading it fails with the
        // not-found text.
        for (const CatalogueEntry* entry : Available(keyOrLabel, nullptr)) {
            locations.push_back({entry->key, std::string(AssetTypeName(entry->type)), entry->pack});
        }
        handle.Succeed(std::move(locations));
        return true;
    });
    return handle;
}

void Addressables::StartLoad(const std::string& keyOrLabel, std::vector<AssetType> kinds,
                             Sink sink) {
    Enqueue([keyOrLabel, kinds = std::move(kinds), sink = std::move(sink)] {
        // Resolved when the step runs, and again on each retry, so a catalogue or pack that
        // changed while the load waited is taken into account.
        auto found = Available(keyOrLabel, &kinds);
        const CatalogueEntry* entry = found.empty() ? nullptr : found.front();
        if (IsHeld(keyOrLabel, entry)) {
            return false;
        }
        if (entry == nullptr) {
            sink(nullptr, NotFound(keyOrLabel));
            return true;
        }
        if (IsFailing(keyOrLabel, entry)) {
            sink(nullptr, "The load of \"" + entry->key + "\" failed");
            return true;
        }
        std::string error;
        LoadedAsset asset = Make(*entry, error);
        if (!StillHeld(asset)) {
            sink(nullptr, error);
            return true;
        }
        // The pointer is to a local of this step, so the sink must copy what it wants to keep
        // before it returns.
        sink(&asset, {});
        return true;
    });
}

void Addressables::StartLoadAll(const std::string& keyOrLabel, std::vector<AssetType> kinds,
                                std::function<void(const LoadedAsset&)> item,
                                std::function<void(const std::string* error)> done) {
    // Survives between runs of the step, which delivers one asset per run: three keys take at
    // least three runs, the first of which also resolves the list.
    struct Progress {
        bool resolved = false;
        std::vector<std::string> keys;
        size_t next = 0;
    };
    auto progress = std::make_shared<Progress>();
    Enqueue([keyOrLabel, kinds = std::move(kinds), item = std::move(item), done = std::move(done),
             progress] {
        if (!progress->resolved) {
            if (IsHeld(keyOrLabel)) {
                return false;
            }
            progress->resolved = true;
            for (const CatalogueEntry* entry : Available(keyOrLabel, &kinds)) {
                // Keys are kept instead of entry pointers, because the catalogue may be replaced
                // between two runs and its entries with it.
                progress->keys.push_back(entry->key);
            }
            std::string error = progress->keys.empty() ? NotFound(keyOrLabel)
                                : S().failing.count(keyOrLabel)
                                    ? "The load of \"" + keyOrLabel + "\" failed"
                                    : std::string();
            if (!error.empty()) {
                done(&error);
                return true;
            }
        }
        const CatalogueEntry* entry = Entries().FindKey(progress->keys[progress->next]);
        if (entry == nullptr) {
            std::string gone = "The catalogue changed while \"" + keyOrLabel + "\" loaded";
            done(&gone);
            return true;
        }
        if (IsHeld(entry->key)) {
            return false;
        }
        std::string error;
        // A failing key gives an empty asset and no error text, so the general message below is
        // used. The first failure ends the group, though earlier items have already been
        // delivered.
        LoadedAsset asset = IsFailing(entry->key) ? LoadedAsset{} : Make(*entry, error);
        if (!StillHeld(asset)) {
            error = error.empty() ? "The load of \"" + entry->key + "\" failed" : error;
            done(&error);
            return true;
        }
        // An exception from one item's callback is logged and the remaining items still load.
        try {
            item(asset);
        } catch (const std::exception& thrown) {
            engine::Log::Line(std::string("Exception in an asset item callback: ") + thrown.what());
        }
        if (++progress->next < progress->keys.size()) {
            return false;
        }
        done(nullptr);
        return true;
    });
}

AsyncOperationHandle<engine::Ref<engine::GameObject>> Addressables::InstantiateAsync(
    const std::string& key, engine::Transform* parent, bool instantiateInWorldSpace) {
    auto handle = AsyncOperationHandle<engine::Ref<engine::GameObject>>::Create();
    engine::Ref<engine::Transform> parentRef(parent);
    // An empty parentRef alone could mean either no parent or a destroyed one. Remembering which
    // lets the first go ahead and the second fail, rather than placing the copy outside its
    // intended parent.
    bool hadParent = parent != nullptr;
    StartLoad(key, AssetTraits<engine::GameObject>::Kinds(),
              [handle, parentRef, hadParent, instantiateInWorldSpace](const LoadedAsset* asset,
                                                                      const std::string& error) {
                  if (asset == nullptr) {
                      handle.Fail(error);
                      return;
                  }
                  if (hadParent && !parentRef) {
                      handle.Fail("The parent was destroyed before the instance arrived");
                      return;
                  }
                  auto original = AssetTraits<engine::GameObject>::From(*asset);
                  // The loaded template stays in the cache as the original; each request receives
                  // its own copy.
                  engine::GameObject* copy = engine::GameObject::Instantiate(
                      original.get(), parentRef.get(), instantiateInWorldSpace);
                  handle.Succeed(engine::Ref<engine::GameObject>(copy));
              });
    return handle;
}

AsyncOperationHandle<engine::Ref<engine::GameObject>> Addressables::InstantiateAsync(
    const AssetReference& reference, engine::Transform* parent, bool instantiateInWorldSpace) {
    return InstantiateAsync(reference.runtimeKey, parent, instantiateInWorldSpace);
}

void Addressables::RegisterPackPath(const std::string& pack, const std::string& path) {
    // emplace leaves an existing entry untouched, so the first path stays in force when a second
    // registration throws.
    auto [it, inserted] = S().packPaths.emplace(pack, path);
    if (!inserted) {
        throw PackPathAlreadyRegistered("The pack \"" + pack + "\" is registered already");
    }
}

std::optional<std::string> Addressables::PackPath(const std::string& pack) {
    auto found = S().packPaths.find(pack);
    if (found == S().packPaths.end()) {
        return std::nullopt;
    }
    return found->second;
}

void Addressables::RegisterTemplateBuilder(const std::string& name, TemplateBuilder builder) {
    if (!builder) {
        // Stored as null on purpose: wrapping an empty builder in the lambda below would make it
        // look callable and get past the check in MakeTemplate.
        Builders()[name] = nullptr;
        return;
    }
    Builders()[name] = [made = std::move(builder)](const TemplateContent&) { return made(); };
}

void Addressables::RegisterTemplateBuilder(const std::string& name,
                                           TemplateContentBuilder builder) {
    Builders()[name] = std::move(builder);
}

// The new file is read at the next lookup. The cache must go too, since the same key may describe
// a different asset there. Pack paths and waiting loads stay.
void Addressables::SetCataloguePath(fs::path path) {
    S().cataloguePath = std::move(path);
    S().catalogueLoaded = false;
    S().catalogue = Catalogue();
    S().cache.clear();
}

fs::path Addressables::CataloguePath() {
    return S().cataloguePath ? *S().cataloguePath
                             : DataDirectory::Path() / "assets" / "catalogue.json";
}

Catalogue::LoadResult Addressables::LoadCatalogue() {
    // Read into a separate object first, so a failed read leaves the current catalogue and cache
    // in use.
    Catalogue catalogue;
    auto result = Catalogue::Read(CataloguePath(), catalogue);
    if (result.ok) {
        S().catalogue = std::move(catalogue);
        S().catalogueLoaded = true;
        S().cache.clear();
    }
    return result;
}

void Addressables::Step() {
    S().pending.Run("an asset load");
}

// Drops the waiting steps, pack paths, test switches and catalogue path along with the cache.
// Registered builders stay.
void Addressables::ResetStatics() {
    auto& state = S();
    bool hooked = state.hooked;
    state = State();
    state.hooked = hooked;  // the loop keeps the hook across resets
}

// Takes effect when a step next runs, so it can also stop a load that was requested earlier but
// has not finished.
void Addressables::Testing::Hold(const std::string& keyOrLabel) {
    S().held.insert(keyOrLabel);
}

void Addressables::Testing::Release(const std::string& keyOrLabel) {
    S().held.erase(keyOrLabel);
}

// Stays set until ResetStatics; Release lifts only holds.
void Addressables::Testing::Fail(const std::string& keyOrLabel) {
    S().failing.insert(keyOrLabel);
}

void Addressables::Testing::FailLocations(const std::string& keyOrLabel) {
    S().failingLocations.insert(keyOrLabel);
}

size_t Addressables::Testing::Pending() {
    return S().pending.Pending();
}

}  // namespace assets
