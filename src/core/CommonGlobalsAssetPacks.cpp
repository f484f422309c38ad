// The on-demand asset packs: whether a pack's content can be loaded now.

#include <exception>

#include "core/CommonGlobals.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Log.h"

namespace {

// The error text serves as the event's parameter name and the pack as its value, so events group
// by kind of failure.
void ReportPathError(const std::string& error, const std::string& assetPackName) {
    engine::Log::Line(error);
    CommonGlobals::LogAnalyticsEvent("CommonCheckAssetPack", error, assetPackName);
}

}  // namespace

// The checks run from cheapest to dearest: the install-time name, the flag, the cached path, then
// the path query. A failed query is reported and gives false, so callers see no exception from it.
bool CommonGlobals::CheckAssetPack(const std::string& assetPackName) {
    if (assetPackName == assets::AssetPacks::InstallTimePack) {
        return true;
    }
    // A null flag means the pack has no flag of its own. A false flag settles nothing either, and
    // the search goes on to the path.
    if (const bool* flag = DownloadedFlag(assetPackName); flag != nullptr && *flag) {
        return true;
    }
    if (cachedAssetPaths.ContainsKey(assetPackName)) {
        return true;
    }
    try {
        std::string path = assets::AssetPacks::GetAssetPackPath(assetPackName);
        if (!path.empty()) {
            // Only a path that was found is stored, so later calls stop at the ContainsKey test.
            cachedAssetPaths.Set(assetPackName, path);
            return true;
        }
    } catch (const assets::AssetPackPathError& error) {
        ReportPathError(error.missingObject() ? "NULLPADError" : "PADError", assetPackName);
        return false;
    } catch (const std::exception&) {
        ReportPathError("PADError", assetPackName);
        return false;
    }
    // Not remembered: the pack may arrive later in the run.
    engine::Log::Line(assetPackName + " - CheckAssetPack_NotFound");
    LogAnalyticsEvent("CommonGlobals", "CheckAssetPack_NotFound", assetPackName);
    return false;
}

// Returns the address of the flag itself, so a caller can set it as well as read it.
bool* CommonGlobals::DownloadedFlag(const std::string& packName) {
    if (packName == "MusicTracks") {
        return &downloadedMusicTracks;
    }
    if (packName == "FreeCharacters") {
        return &downloadedFreeCharacters;
    }
    if (packName == "FreeCorvette") {
        return &downloadedFreeCorvette;
    }
    if (packName == "ExtraTextures") {
        return &downloadedExtraTextures;
    }
    if (packName == "ExtraTerrainObjects") {
        return &downloadedExtraTerrainObjects;
    }
    if (packName == "AlienCharacters") {
        return &downloadedAlienCharacters;
    }
    if (packName == "DragonFrigate") {
        return &downloadedDragonFrigate;
    }
    return nullptr;
}
