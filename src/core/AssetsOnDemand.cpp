/*
 * Finds the extra asset packs on the device, registers their paths, and downloads packs on request
 * while keeping the buttons' texts up to date. DownloadAsset asks the store for a pack's state and
 * starts a coroutine that repeats the download request. Answers come back through StateAnswer and
 * DownloadReport into AssetPackStateCallback and CheckDownloadStatus. The two sides meet in the
 * flag from CommonGlobals::DownloadedFlag: CheckDownloadStatus sets it on completion, and
 * AssetDownloadStatus ends when it sees it.
 */
#include "core/AssetsOnDemand.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Signals.h"

namespace {

constexpr std::size_t kPresentText = 202;
constexpr std::size_t kSizeOfferText = 201;
constexpr std::int64_t kBytesPerMegabyte = 1'000'000;

// The store's path of the pack; absent when the store cannot answer, which is reported.
std::optional<std::string> PackPath(const std::string& name) {
    // A cached path is returned at once, without asking the store.
    if (const std::string* cached = CommonGlobals::cachedAssetPaths.Find(name)) {
        return *cached;
    }
    // Either failure ends as an absent path, which CheckAssetPack treats like an empty one; the
    // event name alone tells a missing object from other errors.
    try {
        return assets::AssetPacks::GetAssetPackPath(name);
    } catch (const assets::AssetPackPathError& error) {
        CommonGlobals::LogAnalyticsEvent("AssetsOnDemand",
                                         error.missingObject() ? "NULLPADError" : "PADError", name);
    } catch (const std::exception&) {
        CommonGlobals::LogAnalyticsEvent("AssetsOnDemand", "PADError", name);
    }
    return std::nullopt;
}

bool IsUnknownPack(const assets::AssetPackRequest& request) {
    const auto& states = request.states();
    return std::any_of(states.begin(), states.end(), [](const assets::AssetPackState& state) {
        return state.error == assets::AssetPackError::UnknownPack;
    });
}

}  // namespace

void AssetsOnDemand::CheckAssetPack() {
    missingPacks = {};
    for (const std::string& name : extraPacks) {
        std::optional<std::string> path = PackPath(name);
        if (!path || path->empty()) {
            engine::Log::Line("Cannot locate " + name + " on device.");
            continue;
        }
        engine::Log::Line(name + " loading");
        try {
            // Registering a path a second time throws, which happens when the check runs again, so
            // it is logged and the pack goes on like a newly registered one.
            assets::Addressables::RegisterPackPath(name, *path);
        } catch (const assets::PackPathAlreadyRegistered&) {
            engine::Log::Line("Already loaded " + name);
        }
        if (HasButton(name)) {
            SetButtonText(name, CommonGlobals::CommonStringAt(kPresentText));
        } else {
            missingPacks.push_back(name);
        }
    }
    if (!missingPacks.empty() && engine::Application::isFocused()) {
        assets::AssetPacks::GetAssetPackStateAsync(missingPacks, StateAnswer());
    }
}

void AssetsOnDemand::DownloadAsset(std::string assetPackName) {
    assets::AssetPacks::GetAssetPackStateAsync({assetPackName}, StateAnswer());
    // The name is moved last, since the state request above still needs it. The coroutine takes it
    // by value, so its copy lives on across the waits.
    StartCoroutine(AssetDownloadStatus(std::move(assetPackName)));
}

void AssetsOnDemand::SetFirstTime() {
    firstTime = false;
}

void AssetsOnDemand::AssetPackStateCallback(std::int64_t /*totalBytes*/,
                                            const std::vector<assets::AssetPackState>& states) {
    for (const assets::AssetPackState& state : states) {
        if (state.status != assets::AssetPackStatus::NotInstalled) {
            continue;
        }
        // Each button offers its own pack's size, not the sum of every pack asked about.
        if (HasButton(state.name)) {
            SetButtonText(state.name, CommonGlobals::CommonStringAt(kSizeOfferText) + "\n" +
                                          FormatMegabytes(state.size) + " MB");
        }
        // While firstTime holds, an answer just labels the button; after SetFirstTime it also
        // starts the download of each pack that is not installed.
        if (!firstTime) {
            StartDownload(state.name);
        }
    }
}

void AssetsOnDemand::StartDownload(const std::string& assetPackName) {
    assets::AssetPacks::DownloadAssetPackAsync({assetPackName}, DownloadReport());
}

void AssetsOnDemand::CheckDownloadStatus(const assets::AssetPackState* state) {
    if (state == nullptr || !HasButton(state->name)) {
        return;
    }
    if (state->status == assets::AssetPackStatus::Downloading) {
        SetButtonText(state->name, FormatMegabytes(state->bytesDownloaded) + " MB/\n" +
                                       FormatMegabytes(state->size) + " MB");
        return;
    }
    if (state->status != assets::AssetPackStatus::Completed) {
        return;
    }
    // Setting this flag is what stops AssetDownloadStatus at its next pass; a name without a flag
    // is skipped.
    if (bool* flag = CommonGlobals::DownloadedFlag(state->name)) {
        *flag = true;
    }
    SetButtonText(state->name, CommonGlobals::CommonStringAt(kPresentText));
    if (state->name == "MusicTracks") {
        ui::Signals::Send(appsignals::TriggerAudioLoad);
    }
}

// Polls once a second: a pass ends the routine if the flag is set, otherwise it sends a new
// download request. The flag is tested first, so a pack already marked as downloaded causes no
// request.
engine::Routine AssetsOnDemand::AssetDownloadStatus(std::string assetPackName) {
    while (true) {
        const bool* flag = CommonGlobals::DownloadedFlag(assetPackName);
        if (flag != nullptr && *flag) {
            co_return;
        }
        auto request =
            assets::AssetPacks::DownloadAssetPackAsync({assetPackName}, DownloadReport());
        // No flag would ever end the loop for a name the store does not offer.
        if (request->IsDone() && IsUnknownPack(*request)) {
            engine::Log::Line("Cannot download " + assetPackName + ": no such asset pack.");
            co_return;
        }
        co_await engine::WaitForSeconds{1.0f};
    }
}

std::string AssetsOnDemand::FormatMegabytes(std::int64_t bytes) {
    if (bytes >= kBytesPerMegabyte) {
        return text::Format(bytes / kBytesPerMegabyte, "#.##");
    }
    // Whole-number division would give 0 for every size below a megabyte, so both sides become
    // double: 250000 bytes give 0.25.
    return text::Format(static_cast<double>(bytes) / static_cast<double>(kBytesPerMegabyte),
                        "0.##");
}

// The one table from pack name to labels. HasButton and SetButtonText both go through it, so a new
// pack needs a branch here before its button can change; an unknown name gives two nulls.
std::pair<ui::Text*, ui::RichText*> AssetsOnDemand::ButtonLabels(const std::string& pack) const {
    if (pack == "MusicTracks") {
        return {MusicTracksButtonText.get(), MusicTracksButtonRichText.get()};
    }
    if (pack == "FreeCharacters") {
        return {FreeCharactersButtonText.get(), FreeCharactersButtonRichText.get()};
    }
    if (pack == "FreeCorvette") {
        return {FreeCorvetteButtonText.get(), FreeCorvetteButtonRichText.get()};
    }
    if (pack == "ExtraTextures") {
        return {ExtraTexturesButtonText.get(), ExtraTexturesButtonRichText.get()};
    }
    if (pack == "ExtraTerrainObjects") {
        return {ExtraTerrainObjectsButtonText.get(), ExtraTerrainObjectsButtonRichText.get()};
    }
    if (pack == "AlienCharacters") {
        return {AlienCharactersButtonText.get(), AlienCharactersButtonRichText.get()};
    }
    if (pack == "DragonFrigate") {
        return {DragonFrigateButtonText.get(), DragonFrigateButtonRichText.get()};
    }
    return {nullptr, nullptr};
}

bool AssetsOnDemand::HasButton(const std::string& pack) const {
    return ButtonLabels(pack).first != nullptr;
}

void AssetsOnDemand::SetButtonText(const std::string& pack, const std::string& text) {
    auto [plain, rich] = ButtonLabels(pack);
    if (plain == nullptr) {
        return;
    }
    plain->text = text;
    CommonGlobals::SyncTexts(plain, rich);
}

// The store answers on later frames; the panel may be gone by then.
assets::AssetPacks::StateCallback AssetsOnDemand::StateAnswer() {
    // Capturing a Ref instead of this lets the callback find out that the panel has gone and drop
    // the answer.
    engine::Ref<AssetsOnDemand> self(this);
    return [self](std::int64_t totalBytes, const std::vector<assets::AssetPackState>& states) {
        if (AssetsOnDemand* panel = self.get()) {
            panel->AssetPackStateCallback(totalBytes, states);
        }
    };
}

assets::AssetPacks::DownloadCallback AssetsOnDemand::DownloadReport() {
    engine::Ref<AssetsOnDemand> self(this);
    return [self](const assets::AssetPackState& state) {
        if (AssetsOnDemand* panel = self.get()) {
            panel->CheckDownloadStatus(&state);
        }
    };
}
