#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/AutocompleteItem.h"
#include "model/ObjectInfo.h"
#include "model/PlanetLog.h"
#include "model/Singleton.h"
#include "model/TextureLoadTarget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture.h"

// The edition globals of the star-system side: settings and databases shared by the sector
// scene, the system builder, the ship and the menus in static fields (they live for the whole
// run), and the scene's string tables, materials and templates on the instance.
class HalcyraGlobals : public Singleton<HalcyraGlobals> {
public:
    // --- Set in scene data
    std::vector<std::string> HalcyraStrings;
    std::vector<std::string> HalcyraTipStrings;
    std::vector<std::string> HalcyraTutorialStrings;
    engine::MaterialPtr CopyMat;
    engine::MaterialPtr CopyMatOld;
    engine::Ref<engine::GameObject> VisualPrefab;
    engine::Ref<engine::GameObject> LargeTerrestrialPrefab;
    // Only its type matters: it tells LoadReference to load a texture.
    engine::TexturePtr genericTexture;
    std::vector<engine::Ref<engine::GameObject>> CustomMoonPrefabs;

    // Every static field with its default, so that a reset is one assignment.
    struct Statics {
        bool showPulsarBG = true;
        bool showSystemBG = true;
        bool WarpFlashOption = true;
        bool WarpOption = true;
        bool useTerrainPlanets = true;
        bool firstRunOfLocalDB = true;
        bool isInsideJovian = false;
        bool spawnRocks = true;
        bool underwaterHaze = true;
        bool surfaceClouds = true;
        bool invincible = false;
        bool jovianDust = true;
        std::vector<PlanetLog> planetLog;
        std::vector<ObjectInfo> ComparisonItems;
        std::vector<ObjectInfo> LocalObjects;
        std::vector<AutocompleteItem> AutocompleteList;
        float ParentScale = 0.0f;
        float ParentSize = 0.0f;
        float TerrestrialScale = 100000.0f;
        float terrainDetail = 1.0f;
        float triangleSize = 1.0f;
        int GraphicsProfile = 1;
        int terrainResolution = 64;
        engine::RoutineHandle localDBLoad_;
    };
    static Statics statics;

    // --- Settings
    static inline bool& showPulsarBG = statics.showPulsarBG;
    static inline bool& showSystemBG = statics.showSystemBG;
    static inline bool& WarpFlashOption = statics.WarpFlashOption;
    static inline bool& WarpOption = statics.WarpOption;
    static inline bool& useTerrainPlanets = statics.useTerrainPlanets;
    static inline bool& firstRunOfLocalDB = statics.firstRunOfLocalDB;
    static inline bool& isInsideJovian = statics.isInsideJovian;
    static inline bool& spawnRocks = statics.spawnRocks;
    static inline bool& underwaterHaze = statics.underwaterHaze;
    static inline bool& surfaceClouds = statics.surfaceClouds;
    static inline bool& invincible = statics.invincible;
    static inline bool& jovianDust = statics.jovianDust;

    // --- Databases and logs; writers replace a list
    static inline std::vector<PlanetLog>& planetLog = statics.planetLog;
    static inline std::vector<ObjectInfo>& ComparisonItems = statics.ComparisonItems;
    static inline std::vector<ObjectInfo>& LocalObjects = statics.LocalObjects;
    static inline std::vector<AutocompleteItem>& AutocompleteList = statics.AutocompleteList;

    // --- Scales and terrain quality
    static inline float& ParentScale = statics.ParentScale;
    static inline float& ParentSize = statics.ParentSize;
    static inline float& TerrestrialScale = statics.TerrestrialScale;
    static inline float& terrainDetail = statics.terrainDetail;
    static inline float& triangleSize = statics.triangleSize;
    static inline int& GraphicsProfile = statics.GraphicsProfile;
    static inline int& terrainResolution = statics.terrainResolution;

    // Reads the comparison bodies each time a scene holding the component starts.
    void Start() override;

    // Starts the load of the full local system database unless it has been loaded, or a
    // load is already on its way; returns at once.
    void LoadLocalDB();
    engine::Routine LoadLocalDBReference();

    // The first hand-made moon template of that object name; null when there is none.
    engine::GameObject* GetCustomMoon(const std::string& name) const;

    // Brings go in along its local z axis from far away over one second of scaled time.
    // The caller starts it on one of its own components.
    static engine::Routine MoveObjectCloser(engine::Ref<engine::GameObject> go, bool overrideScale);

    // Loads a texture by one of the labels and puts it, when it arrives, on the targets:
    // the material's texture property matValue, a gas giant's or cloud sphere's main texture,
    // and with "_HeightMap" the terrain height map given second. Nothing waits for it.
    // assetRefType only names the asset type (a texture).
    template <class T, class U, class V>
    static engine::Routine LoadReference(std::vector<std::string> labels,
                                         std::optional<std::string> planetType, T assetRefType,
                                         U applyToFirstObject, V applyToSecondObject,
                                         std::optional<std::string> matValue);

    // The scale of a baked detail map for a planet type; 1 for pairs outside the table.
    static float SetBakedDetailScale(const std::string& planetType, const std::string& textureName);
    // The first live texture whose base name (its name before the first "_") is name.
    static engine::TexturePtr FindTextureMap(const std::string& name,
                                             const std::vector<engine::TexturePtr>& list);

    static void ResetStatics() {
        Singleton::ResetStatics();
        statics = Statics{};
    }

private:
    static engine::Routine LoadTextureReference(std::vector<std::string> labels,
                                                std::optional<std::string> planetType,
                                                TextureLoadTarget target,
                                                std::optional<std::string> matValue);

    // The local database load on its way, so that asking again does not parse it twice.
    static inline engine::RoutineHandle& localDBLoad_ = statics.localDBLoad_;
};

inline HalcyraGlobals::Statics HalcyraGlobals::statics;

template <class T, class U, class V>
engine::Routine HalcyraGlobals::LoadReference(std::vector<std::string> labels,
                                              std::optional<std::string> planetType, T assetRefType,
                                              U applyToFirstObject, V applyToSecondObject,
                                              std::optional<std::string> matValue) {
    static_assert(std::is_same_v<T, engine::TexturePtr> || std::is_same_v<T, engine::Texture*>,
                  "LoadReference loads textures and cube maps");
    (void)assetRefType;
    // The targets are taken as weak handles now, before anything waits.
    TextureLoadTarget target;
    target.SetFirst(applyToFirstObject);
    target.SetSecond(applyToSecondObject);
    return LoadTextureReference(std::move(labels), std::move(planetType), std::move(target),
                                std::move(matValue));
}
