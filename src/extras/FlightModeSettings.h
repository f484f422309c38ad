#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "extras/SettingsRow.h"
#include "model/SettingsKeys.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/space/GravitySource.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Orvenna {

// The flight-mode settings panel of the scene "Menu - Flight Mode Settings", opened over the
// 3D scenes: controls, gravity, the planet-surface graphics with their profiles, weather,
// invincibility, multiple flags and bloom. Every choice is saved under its own key and written
// into the shared settings at once; the scenes take most of them up when the panel closes.
class FlightModeSettings : public engine::Component {
public:
    // A look sensitivity of 0 would freeze the look joystick.
    static constexpr float LeastSensitivity = 0.1f;

    // --- Set in scene data
    SettingsRow SwitchJoysticksRow, InvertAxisRow, BloomRow, SpawnRocksRow, SurfaceCloudsRow,
        UnderwaterHazeRow, WeatherRow, JovianDustRow, InvincibleModeRow, MultipleFlagsRow;
    SettingsLabel TerrainResolutionLabel, TerrainDetailLabel, TriangleSizeLabel, GravityLabel;
    engine::SpritePtr GreenImage, RedImage;
    engine::Ref<ui::Toggle> LowToggle, MediumToggle, HighToggle, UltraHighToggle;
    engine::Ref<ui::Slider> SensitivitySlider;
    engine::Ref<engine::GameObject> GravityOption, SpawnRocksOption, TerrainResolutionOption,
        TerrainDetailOption, TriangleSizeOption, SurfaceCloudsOption, UnderwaterHazeOption,
        GraphicsSettingsOption, WeatherOption, JovianDustOption, InvincibleModeOption,
        MultipleFlagsOption;

    // --- Own state
    // The next profile operation echoes the start-up selection of its toggle and is ignored.
    bool isFromStart = true;
    int terrainResolutionCounter = 0;
    int terrainDetailCounter = 0;
    int triangleSizeCounter = 0;

    // The choice index the ultra profile saves for terrain detail and triangle size: the
    // finest values, which no single choice of those rows gives.
    static constexpr int UltraChoice = settingskeys::UltraTerrainChoice;
    // The star-system table's entry that labels the medium gravity level.
    static constexpr std::size_t GravityMediumEntry = 117;

    void Start() override;
    // A panel closed by any other way than its button (its scene unloaded, the app moving on)
    // still gives back the gravity it switched off.
    void OnDestroy() override;

    // On/off rows, each from its toggle.
    void SwitchJoysticks(bool value);
    void InvertLookAxis(bool value);
    void SetBloomEffect(bool value);
    void SpawnRocks(bool value);
    void SurfaceClouds(bool value);
    void UnderwaterHaze(bool value);
    void JovianDust(bool value);
    void InvincibleMode(bool value);
    void SetWeather(bool value);
    void PlaceMultipleFlags(bool value);

    // Choice rows: the choice 0 to 2, or -1 for the next one; 3 wraps to 0.
    void SetTerrainResolution(int choice);
    void SetTerrainDetail(int choice);
    void SetTriangleSize(int choice);
    // The level 0 to 3, or -1 for the next one; above 3 wraps to 0.
    void SetGravity(int level);

    void SetLowGraphics();
    void SetMediumGraphics();
    void SetHighGraphics();
    void SetUltraHighGraphics();
    // Shows profile 1 to 4 and turns its toggle on, without applying it.
    void SwitchProfile(int profile);

    void SaveSensitivity(float value);
    // The close button: the gravity switched off at the start comes back with the mass of the
    // chosen level, and the current walkable planet re-applies its surface settings.
    void OnClose();

    // What a terrain row's choice (0 to 2, or the ultra choice) gives; none for a choice or key
    // the rows do not have.
    static std::optional<float> ChoiceValue(std::string_view key, int choice);
    // The label a choice 0 to 2 shows: low, medium or high.
    static std::string ChoiceText(int choice);
    // The label of a gravity level 0 to 3.
    static std::string GravityText(int level);

    // The row operations by row, for the scene data's bindings.
    struct RowOperation {
        SettingsRow FlightModeSettings::*row;
        void (FlightModeSettings::*operation)(bool);
    };
    static const std::array<RowOperation, 10>& RowOperations();

    // A terrain row's choices and a graphics profile's settings (tables of the panel's source).
    struct Choice;
    struct Profile;

private:
    void ApplyChoice(const Choice& row, int choice);
    // The saved choices of the three terrain rows, over the profile's labels.
    void ApplySavedChoices();
    void ApplyProfile(const Profile& profile);
    // The finest detail and triangle size, which only the ultra profile gives.
    void ApplyUltraChoice(const Choice& row);
    void SwitchGravityOff();
    void RestoreGravity();
    void HideRowsForScene();
    void LoadSavedToggles();

    // The gravity sources the start switched, each with the state it had before; the close
    // gives exactly these back, whatever was made or changed meanwhile.
    std::vector<std::pair<engine::Ref<space::GravitySource>, bool>> switchedSources_;
    bool gravityRestored_ = true;
};

}  // namespace Orvenna
