/*
 * Applies the terrain, gravity and graphics-profile choices of the flight-mode settings: each is
 * handed to the shared globals, shown in its label and saved. The three terrain rows share one
 * table, so a press, a restored save and a profile all end in ApplyChoice or ApplyUltraChoice.
 * ApplyProfile drives the surface flags and those rows together from a second table, while
 * SwitchProfile sets the profile number, the labels and the matching toggle without walking that
 * table. Callers pick entries of both tables by fixed index, so their order must not change.
 */
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "extras/FlightModeSettings.h"
#include "model/HalcyraGlobals.h"
#include "model/SettingsKeys.h"
#include "platform/save/SaveFile.h"

namespace Orvenna {

// One terrain row: the value of each choice, the finest value only the ultra profile gives
// (none for the resolution, whose finest choice is the ultra one), where the panel keeps its
// choice and label, and the shared setting it writes.
struct FlightModeSettings::Choice {
    const char* key;
    // Indexed by choice 0 to 2, in the order of kChoiceLabels.
    std::array<float, 3> values;
    std::optional<float> ultra;
    // Pointers to members, so one static row serves whichever settings object applies it.
    int FlightModeSettings::*counter;
    SettingsLabel FlightModeSettings::*label;
    // Takes a float for every row; the resolution row casts it back to int, which is exact for 32,
    // 64 and 128.
    void (*set)(float value);
};

// One graphics profile: the four surface flags, the choice of the three terrain rows and
// whether the profile marks the device as low-resolution.
struct FlightModeSettings::Profile {
    int profile;
    bool rocks, jovianDust, surfaceClouds, underwaterHaze;
    int terrainChoice;
    bool lowRes;
    bool ultra;
};

namespace {

namespace keys = settingskeys;

constexpr int kChoiceCount = 3;
constexpr std::array<int, kChoiceCount> kChoiceLabels = {
    settingsstrings::Low, settingsstrings::Medium, settingsstrings::High};
// The labels SwitchProfile shows on the terrain rows for profiles 1 to 4.
constexpr std::array<int, 4> kProfileLabels = {settingsstrings::Low, settingsstrings::Medium,
                                               settingsstrings::High, settingsstrings::High};

using Choice = FlightModeSettings::Choice;
using Profile = FlightModeSettings::Profile;

// Builds the table on the first call and returns the same one afterwards. Entry 0 is the
// resolution, 1 the detail and 2 the triangle size; the setters and ApplyProfile rely on those
// positions.
const std::array<Choice, 3>& Choices() {
    static const std::array<Choice, 3> choices = {{
        {keys::TerrainResolution,
         {32, 64, 128},
         std::nullopt,
         &FlightModeSettings::terrainResolutionCounter,
         &FlightModeSettings::TerrainResolutionLabel,
         [](float value) { HalcyraGlobals::terrainResolution = static_cast<int>(value); }},
        {keys::TerrainDetail,
         {0.5f, 1.0f, 1.5f},
         2.0f,
         &FlightModeSettings::terrainDetailCounter,
         &FlightModeSettings::TerrainDetailLabel,
         [](float value) { HalcyraGlobals::terrainDetail = value; }},
        {keys::TriangleSize,
         {1.0f, 1.0f, 0.5f},
         0.1f,
         &FlightModeSettings::triangleSizeCounter,
         &FlightModeSettings::TriangleSizeLabel,
         [](float value) { HalcyraGlobals::triangleSize = value; }},
    }};
    return choices;
}

// Profile n sits at index n - 1. Profiles 3 and 4 share all flags and the terrain choice; only the
// last flag sets them apart, by making ApplyProfile add the ultra values.
constexpr std::array<Profile, 4> kProfiles = {{
    {1, false, false, false, false, 0, true, false},
    {2, true, true, false, false, 1, false, false},
    {3, true, true, true, true, 2, false, false},
    {4, true, true, true, true, 2, false, true},
}};

std::string CommonString(int entry) {
    return CommonGlobals::CommonStringAt(static_cast<std::size_t>(entry));
}

}  // namespace

// A choice of -1 means a press and moves the counter one step on; another number is taken as the
// index itself. With the detail row at 1, a press gives index 2, sets 1.5, shows High and saves 2.
void FlightModeSettings::ApplyChoice(const Choice& row, int choice) {
    int index = choice == -1 ? this->*row.counter + 1 : choice;
    // An index the rows do not have (3 from a press past the last, or a damaged save) starts
    // the row over.
    if (index < 0 || index >= kChoiceCount) {
        index = 0;
    }
    this->*row.counter = index;
    row.set(row.values[static_cast<std::size_t>(index)]);
    ShowText(this->*row.label, ChoiceText(index));
    // The corrected index is saved, so an out-of-range save is replaced by 0 once it has been
    // applied.
    save::Save(row.key, index);
}

// The row must have an ultra value, because it is dereferenced without a test. The counter rests
// on 2, so the next press reaches 3 and wraps to Low.
void FlightModeSettings::ApplyUltraChoice(const Choice& row) {
    this->*row.counter = kChoiceCount - 1;
    row.set(*row.ultra);
    ShowText(this->*row.label, ChoiceText(kChoiceCount - 1));
    // Saves the ultra marker instead of 2, which lets ApplySavedChoices tell the ultra value from
    // plain High.
    save::Save(row.key, UltraChoice);
}

void FlightModeSettings::ApplySavedChoices() {
    for (const Choice& row : Choices()) {
        const std::optional<int> saved = LoadSavedSetting<int>(row.key);
        // A row with nothing saved keeps its present value and label.
        if (!saved) {
            continue;
        }
        if (*saved == UltraChoice && row.ultra) {
            ApplyUltraChoice(row);
        } else {
            ApplyChoice(row, *saved);
        }
    }
}

void FlightModeSettings::SetTerrainResolution(int choice) {
    ApplyChoice(Choices()[0], choice);
}

void FlightModeSettings::SetTerrainDetail(int choice) {
    ApplyChoice(Choices()[1], choice);
}

void FlightModeSettings::SetTriangleSize(int choice) {
    ApplyChoice(Choices()[2], choice);
}

// Looks a value up without applying or saving it. An unknown key or choice gives no value, and so
// does the ultra choice of the resolution row.
std::optional<float> FlightModeSettings::ChoiceValue(std::string_view key, int choice) {
    for (const Choice& row : Choices()) {
        if (key != row.key) {
            continue;
        }
        if (choice == UltraChoice) {
            return row.ultra;
        }
        if (choice < 0 || choice >= kChoiceCount) {
            return std::nullopt;
        }
        return row.values[static_cast<std::size_t>(choice)];
    }
    return std::nullopt;
}

std::string FlightModeSettings::ChoiceText(int choice) {
    if (choice < 0 || choice >= kChoiceCount) {
        return {};
    }
    return CommonString(kChoiceLabels[static_cast<std::size_t>(choice)]);
}

// Levels 1 and 3 borrow the Low and High labels, while level 2 has its own entry in another string
// table and comes back empty if that table is too short. Level 0 reads "0", as does level 2 before
// the HalcyraGlobals instance exists.
std::string FlightModeSettings::GravityText(int level) {
    if (level == 1 || level == 3) {
        return ChoiceText(level == 1 ? 0 : 2);
    }
    if (level == 2 && HalcyraGlobals::HasInstance()) {
        const std::vector<std::string>& strings = HalcyraGlobals::Instance()->HalcyraStrings;
        return GravityMediumEntry < strings.size() ? strings[GravityMediumEntry] : std::string();
    }
    return "0";
}

void FlightModeSettings::SetGravity(int level) {
    // As in the terrain rows, -1 steps on from the current level: 3 becomes 4, which is out of
    // range and wraps to 0.
    int next = level == -1 ? CommonGlobals::gravity + 1 : level;
    if (next < 0 || next > 3) {
        next = 0;
    }
    CommonGlobals::SetGravity(next);
    ShowText(GravityLabel, GravityText(next));
    save::Save(settingskeys::Gravity, next);
}

// --- Profiles

void FlightModeSettings::ApplyProfile(const Profile& profile) {
    // While isFromStart is set, a call only clears it and returns, so that one call changes and
    // saves nothing.
    if (isFromStart) {
        isFromStart = false;
        return;
    }
    // Each flag goes through its row, whose operation saves and applies it, even when the
    // toggle shows that state already.
    const std::array<std::pair<RowOperation, bool>, 4> flags = {{
        {{&FlightModeSettings::SpawnRocksRow, &FlightModeSettings::SpawnRocks}, profile.rocks},
        {{&FlightModeSettings::JovianDustRow, &FlightModeSettings::JovianDust}, profile.jovianDust},
        {{&FlightModeSettings::SurfaceCloudsRow, &FlightModeSettings::SurfaceClouds},
         profile.surfaceClouds},
        {{&FlightModeSettings::UnderwaterHazeRow, &FlightModeSettings::UnderwaterHaze},
         profile.underwaterHaze},
    }};
    for (const auto& [operation, value] : flags) {
        const SettingsRow& row = this->*operation.row;
        ui::Toggle* toggle = row.toggle.get();
        // A toggle that differs is switched; if it is missing or already in the wanted state, the
        // operation is called directly.
        if (toggle != nullptr && toggle->isOn() != value) {
            toggle->SetIsOn(value);
        } else {
            (this->*operation.operation)(value);
        }
    }
    SetTerrainResolution(profile.terrainChoice);
    SetTerrainDetail(profile.terrainChoice);
    SetTriangleSize(profile.terrainChoice);
    // Must follow the three plain choices, which would otherwise overwrite the ultra values and
    // their saves. For profile 4 the detail goes from 1.5 to 2.0 and the triangle size from 0.5 to
    // 0.1, while the resolution stays at 128.
    if (profile.ultra) {
        ApplyUltraChoice(Choices()[1]);
        ApplyUltraChoice(Choices()[2]);
    }
    save::Save(keys::GraphicsProfile, profile.profile);
    HalcyraGlobals::GraphicsProfile = profile.profile;
    if (profile.lowRes) {
        CommonGlobals::lowRes = true;
    }
}

void FlightModeSettings::SetLowGraphics() {
    ApplyProfile(kProfiles[0]);
}

void FlightModeSettings::SetMediumGraphics() {
    ApplyProfile(kProfiles[1]);
}

void FlightModeSettings::SetHighGraphics() {
    ApplyProfile(kProfiles[2]);
}

void FlightModeSettings::SetUltraHighGraphics() {
    ApplyProfile(kProfiles[3]);
}

// A profile outside 1 to 4 skips the first block, so the number, the label texts and the toggles
// stay as they are.
void FlightModeSettings::SwitchProfile(int profile) {
    const std::array<ui::Toggle*, 4> toggles = {LowToggle.get(), MediumToggle.get(),
                                                HighToggle.get(), UltraHighToggle.get()};
    if (profile >= 1 && profile <= 4) {
        const auto index = static_cast<std::size_t>(profile - 1);
        HalcyraGlobals::GraphicsProfile = profile;
        const std::string label = CommonString(kProfileLabels[index]);
        for (const Choice& row : Choices()) {
            if (ui::Text* text = (this->*row.label).text.get()) {
                text->text = label;
            }
        }
        if (toggles[index] != nullptr) {
            toggles[index]->SetIsOn(true);
        }
    }
    // Runs for any profile: each label's present text is passed through ShowText again, and a row
    // without a plain text is left out.
    for (const Choice& row : Choices()) {
        const SettingsLabel& label = this->*row.label;
        if (label.text) {
            ShowText(label, label.text->text);
        }
    }
}

}  // namespace Orvenna
