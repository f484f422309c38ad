/*
 * Works out the data directory afresh on each call, so a Set takes effect at once, and joins
 * checked relative paths to it.
 */
#include "platform/assets/DataDirectory.h"

#include <cstdlib>
#include <optional>

namespace assets {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path>& Override() {
    static std::optional<fs::path> directory;
    return directory;
}

}  // namespace

fs::path DataDirectory::Path() {
    if (Override()) {
        return *Override();
    }
    if (const char* dir = std::getenv("ORVENNA_DATA_DIR"); dir && *dir) {
        return fs::path(dir);
    }
    return fs::path(ORVENNA_SOURCE_DIR) / "data";
}

void DataDirectory::Set(fs::path directory) {
    Override() = std::move(directory);
}

fs::path DataDirectory::Resolve(const fs::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) {
        return {};
    }
    // Normalising first lets "a/../b" through as "b", while "a/../../b" becomes "../b" and is
    // refused. The file need not exist.
    for (const auto& part : relative.lexically_normal()) {
        if (part == "..") {
            return {};
        }
    }
    return Path() / relative.lexically_normal();
}

void DataDirectory::ResetStatics() {
    Override().reset();
}

}  // namespace assets
