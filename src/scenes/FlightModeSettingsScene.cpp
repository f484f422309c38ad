/*
 * Builds the flight-mode settings panel from constant tables, in which pointers to members say
 * which panel field each widget fills and which panel method its event calls. One builder per kind
 * of row turns a table entry into objects, stores them on the panel and connects the events
 * through OnPanel, which drops calls once the panel is gone. Start values are set before the
 * listeners are attached, so building the scene changes no setting. The menu handed back gives
 * callers the panel and the buttons that the panel does not hold.
 */
#include "scenes/FlightModeSettingsScene.h"

#include <string>

#include "galaxy/GalaxyKeys.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/SceneLabels.h"
#include "scenes/UiObject.h"
#include "scenes/WidgetParts.h"

namespace scenes {
namespace {

using Orvenna::FlightModeSettings;
using Orvenna::SettingsLabel;
using Orvenna::SettingsRow;

// An on/off row of scene data: its object's name, the panel's row and option fields, and the
// toggle's state before the panel starts.
struct OnOffRow {
    const char* name;
    // A pointer to member, applied to the panel as panel.*row, so that one table can serve any
    // panel instance.
    SettingsRow FlightModeSettings::*row;
    // Null for a row with no option field on the panel; BuildOnOffRow tests it before use.
    engine::Ref<engine::GameObject> FlightModeSettings::*option;
    bool initiallyOn;
};

// The order must match FlightModeSettings::RowOperations(), because the builder pairs the two by
// index: entry 0, SwitchJoysticksOption, gets operation 0. Inserting or moving an entry in one
// list alone would make toggles change the wrong settings.
constexpr std::array<OnOffRow, 10> kOnOffRows = {{
    {"SwitchJoysticksOption", &FlightModeSettings::SwitchJoysticksRow, nullptr, false},
    {"InvertLookAxisOption", &FlightModeSettings::InvertAxisRow, nullptr, false},
    {"BloomOption", &FlightModeSettings::BloomRow, nullptr, false},
    {"SpawnRocksOption", &FlightModeSettings::SpawnRocksRow, &FlightModeSettings::SpawnRocksOption,
     true},
    {"SurfaceCloudsOption", &FlightModeSettings::SurfaceCloudsRow,
     &FlightModeSettings::SurfaceCloudsOption, true},
    {"UnderwaterHazeOption", &FlightModeSettings::UnderwaterHazeRow,
     &FlightModeSettings::UnderwaterHazeOption, true},
    {"WeatherOption", &FlightModeSettings::WeatherRow, &FlightModeSettings::WeatherOption, true},
    {"JovianDustOption", &FlightModeSettings::JovianDustRow, &FlightModeSettings::JovianDustOption,
     true},
    {"InvincibleModeOption", &FlightModeSettings::InvincibleModeRow,
     &FlightModeSettings::InvincibleModeOption, false},
    {"MultipleFlagsOption", &FlightModeSettings::MultipleFlagsRow,
     &FlightModeSettings::MultipleFlagsOption, false},
}};

// A choice row: a label pair and the button that takes the next choice.
struct ChoiceRow {
    const char* name;
    SettingsLabel FlightModeSettings::*label;
    engine::Ref<engine::GameObject> FlightModeSettings::*option;
    // The panel's setter for this choice. The button calls it with -1, which asks for the next
    // choice instead of naming one.
    void (FlightModeSettings::*next)(int);
};

// The order also fixes the places in FlightModeSettingsMenu::choiceButtons, so gravity is button
// 3. The array there has four places, and a fifth entry here would need it to grow.
constexpr std::array<ChoiceRow, 4> kChoiceRows = {{
    {"TerrainResolutionOption", &FlightModeSettings::TerrainResolutionLabel,
     &FlightModeSettings::TerrainResolutionOption, &FlightModeSettings::SetTerrainResolution},
    {"TerrainDetailOption", &FlightModeSettings::TerrainDetailLabel,
     &FlightModeSettings::TerrainDetailOption, &FlightModeSettings::SetTerrainDetail},
    {"TriangleSizeOption", &FlightModeSettings::TriangleSizeLabel,
     &FlightModeSettings::TriangleSizeOption, &FlightModeSettings::SetTriangleSize},
    {"GravityOption", &FlightModeSettings::GravityLabel, &FlightModeSettings::GravityOption,
     &FlightModeSettings::SetGravity},
}};

// A graphics profile: the panel field that receives its toggle and the method that applies the
// profile when the toggle is turned on.
struct ProfileToggle {
    const char* name;
    engine::Ref<ui::Toggle> FlightModeSettings::*toggle;
    void (FlightModeSettings::*apply)();
};

constexpr std::array<ProfileToggle, 4> kProfileToggles = {{
    {"LowToggle", &FlightModeSettings::LowToggle, &FlightModeSettings::SetLowGraphics},
    {"MediumToggle", &FlightModeSettings::MediumToggle, &FlightModeSettings::SetMediumGraphics},
    {"HighToggle", &FlightModeSettings::HighToggle, &FlightModeSettings::SetHighGraphics},
    {"UltraHighToggle", &FlightModeSettings::UltraHighToggle,
     &FlightModeSettings::SetUltraHighGraphics},
}};

// A call on the panel while it lives, whatever the event's arguments.
template <class Action>
auto OnPanel(FlightModeSettings* panel, Action action) {
    // The action receives the live panel followed by whatever the event sends: a click calls
    // action(panel), and a toggle change calls action(panel, on). Its parameters must fit the
    // event it is attached to. The action is held by value, so it may outlive the builder that
    // made it.
    return [self = engine::Ref<FlightModeSettings>(panel), action](auto&&... arguments) {
        if (FlightModeSettings* live = self.get()) {
            action(*live, arguments...);
        }
    };
}

SettingsLabel Labels(engine::Transform* parent) {
    const LabelPair pair = MakeLabelPair(parent, "");
    return {pair.plain, pair.rich};
}

void BuildOnOffRow(FlightModeSettings& panel, engine::Transform* parent, const OnOffRow& entry,
                   void (FlightModeSettings::*operation)(bool)) {
    engine::GameObject* option = MakeUi(entry.name, parent);
    // A reference to the panel's own row, so the assignments below fill the panel directly.
    SettingsRow& row = panel.*entry.row;
    row.label = Labels(option->transform());
    row.image = AddUi<ui::Image>("StateImage", option->transform());
    // The toggle is the row's direct child: hiding the toggle's parent hides the row.
    auto* toggle = AddUi<ui::Toggle>("Toggle", option->transform());
    // The start state is set silently and before the listener is added, so it does not run the
    // operation as if the user had changed the setting.
    toggle->SetIsOnWithoutNotify(entry.initiallyOn);
    toggle->onValueChanged.AddListener(
        OnPanel(&panel, [operation](FlightModeSettings& live, bool on) { (live.*operation)(on); }));
    row.toggle = toggle;
    widgets::ColourLabelsByToggle(row.label.text.get(), row.label.richText.get(), toggle);
    // Applying a null pointer to member is undefined, and the first three table entries have none.
    if (entry.option != nullptr) {
        panel.*entry.option = option;
    }
}

ui::Button* BuildChoiceRow(FlightModeSettings& panel, engine::Transform* parent,
                           const ChoiceRow& entry) {
    engine::GameObject* option = MakeUi(entry.name, parent);
    panel.*entry.label = Labels(option->transform());
    panel.*entry.option = option;
    auto* button = AddUi<ui::Button>("NextButton", option->transform());
    // The setter is copied out of the table entry into the listener, so the listener does not
    // depend on the entry reference.
    button->onClick.AddListener(
        OnPanel(&panel, [next = entry.next](FlightModeSettings& live) { (live.*next)(-1); }));
    return button;
}

void BuildProfiles(FlightModeSettings& panel, engine::Transform* parent) {
    engine::GameObject* option = MakeUi("GraphicsSettingsOption", parent);
    panel.GraphicsSettingsOption = option;
    auto* group = option->AddComponent<ui::ToggleGroup>();
    // All four start off, so that the start-up selection is always one event, which the
    // panel ignores.
    group->allowSwitchOff = true;
    for (const ProfileToggle& entry : kProfileToggles) {
        auto* toggle = AddUi<ui::Toggle>(entry.name, option->transform());
        toggle->SetGroup(group);
        widgets::AddChoiceBackground(toggle);
        // Listens for turning on and not for every change. Moving from Low to High therefore
        // applies the high profile once, and switching Low off applies nothing.
        toggle->onToggleOn.AddListener(
            OnPanel(&panel, [apply = entry.apply](FlightModeSettings& live) { (live.*apply)(); }));
        panel.*entry.toggle = toggle;
    }
}

void BuildSensitivity(FlightModeSettings& panel, engine::Transform* parent) {
    auto* slider = AddUi<ui::Slider>("SensitivitySlider", parent);
    // The range is set before the value, so that 0.5 is placed in the final range of 0 to 1. The
    // listener comes last, so none of these steps saves a sensitivity.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->SetValueWithoutNotify(0.5f);
    slider->onValueChanged.AddListener(OnPanel(
        &panel, [](FlightModeSettings& live, float value) { live.SaveSensitivity(value); }));
    panel.SensitivitySlider = slider;
}

}  // namespace

FlightModeSettingsMenu BuildFlightModeSettingsMenu(engine::Scene& scene) {
    FlightModeSettingsMenu menu;
    engine::GameObject* canvas = MakeCanvas("FlightModeSettingsCanvas", scene);
    SceneGlobals* moves = AddSceneGlobals(scene, canvas);
    engine::GameObject* view = MakeUi("FlightModeSettingsPanel", canvas->transform());
    auto* panel = view->AddComponent<FlightModeSettings>();
    panel->GreenImage = engine::MakeSprite("GreenImage");
    panel->RedImage = engine::MakeSprite("RedImage");
    engine::Transform* rows = view->transform();
    // Must have an entry for each on/off row, as the loop below indexes it up to kOnOffRows.size()
    // without a further check.
    const auto& operations = FlightModeSettings::RowOperations();
    for (std::size_t index = 0; index < kOnOffRows.size(); ++index) {
        BuildOnOffRow(*panel, rows, kOnOffRows[index], operations[index].operation);
    }
    for (std::size_t index = 0; index < kChoiceRows.size(); ++index) {
        menu.choiceButtons[index] = BuildChoiceRow(*panel, rows, kChoiceRows[index]);
    }
    BuildProfiles(*panel, rows);
    BuildSensitivity(*panel, rows);
    menu.closeButton = AddUi<ui::Button>("FlightModeSettingsCloseButton", rows);
    engine::Ref<SceneGlobals> scene_moves(moves);
    // OnClose runs first, while the panel still exists, because unloading the scene takes the
    // panel with it. If the scene globals are already gone, the panel is still closed but no
    // unload is requested.
    menu.closeButton->onClick.AddListener(OnPanel(panel, [scene_moves](FlightModeSettings& live) {
        live.OnClose();
        if (SceneGlobals* globals = scene_moves.get()) {
            globals->UnloadScene(galaxykeys::FlightModeSettingsScene);
        }
    }));
    menu.panel = panel;
    return menu;
}

// Drops the handles and keeps the plain scene-builder signature, for callers that need only the
// scene.
void BuildFlightModeSettingsScene(engine::Scene& scene) {
    BuildFlightModeSettingsMenu(scene);
}

// A null button, or an object without a Button component, is ignored. Each call adds another
// listener, so a button should be bound once, or a press would ask for the scene several times.
void BindFlightModeSettingsButton(engine::GameObject* button, SceneGlobals& moves) {
    auto* tap = button != nullptr ? button->GetComponent<ui::Button>() : nullptr;
    if (tap == nullptr) {
        return;
    }
    tap->onClick.AddListener([self = engine::Ref<SceneGlobals>(&moves)] {
        if (SceneGlobals* live = self.get()) {
            live->LoadScene(galaxykeys::FlightModeSettingsScene);
        }
    });
}

}  // namespace scenes
