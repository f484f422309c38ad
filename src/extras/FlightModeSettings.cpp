/*
 * Starts and closes the flight-mode panel and carries out its on/off rows. Start fills the rows
 * from the shared settings and the save file, after switching gravity off and noting which sources
 * that changed. A row operation then saves its value, writes it into the shared settings and
 * repaints the row. OnClose gives gravity back and signals the scenes to take up the new settings;
 * OnDestroy gives back only the gravity, if that has not happened yet.
 */
#include "extras/FlightModeSettings.h"

#include <optional>
#include <string>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/OrvennaGlobals.h"
#include "model/SceneNames.h"
#include "model/SettingsKeys.h"
#include "model/SettingsSignals.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"

namespace Orvenna {
namespace {

namespace keys = settingskeys;

}  // namespace

const std::array<FlightModeSettings::RowOperation, 10>& FlightModeSettings::RowOperations() {
    // Pairs the member pointers of a row and its operation, so one table serves any panel
    // instance. The size must match the entries: with fewer than ten, the rest would hold null
    // member pointers, which Start would then follow.
    static const std::array<RowOperation, 10> operations = {{
        {&FlightModeSettings::SwitchJoysticksRow, &FlightModeSettings::SwitchJoysticks},
        {&FlightModeSettings::InvertAxisRow, &FlightModeSettings::InvertLookAxis},
        {&FlightModeSettings::BloomRow, &FlightModeSettings::SetBloomEffect},
        {&FlightModeSettings::SpawnRocksRow, &FlightModeSettings::SpawnRocks},
        {&FlightModeSettings::SurfaceCloudsRow, &FlightModeSettings::SurfaceClouds},
        {&FlightModeSettings::UnderwaterHazeRow, &FlightModeSettings::UnderwaterHaze},
        {&FlightModeSettings::WeatherRow, &FlightModeSettings::SetWeather},
        {&FlightModeSettings::JovianDustRow, &FlightModeSettings::JovianDust},
        {&FlightModeSettings::InvincibleModeRow, &FlightModeSettings::InvincibleMode},
        {&FlightModeSettings::MultipleFlagsRow, &FlightModeSettings::PlaceMultipleFlags},
    }};
    return operations;
}

void FlightModeSettings::Start() {
    CommonGlobals::LogAnalyticsEvent("FlightModeSettings", "StartFunction", "ok");
    // Each row first reads the state its toggle shows; the steps below change some of them.
    for (const RowOperation& entry : RowOperations()) {
        const SettingsRow& row = this->*entry.row;
        if (const ui::Toggle* toggle = row.toggle.get()) {
            SyncValues(toggle->isOn(), row, GreenImage, RedImage);
        }
    }
    SwitchGravityOff();
    // An empty optional means nothing was saved, and the toggle stays as the scene data set it.
    if (std::optional<bool> saved = LoadSavedSetting<bool>(keys::SwitchJoysticks)) {
        SetToggle(SwitchJoysticksRow, *saved);
    }
    // The profile comes first, because the saved choices of single rows are laid over its labels.
    SwitchProfile(HalcyraGlobals::GraphicsProfile);
    ApplySavedChoices();
    if (std::optional<bool> saved = LoadSavedSetting<bool>(keys::MultipleFlags)) {
        SetToggle(MultipleFlagsRow, *saved);
    }
    // Read back from the toggle, so that without a saved value the scene data's state becomes the
    // shared one.
    if (ui::Toggle* toggle = MultipleFlagsRow.toggle.get()) {
        CommonGlobals::multipleFlags = toggle->isOn();
    }
    // These rows take their state from the shared settings, not from the save file.
    SetToggle(SpawnRocksRow, HalcyraGlobals::spawnRocks);
    SetToggle(InvincibleModeRow, HalcyraGlobals::invincible);
    SetToggle(JovianDustRow, HalcyraGlobals::jovianDust);
    SetToggle(UnderwaterHazeRow, HalcyraGlobals::underwaterHaze);
    SetToggle(SurfaceCloudsRow, HalcyraGlobals::surfaceClouds);
    HideRowsForScene();
    LoadSavedToggles();
    if (std::optional<float> saved = LoadSavedSetting<float>(keys::Sensitivity)) {
        // A saved 0 becomes 0.1; other values pass unchanged, even smaller ones such as 0.05.
        CommonGlobals::sensitivity = *saved == 0.0f ? FlightModeSettings::LeastSensitivity : *saved;
        if (ui::Slider* slider = SensitivitySlider.get()) {
            slider->SetValue(CommonGlobals::sensitivity);
        }
    }
    // A gravity of 1 needs only its label; another value goes through SetGravity.
    if (CommonGlobals::gravity != 1) {
        SetGravity(CommonGlobals::gravity);
    } else {
        // The first level, as the row reads before anything changes it.
        ShowText(GravityLabel, GravityText(1));
    }
}

void FlightModeSettings::OnDestroy() {
    // The signals of OnClose are not sent on this path.
    RestoreGravity();
}

void FlightModeSettings::HideRowsForScene() {
    // Outside the galaxy scene only the bloom row goes. It has no option object of its own, so the
    // toggle's parent is hidden instead.
    if (!engine::SceneManager::IsLoaded(scenenames::GalaxyScene)) {
        if (ui::Toggle* bloom = BloomRow.toggle.get()) {
            if (engine::Transform* parent = bloom->transform()->parent()) {
                parent->gameObject()->SetActive(false);
            }
        }
        return;
    }
    // Over the galaxy there is no surface to walk on and no gravity to feel.
    for (const engine::Ref<engine::GameObject>* row :
         {&GravityOption, &SpawnRocksOption, &InvincibleModeOption, &MultipleFlagsOption,
          &JovianDustOption, &TerrainResolutionOption, &TerrainDetailOption, &TriangleSizeOption,
          &SurfaceCloudsOption, &UnderwaterHazeOption, &GraphicsSettingsOption, &WeatherOption}) {
        SetRowShown(*row, false);
    }
}

void FlightModeSettings::LoadSavedToggles() {
    if (std::optional<bool> saved = LoadSavedSetting<bool>(keys::Bloom)) {
        SetToggle(BloomRow, *saved);
    }
    // Comparing an empty optional with a value gives false, so a missing entry changes nothing.
    // Here only a saved true acts, and for the weather below only a saved false; the opposite
    // value leaves the toggle as it stands.
    if (LoadSavedSetting<bool>(keys::InvertLookAxis) == true) {
        SetToggle(InvertAxisRow, true);
    }
    if (LoadSavedSetting<bool>(keys::Weather) == false) {
        SetToggle(WeatherRow, false);
    }
}

// --- Gravity while the panel is open

void FlightModeSettings::SwitchGravityOff() {
    // The signal's receivers decide which sources change, so the states are noted before it and
    // compared after it. With sources on, on and off, of which the signal turns the first two off,
    // the list keeps those two, each with true. This relies on the receivers having acted by the
    // time Send returns.
    std::vector<std::pair<engine::Ref<space::GravitySource>, bool>> before;
    for (const engine::Ref<space::GravitySource>& entry : CommonGlobals::GravitySources) {
        if (space::GravitySource* source = entry.get()) {
            before.emplace_back(entry, source->enabled());
        }
    }
    ui::Signals::Send(appsignals::ToggleGravity);
    switchedSources_.clear();
    for (const auto& [entry, enabled] : before) {
        // Looked up again, because a source may have been destroyed while the signal was handled.
        space::GravitySource* source = entry.get();
        if (source != nullptr && source->enabled() != enabled) {
            switchedSources_.emplace_back(entry, enabled);
        }
    }
    // The flag starts out true, so a panel destroyed before Start restores nothing.
    gravityRestored_ = false;
}

void FlightModeSettings::RestoreGravity() {
    // Makes the call from OnDestroy harmless after OnClose: a second pass must not overwrite what
    // happened to the sources in between.
    if (gravityRestored_) {
        return;
    }
    gravityRestored_ = true;
    for (const auto& [entry, enabled] : switchedSources_) {
        if (space::GravitySource* source = entry.get()) {
            source->SetEnabled(enabled);
        }
    }
    switchedSources_.clear();
}

void FlightModeSettings::OnClose() {
    // Comes before the signals, so that the receivers of SetGravity find the sources in the state
    // they had before the panel opened.
    RestoreGravity();
    ui::Signals::Send(appsignals::SetGravity);
    ui::Signals::Send(appsignals::ToggleRocks);
    ui::Signals::Send(appsignals::ToggleHaze);
    ui::Signals::Send(appsignals::ToggleSurfaceClouds);
}

// --- On/off rows

void FlightModeSettings::SwitchJoysticks(bool value) {
    // The on/off rows share this pattern of save, shared setting and row colours. Only bloom and
    // Jovian dust also send a signal at once.
    save::Save(keys::SwitchJoysticks, value);
    CommonGlobals::switchJoysticks = value;
    SyncValues(value, SwitchJoysticksRow, GreenImage, RedImage);
}

void FlightModeSettings::InvertLookAxis(bool value) {
    save::Save(keys::InvertLookAxis, value);
    // Saved as a bool but shared as a sign: on gives -1, off gives 1.
    CommonGlobals::invertedAxis = value ? -1 : 1;
    SyncValues(value, InvertAxisRow, GreenImage, RedImage);
}

void FlightModeSettings::SetBloomEffect(bool value) {
    save::Save(keys::Bloom, value);
    OrvennaGlobals::bloomEffect = value;
    SyncValues(value, BloomRow, GreenImage, RedImage);
    // Sent last, so that receivers reading bloomEffect find the new value.
    ui::Signals::Send(settingssignals::CreateStructure);
}

void FlightModeSettings::SpawnRocks(bool value) {
    save::Save(keys::SpawnRocks, value);
    // No signal goes out here; OnClose sends ToggleRocks, so switching back and forth costs the
    // scene a single update. Surface clouds and underwater haze work the same way.
    HalcyraGlobals::spawnRocks = value;
    SyncValues(value, SpawnRocksRow, GreenImage, RedImage);
}

void FlightModeSettings::SurfaceClouds(bool value) {
    save::Save(keys::SurfaceClouds, value);
    HalcyraGlobals::surfaceClouds = value;
    SyncValues(value, SurfaceCloudsRow, GreenImage, RedImage);
}

void FlightModeSettings::UnderwaterHaze(bool value) {
    save::Save(keys::UnderwaterHaze, value);
    HalcyraGlobals::underwaterHaze = value;
    SyncValues(value, UnderwaterHazeRow, GreenImage, RedImage);
}

void FlightModeSettings::JovianDust(bool value) {
    save::Save(keys::JovianDust, value);
    HalcyraGlobals::jovianDust = value;
    SyncValues(value, JovianDustRow, GreenImage, RedImage);
    // Follows the write to the shared setting, which receivers may read.
    ui::Signals::Send(appsignals::JovianDust);
}

void FlightModeSettings::InvincibleMode(bool value) {
    save::Save(keys::InvincibleMode, value);
    HalcyraGlobals::invincible = value;
    SyncValues(value, InvincibleModeRow, GreenImage, RedImage);
}

void FlightModeSettings::SetWeather(bool value) {
    save::Save(keys::Weather, value);
    CommonGlobals::weather = value;
    SyncValues(value, WeatherRow, GreenImage, RedImage);
}

void FlightModeSettings::PlaceMultipleFlags(bool value) {
    save::Save(keys::MultipleFlags, value);
    CommonGlobals::multipleFlags = value;
    SyncValues(value, MultipleFlagsRow, GreenImage, RedImage);
}

void FlightModeSettings::SaveSensitivity(float value) {
    // The replacement comes before the save, so a slider at 0 stores 0.1. The slider itself is not
    // moved.
    CommonGlobals::sensitivity = value == 0.0f ? FlightModeSettings::LeastSensitivity : value;
    save::Save(keys::Sensitivity, CommonGlobals::sensitivity);
}

}  // namespace Orvenna
