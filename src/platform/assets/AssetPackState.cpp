/*
 * Gives pack statuses and errors a fixed text that spells the enumerator. Each switch lists its
 * whole enum and has no default, so a compiler that warns about unhandled enumerators can point
 * out one added later. The views refer to string literals and stay valid for the life of the
 * program.
 */
#include "platform/assets/AssetPackState.h"

namespace assets {

std::string_view AssetPackStatusName(AssetPackStatus status) {
    switch (status) {
        case AssetPackStatus::NotInstalled:
            return "NotInstalled";
        case AssetPackStatus::Pending:
            return "Pending";
        case AssetPackStatus::Downloading:
            return "Downloading";
        case AssetPackStatus::Transferring:
            return "Transferring";
        case AssetPackStatus::Completed:
            return "Completed";
        case AssetPackStatus::Failed:
            return "Failed";
        case AssetPackStatus::Canceled:
            return "Canceled";
        case AssetPackStatus::WaitingForWifi:
            return "WaitingForWifi";
    }
    // Reached when the value matches no enumerator, for example after a cast from an integer.
    return "Unknown";
}

std::string_view AssetPackErrorName(AssetPackError error) {
    switch (error) {
        case AssetPackError::None:
            return "None";
        case AssetPackError::UnknownPack:
            return "UnknownPack";
        case AssetPackError::DownloadFailed:
            return "DownloadFailed";
        case AssetPackError::StorageFailure:
            return "StorageFailure";
    }
    return "Unknown";
}

}  // namespace assets
