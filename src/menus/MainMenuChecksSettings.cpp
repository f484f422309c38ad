#include <array>
#include <cstddef>
#include <optional>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "menus/MainMenuChecks.h"
#include "menus/MenuNames.h"
#include "model/HalcyraGlobals.h"
#include "platform/save/SaveFile.h"

namespace Orvenna::SectorScene::S3 {
namespace {

namespace keys = menus::keys;

// A look sensitivity of 0 would freeze the look joystick.
constexpr float kLeastSensitivity = 0.1f;

template <class T>
void CopyInto(const char* key, T& target) {
    if (std::optional<T> saved = LoadSavedSetting<T>(key)) {
        target = *saved;
    }
}

struct SettingCopy {
    const char* key;
    void (*apply)(const char* key);
};

// The saved settings the shared statics take, in the order they are read.
constexpr std::array<SettingCopy, 10> kSettingCopies = {{
    {keys::Sensitivity,
     [](const char* key) {
         CopyInto(key, CommonGlobals::sensitivity);
         if (CommonGlobals::sensitivity == 0.0f) {
             CommonGlobals::sensitivity = kLeastSensitivity;
         }
     }},
    {keys::InvincibleMode, [](const char* key) { CopyInto(key, HalcyraGlobals::invincible); }},
    {keys::SwitchJoysticks, [](const char* key) { CopyInto(key, CommonGlobals::switchJoysticks); }},
    {keys::InvertLookAxis,
     [](const char* key) {
         if (std::optional<bool> inverted = LoadSavedSetting<bool>(key)) {
             CommonGlobals::invertedAxis = *inverted ? -1 : 1;
         }
     }},
    {keys::TemperatureType, [](const char* key) { CopyInto(key, CommonGlobals::TemperatureType); }},
    {keys::UnitSystem, [](const char* key) { CopyInto(key, CommonGlobals::UnitSystem); }},
    {keys::DistanceType, [](const char* key) { CopyInto(key, CommonGlobals::DistanceType); }},
    {keys::AllStarNames, [](const char* key) { CopyInto(key, CommonGlobals::showAllStarNames); }},
    {keys::ResultCountSettings,
     [](const char* key) { CopyInto(key, CommonGlobals::searchResultsShown); }},
    // Only a saved false acts: weather is on unless the user turned it off.
    {keys::Weather,
     [](const char* key) {
         if (LoadSavedSetting<bool>(key) == false) {
             CommonGlobals::weather = false;
         }
     }},
}};

// Memory (MB, times the platform's parameter) up to which a device gets profiles 1 to 3.
constexpr std::array<int, 3> kProfileMemoryLimits = {4200, 6000, 8000};
constexpr int kLowestProfile = 1;
constexpr int kUltraProfile = 4;

// A terrain flag that profiles up to offUpTo turn off when the user never set it.
struct TerrainFlag {
    const char* key;
    bool& target;
    int offUpTo;
};

// A terrain quality setting: the value of a saved index 0 to 2, the value of each profile
// when nothing is saved, and what ultra makes of a saved value.
struct TerrainQuality {
    const char* key;
    std::array<float, 3> bySavedIndex;
    std::array<float, 4> byProfile;
    std::optional<float> ultra;
    void (*set)(float value);
};

void SetResolution(float value) {
    HalcyraGlobals::terrainResolution = static_cast<int>(value);
}
void SetDetail(float value) {
    HalcyraGlobals::terrainDetail = value;
}
void SetTriangleSize(float value) {
    HalcyraGlobals::triangleSize = value;
}

// The resolution and detail of each edition's tables; the triangle size is the same in all.
const std::array<TerrainQuality, 3>& TerrainQualities(menus::TerrainTables tables) {
    static const std::array<TerrainQuality, 3> finerRows = {{
        {keys::TerrainResolution, {32, 64, 128}, {32, 64, 128, 128}, std::nullopt, SetResolution},
        {keys::TerrainDetail, {0.5f, 1.0f, 1.5f}, {0.5f, 1.0f, 1.5f, 2.0f}, 2.0f, SetDetail},
        {keys::TriangleSize, {1.0f, 1.0f, 0.5f}, {1.0f, 1.0f, 0.5f, 0.1f}, 0.1f, SetTriangleSize},
    }};
    static const std::array<TerrainQuality, 3> coarserRows = {{
        {keys::TerrainResolution, {16, 32, 64}, {16, 32, 64, 64}, std::nullopt, SetResolution},
        {keys::TerrainDetail, {0.2f, 0.5f, 1.0f}, {0.2f, 0.5f, 1.0f, 1.5f}, 1.5f, SetDetail},
        {keys::TriangleSize, {1.0f, 1.0f, 0.5f}, {1.0f, 1.0f, 0.5f, 0.1f}, 0.1f, SetTriangleSize},
    }};
    static const std::array<TerrainQuality, 3> rows = {{
        {keys::TerrainResolution, {32, 32, 64}, {32, 32, 64, 64}, std::nullopt, SetResolution},
        {keys::TerrainDetail, {0.5f, 0.5f, 1.0f}, {0.5f, 0.5f, 1.0f, 1.5f}, 1.5f, SetDetail},
        {keys::TriangleSize, {1.0f, 1.0f, 0.5f}, {1.0f, 1.0f, 0.5f, 0.1f}, 0.1f, SetTriangleSize},
    }};
    switch (tables) {
        case menus::TerrainTables::Finer:
            return finerRows;
        case menus::TerrainTables::Coarser:
            return coarserRows;
        case menus::TerrainTables::Sector:
            break;
    }
    return rows;
}

void ApplyTerrainFlags(int profile) {
    const TerrainFlag flags[] = {
        {keys::SpawnRocks, HalcyraGlobals::spawnRocks, 1},
        {keys::SurfaceClouds, HalcyraGlobals::surfaceClouds, 2},
        {keys::UnderwaterHaze, HalcyraGlobals::underwaterHaze, 2},
    };
    for (const TerrainFlag& flag : flags) {
        if (std::optional<bool> saved = LoadSavedSetting<bool>(flag.key)) {
            flag.target = *saved;
        } else if (profile <= flag.offUpTo) {
            flag.target = false;
        }
    }
}

void ApplyTerrainQuality(const TerrainQuality& row, int profile) {
    if (!IsSettingSaved(row.key)) {
        row.set(row.byProfile[static_cast<std::size_t>(profile - 1)]);
        return;
    }
    const std::optional<int> index = LoadSavedSetting<int>(row.key);
    if (index == keys::UltraTerrainChoice && row.ultra) {
        row.set(*row.ultra);
        return;
    }
    if (!index || *index < 0 || *index >= static_cast<int>(row.bySavedIndex.size())) {
        return;  // an index the panels never write leaves the setting as it was
    }
    row.set(profile == kUltraProfile && row.ultra
                ? *row.ultra
                : row.bySavedIndex[static_cast<std::size_t>(*index)]);
}

// The profile the tables are read with: a saved profile outside 1 to 4 counts as the
// nearest one.
int TableProfile(int profile) {
    return profile < kLowestProfile ? kLowestProfile
                                    : (profile > kUltraProfile ? kUltraProfile : profile);
}

}  // namespace

void MainMenuChecks::LoadSettings() {
    for (const SettingCopy& copy : kSettingCopies) {
        copy.apply(copy.key);
    }
}

int MainMenuChecks::ProfileForMemory(int memoryMB, float memoryParameter) {
    int profile = kLowestProfile;
    for (int limit : kProfileMemoryLimits) {
        if (static_cast<float>(memoryMB) <= static_cast<float>(limit) * memoryParameter) {
            return profile;
        }
        ++profile;
    }
    return kUltraProfile;
}

void MainMenuChecks::SetGraphicsProfile(const menus::MenuEdition& edition) {
    if (std::optional<int> saved = LoadSavedSetting<int>(keys::GraphicsProfile)) {
        HalcyraGlobals::GraphicsProfile = *saved;
    } else {
        HalcyraGlobals::GraphicsProfile =
            ProfileForMemory(CommonGlobals::deviceMemory, CommonGlobals::iOSMemoryParameter);
        save::Save(keys::GraphicsProfile, HalcyraGlobals::GraphicsProfile);
    }
    const int profile = TableProfile(HalcyraGlobals::GraphicsProfile);
    ApplyTerrainFlags(profile);
    for (const TerrainQuality& row : TerrainQualities(edition.terrainTables)) {
        ApplyTerrainQuality(row, profile);
    }
    if (profile == kLowestProfile) {
        CommonGlobals::lowRes = true;
    }
    CopyInto(keys::JovianDust, HalcyraGlobals::jovianDust);
    if (edition.readsMultipleFlags) {
        CopyInto(keys::MultipleFlags, CommonGlobals::multipleFlags);
    }
}

}  // namespace Orvenna::SectorScene::S3
