/*
 * Holds the naming and ordering rules of the menu music, without any state of its own. Object
 * names are turned into track names by dropping the copy suffix, and NextTrackAfter chooses a
 * successor from the playlist or the registered tracks.
 */
#include "menus/MenuMusic.h"

#include <algorithm>
#include <cctype>

namespace menus {
namespace {

constexpr const char* kCopySuffix = "(Clone)";

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The entry after index, wrapping round to the first.
std::optional<std::string> After(const std::vector<std::string>& names, std::size_t index) {
    if (names.empty()) {
        return std::nullopt;
    }
    return index + 1 < names.size() ? names[index + 1] : names.front();
}

}  // namespace

std::string TrackNameOf(const std::string& objectName) {
    return music::WithoutAll(objectName, kCopySuffix);
}

bool IsCopyName(const std::string& objectName) {
    const std::string suffix = Lower(kCopySuffix);
    const std::string lower = Lower(objectName);
    // The size test comes first, since the subtraction would wrap round for a name shorter than
    // the suffix.
    return lower.size() >= suffix.size() &&
           lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::optional<std::string> NextTrackAfter(const std::string& name,
                                          const std::vector<std::string>& playlist,
                                          const std::optional<std::string>& savedTrack,
                                          const std::vector<std::string>& registered) {
    if (savedTrack) {
        const auto found = std::find(playlist.begin(), playlist.end(), *savedTrack);
        if (found != playlist.end()) {
            // With the playlist A, B, C a saved B gives C and a saved C gives A; a playlist of one
            // track repeats it.
            return After(playlist, static_cast<std::size_t>(found - playlist.begin()));
        }
        // A single-track playlist that lost its place falls back to the built-in track.
        if (playlist.size() == 1) {
            return registered.empty() ? std::nullopt : std::optional(registered.front());
        }
        return playlist.empty() ? std::nullopt : std::optional(playlist.front());
    }
    // A registered name only has to contain the given one, and the first that does is taken.
    const auto found = std::find_if(registered.begin(), registered.end(), [&](const auto& track) {
        return track.find(name) != std::string::npos;
    });
    if (found == registered.end()) {
        return registered.empty() ? std::nullopt : std::optional(registered.front());
    }
    return After(registered, static_cast<std::size_t>(found - registered.begin()));
}

}  // namespace menus
