/*
 * Loads the local object database and planet textures, finds prefabs and textures by name, and
 * moves an object in along its z axis. The loads and the movement are coroutines that run on over
 * later frames, so they check again what may have gone in the meantime. A texture load picks one
 * label, puts the loaded texture on its target and then sets the material values that depend on
 * that label, with detail scales drawn from the table below. LoadLocalDB starts a load only until
 * one has succeeded.
 */
#include "model/HalcyraGlobals.h"

#include <algorithm>
#include <array>

#include "model/CoreLinks.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Random.h"

namespace {

using assets::Addressables;
using assets::AsyncOperationStatus;

constexpr const char* kLocalDB = "LocalDB";
constexpr const char* kExtraTextures = "ExtraTextures";

// --- Baked detail scales

// A value drawn from low to high, both ends possible; a single number when they are equal.
struct ScaleRange {
    float low;
    float high;
};

// One row per detail texture; each column belongs to a planet group, numbered by DetailGroup from
// 0 for A to 5 for F.
struct DetailScaleRow {
    const char* texture;
    std::array<ScaleRange, 6> groups;  // A to F
};

constexpr ScaleRange R(float low, float high) {
    return {low, high};
}
// Both ends get the same value, so the exact comparison in SetBakedDetailScale recognises it.
constexpr ScaleRange N(float value) {
    return {value, value};
}

// The names must equal the texture labels exactly. A label without a row, such as PlanetDetail3,
// gets a scale of 1.
constexpr DetailScaleRow kDetailScales[] = {
    {"PlanetDetail1", {R(0.6f, 1.2f), R(3, 5), N(1), R(1, 2), R(0.5f, 0.7f), N(1)}},
    {"PlanetDetail2", {R(0.7f, 1), R(1, 3), R(0.7f, 1), R(0.6f, 1), R(0.3f, 0.5f), R(1.5f, 3.5f)}},
    {"PlanetDetail4", {R(3, 5), N(5), R(4, 5), R(2, 4), R(1, 3), N(1)}},
    {"PlanetDetail5", {R(1, 2), R(3, 5), R(1.5f, 2.5f), R(1, 2), R(0.8f, 1.5f), N(1)}},
    {"PlanetDetail6", {R(1, 2), R(3, 5), R(1.2f, 2), R(1, 2), R(0.5f, 1), R(3, 5)}},
    {"PlanetDetail7", {R(2, 3), N(5), N(1), R(3, 5), R(1, 2), N(1)}},
    {"PlanetDetail8", {R(2, 3), N(5), R(3, 4), R(2, 3), R(2, 3), N(1)}},
    {"PlanetDetail10", {R(4, 5), N(1), N(1), R(4, 5), R(4, 5), N(1)}},
    {"PlanetDetail12", {R(0.5f, 1), R(1.5f, 3), N(1), R(0.3f, 0.7f), R(0.2f, 0.5f), R(2, 5)}},
    {"PlanetDetail13", {R(2, 3), N(5), N(1), N(1), N(1), N(1)}},
    {"PlanetDetail14", {R(0.7f, 1.5f), R(2, 3), N(1), R(0.7f, 1.3f), R(0.2f, 0.5f), R(1, 3)}},
    {"PlanetDetail15", {R(2, 4), R(3, 5), R(2, 3), R(2, 4), R(1, 2), N(1)}},
    {"PlanetDetail16", {N(1), N(1), R(1, 2), R(1, 2), R(0.7f, 1.2f), N(1)}},
};

// The column of a planet type in the table; -1 for a type in no group.
int DetailGroup(const std::string& planetType) {
    if (planetType == "Unknown" || planetType == "Venusian" || planetType == "Pulsar planet" ||
        planetType == "Terrestrial") {
        return 0;
    }
    if (planetType == "Chthonian planet" || planetType == "Frozen world" ||
        planetType == "Water world") {
        return 1;
    }
    if (planetType == "Earthlike1") {
        return 2;
    }
    if (planetType == "Earthlike2") {
        return 3;
    }
    if (planetType == "Earthlike3") {
        return 4;
    }
    if (planetType == "Lava world") {
        return 5;
    }
    // Tells SetBakedDetailScale to skip the table and use 1; the test there has to come before the
    // value is used as an index.
    return -1;
}

// --- Texture loading

// The first label is install-time content; the others may only be picked while the extra
// textures are on the device.
std::size_t ChooseLabelIndex(std::size_t labelCount) {
    // Asked on every load: the pack may arrive during the run.
    if (!CoreLinks::CheckAssetPack(kExtraTextures) || labelCount == 0) {
        // The early return also makes no random draw, so the draws that follow depend on whether
        // the pack is there.
        return 0;
    }
    // The engine's generator, in call order, so that a build seeded alike looks alike.
    return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(labelCount)));
}

void ApplyTexture(const TextureLoadTarget& target, const std::optional<std::string>& matValue,
                  const engine::TexturePtr& texture) {
    if (target.first == TextureLoadTarget::Kind::Material && matValue) {
        // The target keeps only a weak hold on the material, which may have been released while
        // the texture was loading.
        if (engine::MaterialPtr material = target.material.lock()) {
            material->SetTexture(*matValue, texture);
        }
    }
    // Independent of the target's kind: a material target with a height map gets the texture in
    // both places. A missing matValue compares unequal.
    if (matValue == "_HeightMap" && target.hasHeightMap) {
        if (space::TerrainHeightMapLayer* heightMap = target.heightMap.get()) {
            heightMap->heightTexture = texture;
        }
    }
    if (target.first == TextureLoadTarget::Kind::GasGiant) {
        if (space::GasGiant* gasGiant = target.gasGiant.get()) {
            gasGiant->mainTex = texture;
        }
    }
    if (target.first == TextureLoadTarget::Kind::CloudSphere) {
        if (space::CloudSphere* cloudSphere = target.cloudSphere.get()) {
            cloudSphere->mainTex = texture;
        }
    }
}

// The material values that depend on the texture chosen, set whether or not it arrived.
void SetTextureValues(const TextureLoadTarget& target, const std::string& label,
                      const std::optional<std::string>& matValue,
                      const std::optional<std::string>& planetType) {
    if (target.first != TextureLoadTarget::Kind::Material) {
        return;
    }
    engine::MaterialPtr material = target.material.lock();
    if (!material) {
        return;
    }
    if (matValue == "_MainTex") {
        if (label == "Alien5_Albedo") {
            material->SetFloat("_AlbedoShift", engine::Random::Range(0.0f, 2.5f));
        } else if (label == "Alien4_Albedo" || label == "Alien2_Albedo") {
            material->SetFloat("_AlbedoShift", engine::Random::Range(0.0f, 6.28f));
        }
    }
    // The label doubles as the row name: Earthlike1 with PlanetDetail4 sets a value drawn from 4
    // to 5.
    if (planetType) {
        material->SetFloat("_BakedDetailScaleR",
                           HalcyraGlobals::SetBakedDetailScale(*planetType, label));
    }
}

std::string BaseName(const std::string& textureName) {
    const std::size_t cut = textureName.find('_');
    // Rock_Albedo becomes Rock, and A_B_C becomes A. Cutting at a leading underscore would leave
    // an empty name, so such names stay whole.
    if (cut == std::string::npos || cut == 0) {
        return textureName;
    }
    return textureName.substr(0, cut);
}

}  // namespace

void HalcyraGlobals::Start() {
    ComparisonItems = CoreLinks::LocalComponentsOf("Comparison");
}

void HalcyraGlobals::LoadLocalDB() {
    // The flag stays true until a load succeeds, so a failed load can be retried by calling again,
    // while the running check stops a second load beside the first.
    if (!firstRunOfLocalDB || localDBLoad_.IsRunning()) {
        return;
    }
    localDBLoad_ = StartCoroutine(LoadLocalDBReference());
}

engine::Routine HalcyraGlobals::LoadLocalDBReference() {
    auto locations = Addressables::LoadResourceLocationsAsync(kLocalDB);
    co_await locations;
    if (locations.Status() != AsyncOperationStatus::Succeeded) {
        engine::Log::Line("Could not find resource locations");
        co_return;
    }
    if (locations.Result().empty()) {
        co_return;
    }
    CoreLinks::LogAnalyticsEvent("HalcyraGlobals", "LoadLocalDBReference", "ok");
    auto load = Addressables::LoadAssetAsync<engine::TextAsset>(kLocalDB);
    co_await load;
    if (load.Status() != AsyncOperationStatus::Succeeded || !load.Result()) {
        engine::Log::Line("Could not load LocalDB");
        co_return;
    }
    LocalObjects = CoreLinks::LocalComponents(*load.Result());
    // Cleared last, after LocalObjects is filled; the earlier exits leave it set.
    firstRunOfLocalDB = false;
}

engine::GameObject* HalcyraGlobals::GetCustomMoon(const std::string& name) const {
    for (const engine::Ref<engine::GameObject>& moon : CustomMoonPrefabs) {
        if (moon && moon->name == name) {
            return moon.get();
        }
    }
    return nullptr;
}

engine::Routine HalcyraGlobals::MoveObjectCloser(engine::Ref<engine::GameObject> go,
                                                 bool overrideScale) {
    // With TerrestrialScale at 2 the path runs from 200 to 6; with the override it runs from 100
    // to 5 whatever the scale.
    const float startDistance = overrideScale ? 100.0f : 100.0f * TerrestrialScale;
    const float endDistance = overrideScale ? 5.0f : 3.0f * TerrestrialScale;
    if (!go) {
        co_return;
    }
    go->transform()->localPosition = engine::Vector3(0.0f, 0.0f, startDistance);
    go->SetActive(true);

    // The object's companion (its parent's second child) comes with it, from the centre.
    engine::Transform* parent = go->transform()->parent();
    // GetChild(1) needs at least two children. If go is itself the second child, it was activated
    // just above and is therefore not moved to the centre.
    if (parent != nullptr && parent->childCount() > 1) {
        engine::Transform* companion = parent->GetChild(1);
        if (!companion->gameObject()->activeSelf()) {
            companion->localPosition = engine::Vector3(0.0f, 0.0f, 0.0f);
            companion->gameObject()->SetActive(true);
        }
    }

    const engine::Vector3 start = go->transform()->localPosition;
    float t = 0.0f;
    while (t < 1.0f) {
        // Capping t at 1 makes the last pass land on the end distance. From 100 to 5, t = 0.25
        // gives z = 100 + 0.25 * (5 - 100) = 76.25.
        t = std::min(t + engine::Time::deltaTime(), 1.0f);
        const float c = std::clamp(t, 0.0f, 1.0f);
        go->transform()->localPosition = engine::Vector3(start.x * (1.0f - c), start.y * (1.0f - c),
                                                         start.z + c * (endDistance - start.z));
        co_await engine::NextFrame{};
        // The object can be destroyed while the coroutine waits, so it is tested before the next
        // pass touches it.
        if (!go) {
            co_return;
        }
    }
}

// Parameters are taken by value because the coroutine can outlive the call; references could
// dangle after the first co_await.
engine::Routine HalcyraGlobals::LoadTextureReference(std::vector<std::string> labels,
                                                     std::optional<std::string> planetType,
                                                     TextureLoadTarget target,
                                                     std::optional<std::string> matValue) {
    if (labels.empty()) {
        co_return;
    }
    // Chosen once and kept, so that the lookup, the load and the material values all refer to the
    // same texture.
    const std::string label = labels[ChooseLabelIndex(labels.size())];
    auto locations = Addressables::LoadResourceLocationsAsync(label);
    co_await locations;
    if (locations.Status() == AsyncOperationStatus::Succeeded && !locations.Result().empty()) {
        auto load = Addressables::LoadAssetAsync<engine::Texture>(label);
        co_await load;
        if (load.Status() == AsyncOperationStatus::Succeeded && load.Result()) {
            ApplyTexture(target, matValue, load.Result());
        }
    }
    SetTextureValues(target, label, matValue, planetType);
}

float HalcyraGlobals::SetBakedDetailScale(const std::string& planetType,
                                          const std::string& textureName) {
    const int group = DetailGroup(planetType);
    if (group < 0) {
        return 1.0f;
    }
    for (const DetailScaleRow& row : kDetailScales) {
        if (textureName != row.texture) {
            continue;
        }
        const ScaleRange range = row.groups[static_cast<std::size_t>(group)];
        // A fixed value returns without a draw: Lava world with PlanetDetail1 gives 1 each time,
        // and the random sequence does not advance.
        if (range.low == range.high) {
            return range.low;
        }
        return engine::Random::Range(range.low, range.high);
    }
    return 1.0f;
}

engine::TexturePtr HalcyraGlobals::FindTextureMap(const std::string& name,
                                                  const std::vector<engine::TexturePtr>& list) {
    for (const engine::TexturePtr& texture : list) {
        // The wanted name has to be the part before the first underscore: Rock finds Rock_Normal,
        // but asking for Rock_Normal finds nothing. The first match in list order wins.
        if (texture && BaseName(texture->name) == name) {
            return texture;
        }
    }
    return nullptr;
}
