#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace assets {

// Where a pack stands, as the store reports it.
enum class AssetPackStatus {
    NotInstalled,
    Pending,
    Downloading,
    Transferring,
    Completed,
    Failed,
    Canceled,
    WaitingForWifi,
};

// Why a pack request failed; None while nothing went wrong.
enum class AssetPackError {
    None,
    UnknownPack,  // the store offers no pack of that name
    DownloadFailed,
    StorageFailure,
};

std::string_view AssetPackStatusName(AssetPackStatus status);
std::string_view AssetPackErrorName(AssetPackError error);

// One pack in a state answer or a download report.
struct AssetPackState {
    std::string name;
    AssetPackStatus status = AssetPackStatus::NotInstalled;
    std::int64_t size = 0;  // bytes of this pack alone
    std::int64_t bytesDownloaded = 0;
    AssetPackError error = AssetPackError::None;
};

}  // namespace assets
