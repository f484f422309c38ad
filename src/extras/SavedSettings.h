#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvenna {

// The settings the graphics, flight-mode and sound pages save, each under its own key: how a
// value is typed in, written to the save file and read back as the pages show it. Values are
// typed in the pages' own units (a percentage for a slider of 0 to 100, a frame rate, a choice
// or a level) and saved in the file's (a fraction of 1 for the volumes and the canvas size).
struct SavedSetting {
    enum class Kind {
        OnOff,          // on or off
        FrameRate,      // 30, 60 or 120 frames per second
        Percent,        // 0 to 100, saved as a fraction of 1
        StarCount,      // the star-count factor 1, 1.5 or 3
        TerrainChoice,  // 0 to 2 (and 3, the ultra profile's, where a row has one)
        Profile,        // graphics profile 1 to 4
        Gravity,        // level 0 to 3
        Sensitivity,    // 0 to 1, 0 saved as the least, 0.1
        Track,          // a known music track
        Tracks,         // known music tracks, separated by commas
    };
    const char* key;
    const char* page;
    Kind kind;
};

class SavedSettings {
public:
    // Every setting, page by page.
    static const std::vector<SavedSetting>& All();
    // The setting saved under key; null for a key none of the pages saves.
    static const SavedSetting* Find(std::string_view key);

    // Why text is not a value of the setting; empty when it is one. tracks: the music tracks
    // the app knows.
    static std::string Check(const SavedSetting& setting, const std::string& text,
                             const std::vector<std::string>& tracks);
    // Saves a value Check accepted.
    static void Save(const SavedSetting& setting, const std::string& text);
    // The saved value as the page shows it, with its unit; "not saved" when the key is absent.
    static std::string Describe(const SavedSetting& setting);
};

}  // namespace Orvenna
