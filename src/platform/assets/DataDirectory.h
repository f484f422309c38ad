#pragma once

#include <filesystem>

namespace assets {

// Where the app's resources live: the set directory, else $ORVENNA_DATA_DIR, else data/
// under the source tree.
class DataDirectory {
public:
    static std::filesystem::path Path();
    static void Set(std::filesystem::path directory);
    // A file named by a relative path inside the data directory; empty when the path is
    // absolute or climbs out of it, so a catalogue cannot point anywhere else.
    static std::filesystem::path Resolve(const std::filesystem::path& relative);
    static void ResetStatics();
};

}  // namespace assets
