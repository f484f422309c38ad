/*
 * Plays the part of the pack store with folders on disk and a table of downloads, held in one
 * static state. A download request adds entries to that table and posts a listener. Step, hooked
 * into the frame loop on the first request, moves the entries on, notes what each did in the
 * frame's reports, then runs listeners and queries. Listeners look at the reports before the
 * table, because an ended download has left the table by then. The state has no lock, so calls and
 * Step have to share one thread.
 */
#include "platform/assets/AssetPacks.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "platform/assets/DataDirectory.h"
#include "platform/engine/FrameQueue.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// At 0.0625 seconds a frame this moves 1,000,000 bytes per frame.
constexpr double kDefaultRate = 16'000'000;  // bytes per second

// Steps of a download in the order it passes through them; each takes at least one frame.
enum class Phase { Pending, Downloading, Transferring, Installing };

// A download in flight. Its entry goes when the download ends, whether well or badly.
struct Download {
    std::string name;
    Phase phase = Phase::Pending;
    std::int64_t bytes = 0;
    int startFrame = 0;
};

struct State {
    // While unset, the default root is worked out from the environment on each call.
    std::optional<fs::path> root;
    std::optional<fs::path> manifest;
    bool manifestLoaded = false;
    std::map<std::string, std::int64_t> sizes;
    double rate = kDefaultRate;
    // The status in which a download of the pack is made to end.
    std::map<std::string, AssetPackStatus> failures;
    // The value is the missingObject flag that the thrown error carries.
    std::map<std::string, bool> brokenPaths;
    std::map<std::string, Download> downloads;
    // What each download that moved on this frame reports.
    std::map<std::string, AssetPackState> reports;
    engine::FrameQueue listeners;
    engine::FrameQueue queries;
    std::vector<std::string> pathQueries;
    std::vector<std::vector<std::string>> stateQueries;
    std::vector<std::string> downloadRequests;
    bool hooked = false;
};

State& S() {
    // Never deleted, so the state can still be used while other statics are destroyed at exit.
    static auto* state = new State();
    return *state;
}

fs::path DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return fs::path(data) / "orvenna" / "packs";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "orvenna" / "packs";
    }
    return fs::temp_directory_path() / "orvenna" / "packs";
}

// WaitingForWifi ends a download here as well: nothing resumes it, and a new request is needed.
bool IsFinal(AssetPackStatus status) {
    return status == AssetPackStatus::Completed || status == AssetPackStatus::Failed ||
           status == AssetPackStatus::Canceled || status == AssetPackStatus::WaitingForWifi;
}

void Report(const AssetPacks::DownloadCallback& callback, std::vector<AssetPackState>& states,
            const AssetPackState& state) {
    auto found = std::find_if(states.begin(), states.end(),
                              [&](const AssetPackState& s) { return s.name == state.name; });
    // The request is updated before the callback runs, so a callback that reads states() sees this
    // report.
    if (found != states.end()) {
        *found = state;
    }
    if (callback) {
        // A throwing callback must not keep the reporter from marking this pack as finished and
        // going on to the next.
        try {
            callback(state);
        } catch (const std::exception& error) {
            engine::Log::Line(std::string("Exception in an asset pack callback: ") + error.what());
        }
    }
}

}  // namespace

// One download request waiting for the end of each of its packs.
struct AssetPacks::Listener {
    AssetPackRequestPtr request;
    DownloadCallback callback;
    std::vector<std::string> names;
    // Names whose end has been reported; a set, so a name asked for twice counts once.
    std::set<std::string> finished;
};

const std::vector<std::string>& AssetPacks::PackNames() {
    static const std::vector<std::string> names{
        "InstallTimeContent", "MusicTracks",         "FreeCharacters",  "FreeCorvette",
        "ExtraTextures",      "ExtraTerrainObjects", "AlienCharacters", "DragonFrigate"};
    return names;
}

bool AssetPacks::IsKnownPack(std::string_view name) {
    const auto& names = PackNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void AssetPacks::SetPacksRoot(fs::path root) {
    S().root = std::move(root);
}

fs::path AssetPacks::PacksRoot() {
    return S().root ? *S().root : DefaultRoot();
}

void AssetPacks::SetManifestPath(fs::path path) {
    S().manifest = std::move(path);
    S().manifestLoaded = false;
}

void AssetPacks::LoadManifest() {
    auto& state = S();
    if (state.manifestLoaded) {
        return;
    }
    // Set before the read, so a missing or broken file is tried and logged once and not on each
    // size lookup.
    state.manifestLoaded = true;
    fs::path path = state.manifest ? *state.manifest : DataDirectory::Path() / "assets/packs.json";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::Log::Line("Asset packs: cannot read " + path.string() + "; sizes are 0");
        return;
    }
    // Malformed JSON and a missing or mistyped field both land in the catch below. Sizes taken
    // from entries before the bad one stay.
    try {
        auto document = nlohmann::json::parse(file);
        for (const auto& pack : document.at("packs")) {
            std::string name = pack.at("name").get<std::string>();
            auto size = pack.at("size").get<std::int64_t>();
            // The first size for a name wins, so one set by a test before the manifest is read is
            // kept.
            if (IsKnownPack(name) && size >= 0 && !state.sizes.count(name)) {
                state.sizes[name] = size;
            }
        }
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Line("Asset packs: " + path.string() + " does not read: " + error.what());
    }
}

std::int64_t AssetPacks::SizeOf(const std::string& name) {
    LoadManifest();
    auto found = S().sizes.find(name);
    return found == S().sizes.end() ? 0 : found->second;
}

bool AssetPacks::IsOnDevice(std::string_view name) {
    if (name == InstallTimePack) {
        return true;
    }
    // A pack still downloading counts as absent even if its folder exists. Step removes the entry
    // before it runs the listeners, so a callback told of Completed already finds the pack here.
    if (!IsKnownPack(name) || S().downloads.count(std::string(name))) {
        return false;
    }
    // With an error code, a folder that cannot be examined reads as not on the device instead of
    // throwing.
    std::error_code ec;
    return fs::is_directory(PacksRoot() / std::string(name), ec);
}

std::string AssetPacks::GetAssetPackPath(const std::string& name) {
    // Noted before the possible throw, so failed queries are in the record too.
    S().pathQueries.push_back(name);
    if (auto broken = S().brokenPaths.find(name); broken != S().brokenPaths.end()) {
        throw AssetPackPathError("the store could not locate " + name, broken->second);
    }
    return IsOnDevice(name) ? (PacksRoot() / name).string() : std::string();
}

AssetPackState AssetPacks::StateOf(const std::string& name) {
    AssetPackState state;
    state.name = name;
    if (!IsKnownPack(name)) {
        state.status = AssetPackStatus::Failed;
        state.error = AssetPackError::UnknownPack;
        return state;
    }
    state.size = SizeOf(name);
    if (auto found = S().downloads.find(name); found != S().downloads.end()) {
        Phase phase = found->second.phase;
        // Installing has no status of its own and shows as Transferring.
        state.status = phase == Phase::Pending       ? AssetPackStatus::Pending
                       : phase == Phase::Downloading ? AssetPackStatus::Downloading
                                                     : AssetPackStatus::Transferring;
        state.bytesDownloaded = found->second.bytes;
        return state;
    }
    if (IsOnDevice(name)) {
        state.status = AssetPackStatus::Completed;
        state.bytesDownloaded = state.size;
    }
    // Without a download or a folder the state keeps its NotInstalled default, with the size
    // filled in. A failed download ends up here too once its entry is gone, as the failure is not
    // remembered.
    return state;
}

AssetPackRequestPtr AssetPacks::GetAssetPackStateAsync(const std::vector<std::string>& names,
                                                       StateCallback callback) {
    EnsureHook();
    S().stateQueries.push_back(names);
    auto request = std::make_shared<AssetPackRequest>();
    // The states are taken when the queue runs, not when the question is asked, so they include
    // the moves downloads made in that frame. The names are copied because the caller's list may
    // be gone by then.
    S().queries.Post([request, callback = std::move(callback), names] {
        std::vector<AssetPackState> states;
        std::int64_t total = 0;
        for (const auto& name : names) {
            states.push_back(StateOf(name));
            total += states.back().size;
        }
        // The request is complete before the callback runs, so IsDone() is already true inside it.
        request->states_ = states;
        request->totalBytes_ = total;
        request->done_ = true;
        if (callback) {
            callback(total, states);
        }
        return true;
    });
    return request;
}

AssetPackRequestPtr AssetPacks::DownloadAssetPackAsync(const std::vector<std::string>& names,
                                                       DownloadCallback callback) {
    EnsureHook();
    auto request = std::make_shared<AssetPackRequest>();
    int frame = engine::Time::frameCount();
    bool allUnknown = !names.empty();
    for (const auto& name : names) {
        S().downloadRequests.push_back(name);
        // Taken before the download is entered, so a pack started by this call is first listed as
        // NotInstalled.
        AssetPackState state = StateOf(name);
        request->totalBytes_ += state.size;
        request->states_.push_back(state);
        if (!IsKnownPack(name)) {
            continue;
        }
        allUnknown = false;
        // A pack already downloading is joined, not restarted: both requests then get the same
        // reports. A pack on the device starts nothing, and its listener gets Completed from
        // StateOf.
        if (!IsOnDevice(name) && !S().downloads.count(name)) {
            S().downloads[name] = Download{name, Phase::Pending, 0, frame};
        }
    }
    // Nothing to wait for: the request is over before it returns.
    request->done_ = names.empty() || allUnknown;
    // Posted even when the request is already done, since the callback still has to hear about
    // unknown names. One known name among unknown ones keeps the request open until that pack
    // ends.
    S().listeners.Post(ProgressReporter(Listener{request, std::move(callback), names, {}}));
    return request;
}

std::function<bool()> AssetPacks::ProgressReporter(Listener listener) {
    // Mutable because the finished set has to last from one frame's call to the next; returning
    // false asks for another call.
    return [listener = std::move(listener)]() mutable {
        for (const auto& name : listener.names) {
            if (listener.finished.count(name)) {
                continue;
            }
            AssetPackState report;
            // The report comes first: a download that failed this frame is no longer in the table,
            // and StateOf would call it NotInstalled and lose the error.
            if (auto found = S().reports.find(name); found != S().reports.end()) {
                report = found->second;
            } else if (S().downloads.count(name)) {
                continue;  // started this frame for another request; its report comes next
            } else {
                report = StateOf(name);  // already on the device, or unknown
            }
            Report(listener.callback, listener.request->states_, report);
            // NotInstalled with no download running will not change by itself, so waiting on it
            // would keep the request open for good.
            if (IsFinal(report.status) || report.status == AssetPackStatus::NotInstalled) {
                listener.finished.insert(name);
            }
        }
        // Distinct names are compared, as a list such as A, A can only ever put one name in the
        // finished set.
        if (listener.finished.size() <
            std::set<std::string>(listener.names.begin(), listener.names.end()).size()) {
            return false;
        }
        listener.request->done_ = true;
        return true;
    };
}

// Example: 1,500,000 bytes at the default rate, frames of 0.0625 seconds, requested in frame 10.
// Frame 11 reports Pending, 12 Downloading with 1,000,000 bytes, 13 Downloading with 1,500,000, 14
// Transferring and 15 Completed. Each branch reports the phase the download was in and sets the
// one for the next frame.
void AssetPacks::Step() {
    auto& state = S();
    int frame = engine::Time::frameCount();
    // Move every download on once, then tell each listener about its packs.
    std::map<std::string, AssetPackState>& reports = state.reports;
    reports.clear();
    for (auto it = state.downloads.begin(); it != state.downloads.end();) {
        Download& download = it->second;
        // A download does not move in the frame that requested it, which keeps its first report
        // out of that frame.
        if (download.startFrame >= frame) {
            ++it;
            continue;
        }
        AssetPackState report{download.name, AssetPackStatus::Pending, SizeOf(download.name),
                              download.bytes, AssetPackError::None};
        bool finished = false;
        // Checked ahead of the phases, so a failure set halfway through ends the download at its
        // next move. Only Failed carries an error; Canceled and WaitingForWifi leave it at None.
        if (auto failure = state.failures.find(download.name); failure != state.failures.end()) {
            report.status = failure->second;
            report.error = failure->second == AssetPackStatus::Failed
                               ? AssetPackError::DownloadFailed
                               : AssetPackError::None;
            finished = true;
        } else if (download.phase == Phase::Pending) {
            download.phase = Phase::Downloading;
        } else if (download.phase == Phase::Downloading) {
            double step = state.rate * engine::Time::unscaledDeltaTime();
            // The cap keeps the last step from passing the size. A pack of size 0 meets the test
            // below at once and spends one frame downloading.
            download.bytes = std::min<std::int64_t>(
                report.size, download.bytes + static_cast<std::int64_t>(step));
            report.status = AssetPackStatus::Downloading;
            report.bytesDownloaded = download.bytes;
            if (download.bytes >= report.size) {
                download.phase = Phase::Transferring;
            }
        } else if (download.phase == Phase::Transferring) {
            report.status = AssetPackStatus::Transferring;
            download.phase = Phase::Installing;
        } else {
            std::error_code ec;
            // A folder that already exists is no error, so the pack still completes.
            fs::create_directories(PacksRoot() / download.name, ec);
            report.status = ec ? AssetPackStatus::Failed : AssetPackStatus::Completed;
            report.error = ec ? AssetPackError::StorageFailure : AssetPackError::None;
            if (ec) {
                engine::Log::Line("Asset packs: cannot store " + download.name + ": " +
                                  ec.message());
            }
            finished = true;
        }
        // Stored for ended downloads too, since this is the last trace of them the listeners can
        // find.
        reports[download.name] = report;
        // Erasing returns the next entry, which keeps the loop valid; the download reference must
        // not be used after this.
        it = finished ? state.downloads.erase(it) : std::next(it);
    }
    // Both queues run after all downloads have moved, so they agree on where each pack stands in
    // this frame.
    state.listeners.Run("an asset pack callback");
    state.queries.Run("an asset pack callback");
}

void AssetPacks::EnsureHook() {
    // A second hook would run Step twice a frame and move downloads at double speed.
    if (S().hooked) {
        return;
    }
    S().hooked = true;
    engine::Loop::AddHook(engine::Loop::Stage::BeforeUpdate, [] { AssetPacks::Step(); });
}

void AssetPacks::ResetStatics() {
    auto& state = S();
    bool hooked = state.hooked;
    state = State();
    // Losing the flag would make the next request add another hook beside the one the loop still
    // has.
    state.hooked = hooked;  // the loop keeps the hook across resets
}

void AssetPacks::Testing::SetSize(const std::string& name, std::int64_t bytes) {
    // Replaces a size already read, and blocks the manifest's own if it is not read yet.
    S().sizes[name] = bytes;
}

void AssetPacks::Testing::SetDownloadRate(double bytesPerSecond) {
    S().rate = bytesPerSecond;
}

void AssetPacks::Testing::Fail(const std::string& name, AssetPackStatus status) {
    // Stays in force for later requests and also hits a download already in flight.
    S().failures[name] = status;
}

void AssetPacks::Testing::ClearFailure(const std::string& name) {
    S().failures.erase(name);
}

void AssetPacks::Testing::BreakPathQuery(const std::string& name, bool missingObject) {
    S().brokenPaths[name] = missingObject;
}

void AssetPacks::Testing::Install(const std::string& name) {
    std::error_code ec;
    fs::create_directories(PacksRoot() / name, ec);
}

std::vector<std::string> AssetPacks::Testing::PathQueries() {
    return S().pathQueries;
}

std::vector<std::vector<std::string>> AssetPacks::Testing::StateQueries() {
    return S().stateQueries;
}

std::vector<std::string> AssetPacks::Testing::DownloadRequests() {
    return S().downloadRequests;
}

}  // namespace assets
