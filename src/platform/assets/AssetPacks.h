#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetPackState.h"

namespace assets {

// The store's path query failed. missingObject tells the store's own missing-object
// failure from any other.
class AssetPackPathError : public std::runtime_error {
public:
    AssetPackPathError(const std::string& what, bool missingObject)
        : std::runtime_error(what), missingObject_(missingObject) {}
    bool missingObject() const { return missingObject_; }

private:
    bool missingObject_;
};

// A state query or a download in flight; routines can await it.
class AssetPackRequest {
public:
    bool IsDone() const { return done_; }
    // The sum of the sizes of every pack asked about.
    std::int64_t totalBytes() const { return totalBytes_; }
    // The last report of each pack, in the order asked.
    const std::vector<AssetPackState>& states() const { return states_; }

private:
    friend class AssetPacks;
    bool done_ = false;
    std::int64_t totalBytes_ = 0;
    std::vector<AssetPackState> states_;
};
using AssetPackRequestPtr = std::shared_ptr<AssetPackRequest>;

// The store's on-demand asset packs. Each pack is a folder under the packs root once it is
// on the device; "InstallTimeContent" is always there. Answers and download reports come
// on later frames, stepped by the frame loop, never inside the call.
class AssetPacks {
public:
    static constexpr std::string_view InstallTimePack = "InstallTimeContent";
    using StateCallback =
        std::function<void(std::int64_t totalBytes, const std::vector<AssetPackState>& states)>;
    using DownloadCallback = std::function<void(const AssetPackState& state)>;

    // The eight packs the store offers, the install-time one first.
    static const std::vector<std::string>& PackNames();
    static bool IsKnownPack(std::string_view name);

    // Default: $XDG_DATA_HOME/orvenna/packs, else ~/.local/share/orvenna/packs.
    static void SetPacksRoot(std::filesystem::path root);
    static std::filesystem::path PacksRoot();
    // Pack sizes; default assets/packs.json in the data directory.
    static void SetManifestPath(std::filesystem::path path);

    // The pack's folder on the device, or empty when it is not there. Throws
    // AssetPackPathError when the store cannot answer.
    static std::string GetAssetPackPath(const std::string& name);
    static bool IsOnDevice(std::string_view name);

    // One answer for all the packs named: the total size and one state per pack.
    static AssetPackRequestPtr GetAssetPackStateAsync(const std::vector<std::string>& names,
                                                      StateCallback callback);
    // Reports each pack's progress every frame to its end (completed or a failure). A name
    // the store does not know fails at once: the request is done on return and reports
    // Failed with UnknownPack on the next frame.
    static AssetPackRequestPtr DownloadAssetPackAsync(const std::vector<std::string>& names,
                                                      DownloadCallback callback);

    static void Step();
    static void ResetStatics();

    // Controls for tests; nothing here is used by the app.
    class Testing {
    public:
        static void SetSize(const std::string& name, std::int64_t bytes);
        // Bytes a download moves per second of unscaled time.
        static void SetDownloadRate(double bytesPerSecond);
        // Downloads of the pack end in this status instead of completing, until cleared.
        static void Fail(const std::string& name, AssetPackStatus status = AssetPackStatus::Failed);
        static void ClearFailure(const std::string& name);
        // The path query of the pack throws.
        static void BreakPathQuery(const std::string& name, bool missingObject);
        // Puts the pack on the device at once, as if it had been downloaded earlier.
        static void Install(const std::string& name);
        // What the store was asked, in order.
        static std::vector<std::string> PathQueries();
        static std::vector<std::vector<std::string>> StateQueries();
        static std::vector<std::string> DownloadRequests();
    };

private:
    struct Listener;
    // The step that reports a download to its listener each frame until its packs end.
    static std::function<bool()> ProgressReporter(Listener listener);
    static void EnsureHook();
    static void LoadManifest();
    static std::int64_t SizeOf(const std::string& name);
    static AssetPackState StateOf(const std::string& name);
};

}  // namespace assets
