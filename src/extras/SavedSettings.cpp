/*
 * Lists the settings that can be given as text, and checks, saves and describes them. All gives
 * each key a kind, and the kind decides the rest: Parse turns text into a Value, Expected words
 * the refusal, LoadValue picks the type to read back, and the description helpers word the result.
 * Check and Save share Parse, but Save passes no track list and accepts any track name, so Check
 * has to come first where names matter. A new kind needs a case in Parse, Expected and LoadValue,
 * and Parse must return the type that LoadValue reads.
 */
#include "extras/SavedSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <exception>
#include <optional>
#include <sstream>
#include <variant>

#include "core/CommonGlobals.h"
#include "core/SceneGlobals.h"
#include "extras/FlightModeSettings.h"
#include "extras/GraphicsSettings.h"
#include "extras/SettingsRow.h"
#include "extras/SoundSettings.h"
#include "model/MusicNames.h"
#include "model/SettingsKeys.h"
#include "platform/save/SaveFile.h"
#include "platform/text/Case.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Parse.h"

namespace Orvenna {
namespace {

using Kind = SavedSetting::Kind;
using Value = std::variant<bool, int, float, std::string, std::vector<std::string>>;
namespace keys = settingskeys;

constexpr const char* kGraphics = "Graphics";
constexpr const char* kFlightMode = "Flight mode";
constexpr const char* kSound = "Sound";

constexpr std::array<float, 3> kStarCounts = {1.0f, 1.5f, 3.0f};
// Profiles count from 1, so profile p has its name at index p - 1.
constexpr std::array<const char*, 4> kProfileNames = {"low", "medium", "high", "ultra high"};

std::string Number(float value) {
    return text::Format(value);
}

// Case does not matter, so "ON" is true. An unknown word gives none rather than off, which lets
// the caller refuse it.
std::optional<bool> ParseOnOff(const std::string& typed) {
    const std::string word = text::ToLowerAscii(typed);
    if (word == "on" || word == "true" || word == "1") {
        return true;
    }
    if (word == "off" || word == "false" || word == "0") {
        return false;
    }
    return std::nullopt;
}

// Both bounds are included; text that is no integer and a number out of range give the same empty
// result.
std::optional<int> ParseIntIn(const std::string& typed, int least, int most) {
    const std::optional<int> value = text::ParseInt(typed);
    if (!value || *value < least || *value > most) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseFloatIn(const std::string& typed, float least, float most) {
    const std::optional<float> value = text::ParseFloat(typed);
    // The finite test is needed for NaN, which is neither below least nor above most and would
    // otherwise pass.
    if (!value || !std::isfinite(*value) || *value < least || *value > most) {
        return std::nullopt;
    }
    return value;
}

// Splits at commas and trims spaces around each name, keeping those inside it: "a, b,,a" gives a
// and b. Empty text gives an empty list, which is a valid value meaning no track is marked.
std::vector<std::string> SplitTracks(const std::string& typed) {
    std::vector<std::string> names;
    std::istringstream in(typed);
    std::string name;
    while (std::getline(in, name, ',')) {
        const auto first = name.find_first_not_of(' ');
        const auto last = name.find_last_not_of(' ');
        // An empty or all-space piece has no first character to keep; it must be skipped here,
        // since substr would throw on npos.
        if (first == std::string::npos) {
            continue;
        }
        name = name.substr(first, last - first + 1);
        // A track marked twice is one mark, as the track list keeps it.
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}

bool Known(const std::vector<std::string>& tracks, const std::string& name) {
    return std::find(tracks.begin(), tracks.end(), name) != tracks.end();
}

// Not every row has a value for the ultra choice; this decides whether Parse accepts 3 and whether
// Expected mentions it.
bool HasUltraChoice(const SavedSetting& setting) {
    return FlightModeSettings::ChoiceValue(setting.key, FlightModeSettings::UltraChoice)
        .has_value();
}

// The value text gives the setting, in the save file's unit; none when it is not one.
std::optional<Value> Parse(const SavedSetting& setting, const std::string& typed,
                           const std::vector<std::string>* tracks) {
    switch (setting.kind) {
        case Kind::OnOff:
            // The condition asks whether a value was found, not what it is, so "off" gets through
            // and returns false. The same holds for a choice or level of 0 below.
            if (auto value = ParseOnOff(typed)) {
                return *value;
            }
            return std::nullopt;
        case Kind::FrameRate: {
            const auto& rates = GraphicsSettings::FrameRates;
            const std::optional<int> rate = text::ParseInt(typed);
            if (rate && std::find(rates.begin(), rates.end(), *rate) != rates.end()) {
                return *rate;
            }
            return std::nullopt;
        }
        case Kind::Percent:
            if (auto value = ParseFloatIn(typed, 0, SoundSettings::SliderScale)) {
                // The file keeps a fraction, not the percentage: with a scale of 100, a typed 75
                // is saved as 0.75. FloatDescription multiplies it back.
                return *value / SoundSettings::SliderScale;
            }
            return std::nullopt;
        case Kind::StarCount: {
            const std::optional<float> factor = text::ParseFloat(typed);
            if (factor &&
                std::find(kStarCounts.begin(), kStarCounts.end(), *factor) != kStarCounts.end()) {
                return *factor;
            }
            return std::nullopt;
        }
        case Kind::TerrainChoice:
            // The upper bound depends on the row: 3 is taken only where the row has an ultra
            // value, otherwise 2 is the highest.
            if (auto choice = ParseIntIn(typed, 0, HasUltraChoice(setting) ? 3 : 2)) {
                return *choice;
            }
            return std::nullopt;
        case Kind::Profile:
            if (auto profile = ParseIntIn(typed, 1, 4)) {
                return *profile;
            }
            return std::nullopt;
        case Kind::Gravity:
            if (auto level = ParseIntIn(typed, 0, 3)) {
                return *level;
            }
            return std::nullopt;
        case Kind::Sensitivity:
            if (auto value = ParseFloatIn(typed, 0, 1)) {
                // Zero is accepted but replaced by the least sensitivity, so a zero is never saved
                // from here.
                return *value == 0.0f ? FlightModeSettings::LeastSensitivity : *value;
            }
            return std::nullopt;
        case Kind::Track:
            // A null list means the names go unchecked, as when Save calls. The text is compared
            // as typed, so a leading space makes a name unknown here, unlike in a list of tracks.
            if (tracks == nullptr || Known(*tracks, typed)) {
                return typed;
            }
            return std::nullopt;
        case Kind::Tracks: {
            std::vector<std::string> names = SplitTracks(typed);
            // One unknown name refuses the whole list instead of being dropped, so the user learns
            // of the mistake. An empty list passes.
            for (const std::string& name : names) {
                if (tracks != nullptr && !Known(*tracks, name)) {
                    return std::nullopt;
                }
            }
            return names;
        }
    }
    return std::nullopt;
}

// For names without commas the result can be typed back in, because SplitTracks drops the space
// after each comma.
std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return joined;
}

// What the setting takes, for the message that refuses a value.
std::string Expected(const SavedSetting& setting, const std::vector<std::string>& tracks) {
    // The frame rates and star counts are spelled out by hand in these texts, so a change to
    // FrameRates or kStarCounts has to be repeated here.
    switch (setting.kind) {
        case Kind::OnOff:
            return "on or off";
        case Kind::FrameRate:
            return "30, 60 or 120 (frames per second)";
        case Kind::Percent:
            return "a percentage from 0 to 100";
        case Kind::StarCount:
            return "1, 1.5 or 3";
        case Kind::TerrainChoice:
            return HasUltraChoice(setting) ? "a choice 0, 1 or 2, or 3 for the ultra profile's"
                                           : "a choice 0, 1 or 2";
        case Kind::Profile:
            return "a profile from 1 (low) to 4 (ultra high)";
        case Kind::Gravity:
            return "a level from 0 (none) to 3";
        case Kind::Sensitivity:
            return "a number from 0 to 1";
        case Kind::Track:
            return "one of the tracks " + Joined(tracks);
        case Kind::Tracks:
            return "tracks separated by commas, among " + Joined(tracks);
    }
    return {};
}

std::string OnOffText(bool on) {
    return CommonGlobals::CommonStringAt(
        static_cast<std::size_t>(on ? settingsstrings::On : settingsstrings::Off));
}

std::string StarCountText(float factor) {
    // The file can hold a factor outside kStarCounts; such a number falls through to the last
    // label instead of failing.
    const int label = factor == 1.0f   ? GraphicsSettings::SomeStars
                      : factor == 3.0f ? GraphicsSettings::NoStarsLabel
                                       : GraphicsSettings::AllStars;
    return "x" + Number(factor) + " (" +
           CommonGlobals::CommonStringAt(static_cast<std::size_t>(label)) + ")";
}

// Describes what the file holds, which may be a number Parse would refuse, so a choice without a
// value in this row is named as such.
std::string ChoiceDescription(const SavedSetting& setting, int choice) {
    const std::optional<float> value = FlightModeSettings::ChoiceValue(setting.key, choice);
    if (!value) {
        return std::to_string(choice) + " (not a choice of this row)";
    }
    if (choice == FlightModeSettings::UltraChoice) {
        // The ultra choice borrows the text of choice 2; the number and the note after it tell the
        // two apart.
        return FlightModeSettings::ChoiceText(2) + " (" + Number(*value) + ", ultra profile)";
    }
    return FlightModeSettings::ChoiceText(choice) + " (" + Number(*value) + ")";
}

std::string IntDescription(const SavedSetting& setting, int value) {
    switch (setting.kind) {
        case Kind::FrameRate:
            // A saved rate below the lowest one offered is shown with the rate the graphics page
            // reads instead: with 30 as the lowest, a saved 15 mentions both.
            return value < GraphicsSettings::FrameRates[0]
                       ? std::to_string(value) + " frames per second (the graphics page reads " +
                             std::to_string(GraphicsSettings::FrameRates[0]) + ")"
                       : std::to_string(value) + " frames per second";
        case Kind::TerrainChoice:
            return ChoiceDescription(setting, value);
        case Kind::Profile:
            // The range test also guards the array: a saved 0 would otherwise index kProfileNames
            // at -1.
            return value >= 1 && value <= 4
                       ? std::to_string(value) + " (" +
                             kProfileNames[static_cast<std::size_t>(value - 1)] + ")"
                       : std::to_string(value) + " (not a profile)";
        case Kind::Gravity:
            return FlightModeSettings::GravityText(value) + " (level " + std::to_string(value) +
                   ")";
        default:
            return std::to_string(value);
    }
}

std::string FloatDescription(const SavedSetting& setting, float value) {
    switch (setting.kind) {
        case Kind::Percent:
            return Number(value * SoundSettings::SliderScale) + " %";
        case Kind::StarCount:
            return StarCountText(value);
        default:
            return Number(value);
    }
}

// The saved value in the type the setting is saved as.
Value LoadValue(const SavedSetting& setting) {
    // The type read must be the one Parse yields for the same kind, because Save writes exactly
    // that type under the key.
    switch (setting.kind) {
        case Kind::OnOff:
            return save::Load<bool>(setting.key);
        case Kind::FrameRate:
        case Kind::TerrainChoice:
        case Kind::Profile:
        case Kind::Gravity:
            return save::Load<int>(setting.key);
        case Kind::Percent:
        case Kind::StarCount:
        case Kind::Sensitivity:
            return save::Load<float>(setting.key);
        case Kind::Track:
            return save::Load<std::string>(setting.key);
        case Kind::Tracks:
            return save::Load<std::vector<std::string>>(setting.key);
    }
    return {};
}

}  // namespace

const std::vector<SavedSetting>& SavedSettings::All() {
    // Built at the first call and never changed afterwards, so the pointers Find returns stay
    // valid and can be kept.
    static const std::vector<SavedSetting> settings = {
        {settingskeys::FPS, kGraphics, Kind::FrameRate},
        {settingskeys::PulsarBG, kGraphics, Kind::OnOff},
        {settingskeys::SystemBG, kGraphics, Kind::OnOff},
        {settingskeys::WarpOption, kGraphics, Kind::OnOff},
        {settingskeys::WarpFlashOption, kGraphics, Kind::OnOff},
        {SceneGlobals::CanvasScalerSizeKey, kGraphics, Kind::Percent},
        {settingskeys::GraphicsStarCount, kGraphics, Kind::StarCount},
        {keys::SwitchJoysticks, kFlightMode, Kind::OnOff},
        {keys::InvertLookAxis, kFlightMode, Kind::OnOff},
        {keys::Bloom, kFlightMode, Kind::OnOff},
        {keys::SpawnRocks, kFlightMode, Kind::OnOff},
        {keys::SurfaceClouds, kFlightMode, Kind::OnOff},
        {keys::UnderwaterHaze, kFlightMode, Kind::OnOff},
        {keys::JovianDust, kFlightMode, Kind::OnOff},
        {keys::InvincibleMode, kFlightMode, Kind::OnOff},
        {keys::Weather, kFlightMode, Kind::OnOff},
        {keys::MultipleFlags, kFlightMode, Kind::OnOff},
        {keys::TerrainResolution, kFlightMode, Kind::TerrainChoice},
        {keys::TerrainDetail, kFlightMode, Kind::TerrainChoice},
        {keys::TriangleSize, kFlightMode, Kind::TerrainChoice},
        {keys::GraphicsProfile, kFlightMode, Kind::Profile},
        {settingskeys::Gravity, kFlightMode, Kind::Gravity},
        {keys::Sensitivity, kFlightMode, Kind::Sensitivity},
        {keys::UIVolume, kSound, Kind::Percent},
        {keys::MusicVolume, kSound, Kind::Percent},
        {keys::AudioTrack, kSound, Kind::Track},
        {keys::AudioTracks, kSound, Kind::Tracks},
    };
    return settings;
}

// Compares whole keys with case, one after another; null means the key is not in the list.
const SavedSetting* SavedSettings::Find(std::string_view key) {
    for (const SavedSetting& setting : All()) {
        if (key == setting.key) {
            return &setting;
        }
    }
    return nullptr;
}

std::string SavedSettings::Check(const SavedSetting& setting, const std::string& text,
                                 const std::vector<std::string>& tracks) {
    // Tests only whether a value was parsed, so a valid "off" or 0 is not mistaken for a refusal.
    // An empty result means the text is accepted.
    if (Parse(setting, text, &tracks)) {
        return {};
    }
    return std::string(setting.key) + " takes " + Expected(setting, tracks) + ", not \"" + text +
           "\"";
}

void SavedSettings::Save(const SavedSetting& setting, const std::string& text) {
    // Text that does not parse writes nothing and reports nothing, leaving the old value in the
    // file. The null list skips the track check.
    const std::optional<Value> value = Parse(setting, text, nullptr);
    if (!value) {
        return;
    }
    // The visit hands over the held type itself, not the variant: "60" for a frame rate is saved
    // as an int, "on" as a bool.
    std::visit([&setting](const auto& typed) { save::Save(setting.key, typed); }, *value);
}

std::string SavedSettings::Describe(const SavedSetting& setting) {
    // The try covers both the key test and the load, so an unreadable entry becomes a line of text
    // and a caller describing many settings can carry on.
    try {
        if (!save::KeyExists(setting.key)) {
            return "not saved";
        }
        const Value value = LoadValue(setting);
        if (const bool* on = std::get_if<bool>(&value)) {
            return OnOffText(*on);
        }
        if (const int* number = std::get_if<int>(&value)) {
            return IntDescription(setting, *number);
        }
        if (const float* number = std::get_if<float>(&value)) {
            return FloatDescription(setting, *number);
        }
        if (const std::string* track = std::get_if<std::string>(&value)) {
            // The track is saved without its extension, which is added for display only; Parse
            // expects the bare name.
            return *track + SoundSettings::TrackExtension;
        }
        // The other four types have been ruled out above, so this get cannot throw.
        const auto& names = std::get<std::vector<std::string>>(value);
        return names.empty() ? "none marked" : Joined(names);
    } catch (const std::exception& failure) {
        return std::string("cannot be read (left in the file): ") + failure.what();
    }
}

}  // namespace Orvenna
