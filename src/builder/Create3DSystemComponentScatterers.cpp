// The surface objects of a terrain planet: rocks on scatterer 0, vegetation, volcanoes or
// barren objects on scatterer 1, their templates loaded by set label from the terrain objects
// pack, and Earth's terrain areas.
#include <array>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "builder/BuilderShared.h"
#include "builder/Create3DSystemComponent.h"
#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Random.h"
#include "platform/space/Renderer.h"
#include "platform/space/Terrain.h"
#include "platform/space/TerrainObjectScatterer.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

namespace {

using engine::GameObject;
using engine::Random;
using space::TerrainObjectScatterer;

constexpr const char* kObjectsPack = Create3DSystemComponent::kTerrainObjectsPack;
constexpr const char* kNone = "None";
constexpr const char* kDetailAlbedoIntensity = "_DetailAlbedoIntensity";
// Earth's two vegetation sets and the areas of the terrain they grow on.
constexpr int kEarthFirstRoll = 98;
constexpr int kEarthSecondRoll = 99;
constexpr float kHighEndLodBias = 1.5f;

// The vegetation sets by roll, 1 to 10.
constexpr std::array<const char*, 10> kVegetation = {
    "GreenVegetation1", "GreenVegetation2", "GreenVegetation3", "YellowVegetation1",
    "DeadVegetation1",  "AlienVegetation1", "AlienVegetation2", "GreenVegetation4",
    "GreenVegetation5", "GreenVegetation6"};

// Rolls count from 1 and the table from 0, so roll 7 reads index 6, AlienVegetation2. A roll
// outside 1 to 10 gives an empty name instead of reading past the table.
const char* VegetationSet(int roll) {
    return roll >= 1 && roll <= 10 ? kVegetation[static_cast<std::size_t>(roll - 1)] : "";
}

bool TextHas(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool InSolarSystem() {
    const ObjectInfo* system = Scene3Globals::objInfo.get();
    return system != nullptr && system->NAME == kSolarSystem;
}

// Which of the builder's lists a template of the set joins.
bool ForRocks(const std::string& set, int roll) {
    // Earth's first vegetation set goes through the rocks list to scatterer 0, which leaves
    // scatterer 1 for the second set. The roll has to decide this, since the set's name says
    // Vegetation.
    return TextHas(set, "Rocks") || roll == kEarthFirstRoll;
}
bool ForObjects(const std::string& set, int roll) {
    return set == "Volcano" || set == "BarrenObjects" ||
           (TextHas(set, "Vegetation") && roll != kEarthFirstRoll);
}

// The rock material a template's name (or its parent's) asks for.
engine::MaterialPtr RockMaterialFor(const GameObject& rock, const engine::MaterialPtr& moss,
                                    const engine::MaterialPtr& snow,
                                    const engine::MaterialPtr& sand) {
    // The tests run in order, so a name with both Moss and Snow takes moss. A name with none of
    // the three words gives null.
    auto byName = [&](const std::string& name) -> engine::MaterialPtr {
        if (TextHas(name, "Moss")) {
            return moss;
        }
        if (TextHas(name, "Snow")) {
            return snow;
        }
        if (TextHas(name, "Sand")) {
            return sand;
        }
        return nullptr;
    };
    // The parent's name wins over the rock's own. The rock's name is tried when there is no parent
    // or the parent's name yields no material.
    if (const GameObject* parent = rock.Parent()) {
        if (engine::MaterialPtr chosen = byName(parent->name)) {
            return chosen;
        }
    }
    return byName(rock.name);
}

void RequestObjectsPack() {
    assets::AssetPacks::DownloadAssetPackAsync({kObjectsPack},
                                               [](const assets::AssetPackState&) {});
}

}  // namespace

// Empties the template lists, starts the load of the rock set and then, depending on the set,
// adjusts the settings and may start a second load for scatterer 1. It returns at once unless both
// scatterers exist. The templates reach the scatterers later, when LoadExtraTerrain has finished
// waiting.
void Create3DSystemComponent::EnablePrefabSpawner(Scatterers pfs, const std::string& type) {
    TerrainObjectScatterer* rocks = pfs[0].get();
    TerrainObjectScatterer* objects = pfs[1].get();
    if (rocks == nullptr || objects == nullptr) {
        return;
    }
    // LoadExtraTerrain hands a whole list to a scatterer, so templates left from an earlier call
    // would turn up on this planet too.
    TerrainPrefabs1.clear();
    TerrainPrefabs2.clear();
    rocks->isTidalLockEarthlike = false;
    objects->isTidalLockEarthlike = false;
    rocks->prefabs.clear();
    rocks->limit = RandomWhole(10, 29);
    rocks->resolution = 101;
    rocks->radius = 3;

    const std::string set = HalcyraGlobals::spawnRocks ? type : kNone;
    if (set != kNone) {
        StartCoroutine(LoadExtraTerrain(set, pfs, 0));
    }
    if (set == "Moss Rocks") {
        rocks->limit = RandomWhole(10, 19);
        if (!InSolarSystem()) {
            // A tidally locked planet draws from 6 and 7, the two alien sets, which AddVegetation
            // spreads at resolutions of their own.
            const int roll = currentTidalLock ? RandomWhole(6, 7) : RandomWhole(1, 10);
            if (currentTidalLock) {
                rocks->isTidalLockEarthlike = true;
                objects->isTidalLockEarthlike = true;
            }
            StartCoroutine(LoadExtraTerrain(VegetationSet(roll), pfs, roll));
        }
    } else if (set == "PulsarPlanetRocks" && HalcyraGlobals::GraphicsProfile > 2) {
        // At graphics profile 2 or below this set fits none of the branches and keeps the
        // resolution 101 and radius 3 set above.
        rocks->resolution = 150;
        rocks->limit = RandomWhole(10, 19);
        rocks->radius = 5;
    } else if (set == "Lava Rocks") {
        StartCoroutine(LoadExtraTerrain("Volcano", pfs, 0));
    } else if (set == "Sand Rocks" && !InSolarSystem()) {
        // Barren objects get their settings here because their branch in LoadExtraTerrain just
        // adds the templates and switches the scatterer on.
        objects->limit = 10;
        objects->resolution = 103;
        objects->radius = 3;
        StartCoroutine(LoadExtraTerrain("BarrenObjects", pfs, 0));
    } else if (set == kNone) {
        rocks->prefabs.clear();
        rocks->limit = 0;
    }
}

// Gathers the loaded templates in one of the two lists, passes that list to the matching scatterer
// and finishes its settings last. The set name and the scatterers are taken by value because the
// coroutine can go on after its caller has returned, when references might point at dead objects.
engine::Routine Create3DSystemComponent::LoadExtraTerrain(std::string assetList, Scatterers pfs,
                                                          int vegetationRoll) {
    const bool packThere = CommonGlobals::CheckAssetPack(kObjectsPack);
    // The builder may go before the load ends; its templates then have nowhere to go.
    engine::Ref<Create3DSystemComponent> self(this);
    const bool rocksList = ForRocks(assetList, vegetationRoll);
    const bool objectsList = ForObjects(assetList, vegetationRoll);
    std::function<void(const engine::Ref<GameObject>&)> arrived =
        [self, rocksList, objectsList](const engine::Ref<GameObject>& loaded) {
            if (!self || !loaded) {
                return;
            }
            if (rocksList) {
                self->TerrainPrefabs1.push_back(loaded);
            } else if (objectsList) {
                self->TerrainPrefabs2.push_back(loaded);
            }
        };
    auto load = assets::Addressables::LoadAssetsAsync<GameObject>(assetList, arrived);
    co_await load;
    if (!packThere) {
        RequestObjectsPack();
    }
    if (!RockMaterialRandomized) {
        RandomizeRockMaterial();
    }
    // The scatterers are looked up after the wait, as they may have gone in the meantime.
    TerrainObjectScatterer* rocks = pfs[0].get();
    TerrainObjectScatterer* objects = pfs[1].get();
    if (rocks == nullptr || objects == nullptr) {
        co_return;
    }
    if (rocksList) {
        AddTransforms(TerrainPrefabs1, rocks);
    } else if (assetList == "BarrenObjects") {
        // BarrenObjects, like Volcano below, also makes objectsList true, so both must be tested
        // before the vegetation branch; otherwise they would get AddVegetation's settings.
        AddTransforms(TerrainPrefabs2, objects);
        objects->SetEnabled(true);
    } else if (assetList == "Volcano") {
        AddVolcanoes(objects);
    } else if (objectsList) {
        AddVegetation(TerrainPrefabs2, objects, vegetationRoll);
        if (CommonGlobals::isHighEndDevice) {
            engine::QualitySettings::lodBias = kHighEndLodBias;
        }
    }
    if (!rocks->prefabs.empty()) {
        rocks->SetEnabled(true);
    }
    const bool detailed = HalcyraGlobals::GraphicsProfile > 2;
    // Earth's values come last so that they replace those from AddVegetation. For roll 99 on
    // profile 3 that method sets resolution 1000 and a limit drawn from 10 to 19 plus 10; here
    // they become 900 and 20 to 29.
    if (vegetationRoll == kEarthFirstRoll) {
        rocks->area = 1;
        rocks->limit = detailed ? RandomWhole(20, 29) : RandomWhole(10, 19);
        rocks->radius = detailed ? 8 : 3;
        rocks->resolution = detailed ? 900 : 1000;
    } else if (vegetationRoll == kEarthSecondRoll) {
        objects->area = 4;
        objects->limit = detailed ? RandomWhole(20, 29) : RandomWhole(10, 19);
        objects->radius = detailed ? 8 : 3;
        objects->resolution = 900;
    }
}

engine::Routine Create3DSystemComponent::LoadTerrainAreas(std::string assetList,
                                                          engine::Ref<space::Terrain> terrain,
                                                          Scatterers pfs) {
    const bool packThere = CommonGlobals::CheckAssetPack(kObjectsPack);
    engine::Ref<Create3DSystemComponent> self(this);
    std::function<void(const engine::TexturePtr&)> arrived = [self, terrain, pfs, packThere](
                                                                 const engine::TexturePtr& map) {
        if (!self || !terrain || !map) {
            return;
        }
        terrain->areaMap = map;
        // Without the pack the terrain still gets its map, but the two vegetation loads are not
        // started; the pack is requested further down.
        if (packThere) {
            self->StartCoroutine(self->LoadExtraTerrain("GreenVegetation1", pfs, kEarthFirstRoll));
            self->StartCoroutine(self->LoadExtraTerrain("GreenVegetation4", pfs, kEarthSecondRoll));
        }
    };
    auto load = assets::Addressables::LoadAssetsAsync<engine::Texture>(assetList, arrived);
    co_await load;
    if (!packThere) {
        RequestObjectsPack();
    }
}

// Appends to the scatterer's prefabs without clearing them, so a caller that wants a fresh start
// empties them first. Null entries are skipped.
void Create3DSystemComponent::AddTransforms(const RefList<GameObject>& goList,
                                            TerrainObjectScatterer* scatterer) {
    for (const engine::Ref<GameObject>& entry : goList) {
        // The try sits inside the loop so that a failing object costs its own entry and the rest
        // still go in.
        try {
            GameObject* object = entry.get();
            if (object == nullptr) {
                continue;
            }
            scatterer->prefabs.emplace_back(object->transform());
        } catch (const std::exception& failure) {
            engine::Log::Line(
                std::string("Create3DSystemComponent: a surface object was left out: ") +
                failure.what());
        }
    }
}

void Create3DSystemComponent::RandomizeRockMaterial() {
    RockMaterialRandomized = true;
    for (const engine::Ref<GameObject>& entry : TerrainPrefabs1) {
        GameObject* rock = entry.get();
        if (rock == nullptr) {
            continue;
        }
        engine::MaterialPtr chosen =
            RockMaterialFor(*rock, RocksLowMoss, RocksLowSnow, RocksLowSand);
        // The material goes on the first child, so a rock without children keeps what it has, as
        // does one whose name asks for nothing.
        if (!chosen || rock->transform()->childCount() == 0) {
            continue;
        }
        auto* renderer =
            rock->transform()->GetChild(0)->gameObject()->GetComponent<space::MeshRenderer>();
        if (renderer == nullptr) {
            continue;
        }
        // The rock gets its own copy; setting the intensity on the shared moss, snow or sand
        // material would change the other rocks that use it.
        engine::MaterialPtr own = engine::CopyMaterial(chosen);
        own->SetFloat(kDetailAlbedoIntensity, Random::Range(0.1f, 0.9f));
        renderer->SetMaterial(own);
    }
}

void Create3DSystemComponent::AddVolcanoes(TerrainObjectScatterer* scatterer) {
    if (TerrainPrefabs2.empty()) {
        return;
    }
    scatterer->limit = 1;
    scatterer->resolution = 20;
    scatterer->rotate = space::ScatterRotation::ToCentre;
    AddTransforms(TerrainPrefabs2, scatterer);
    scatterer->SetEnabled(true);
}

void Create3DSystemComponent::AddVegetation(const RefList<GameObject>& goList,
                                            TerrainObjectScatterer* scatterer, int vegetationRoll) {
    if (goList.empty()) {
        return;
    }
    // Starting values, which the roll and the graphics profile change below. Roll 6 on profile 3
    // draws 15 to 29, then adds 10, and ends at 25 to 39 with radius 8.
    scatterer->limit = RandomWhole(10, 19);
    scatterer->radius = 3;
    if (vegetationRoll == 7) {
        scatterer->resolution = 300;
    } else if (vegetationRoll == 6) {
        scatterer->resolution = 100;
        scatterer->limit = RandomWhole(15, 29);
    } else {
        scatterer->resolution = 1000;
    }
    if (HalcyraGlobals::GraphicsProfile > 2) {
        // Added after the roll's branch, because roll 6 assigns the limit anew and would wipe out
        // an earlier addition.
        scatterer->limit += 10;
        scatterer->radius = 8;
    }
    scatterer->rotate = space::ScatterRotation::ToCentre;
    AddTransforms(goList, scatterer);
    scatterer->SetEnabled(true);
}

}  // namespace Orvenna::SectorScene
