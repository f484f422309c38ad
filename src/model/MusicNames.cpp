/*
 * Strips fixed substrings from a track name and puts "Start" before the rest to name its signal.
 */
#include "model/MusicNames.h"

namespace music {
namespace {

constexpr const char* kComposerPrefix = "Tavrin-";

}  // namespace

std::string WithoutAll(std::string text, const std::string& part) {
    // An empty part matches everywhere and erases nothing, so the loop below would never end.
    if (part.empty()) {
        return text;
    }
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

std::string CompactTrackName(const std::string& track) {
    // "Orbit LOOP" becomes "OrbitLOOP", so StartSignalName gives "StartOrbitLOOP".
    return WithoutAll(WithoutAll(track, " "), kComposerPrefix);
}

std::string StartSignalName(const std::string& track) {
    return "Start" + CompactTrackName(track);
}

}  // namespace music
