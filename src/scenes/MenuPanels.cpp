/*
 * Builds the settings, download and language panels of the main menu and the buttons that open
 * views. Each panel follows the same path: make the view object, add its component, fill and bind
 * its controls, bind the view to its show signal, then switch the object off. Tables of member
 * pointers tie each button to the panel fields that hold its labels, so one loop can build them
 * all. Click handlers hold their target through a guarded reference, because a button and the
 * object it acts on can have separate lifetimes.
 */
#include "scenes/MenuPanels.h"

#include <array>
#include <cstddef>

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"
#include "scenes/SceneLabels.h"
#include "scenes/SearchSceneParts.h"
#include "scenes/UiObject.h"

namespace scenes {

namespace {

// The page sizes the slider offers.
constexpr float kFewestResults = 5;
constexpr float kMostResults = 50;
// The download panel's text for a pack before its state is known.
constexpr std::size_t kDownloadText = 201;

// A view built hidden: its components start when it is first shown.
engine::GameObject* MakeView(const std::string& name, engine::Transform* canvas) {
    // The object's name gets the suffix "Panel" while the view keeps the bare name, which is the
    // one the show signals use. The object is still active on return; the builder switches it off
    // once it is filled.
    engine::GameObject* object = MakeUi(std::string(name) + "Panel", canvas);
    object->AddComponent<ui::View>()->viewName = name;
    return object;
}

// Called as the last step of a builder, after the controls and signals are in place.
void HideUntilShown(engine::GameObject* view) {
    view->SetActive(false);
}

using searchparts::WhileAlive;

// The button must already carry a Button component, as those from MakeImageButton do here; the
// result of the lookup is used unchecked.
template <class T, class Action>
void BindButton(engine::GameObject* button, T* target, Action action) {
    button->GetComponent<ui::Button>()->onClick.AddListener(WhileAlive(target, action));
}

// A button named name + "Button" with its label pair showing text; the panel keeps the pair in
// the two fields.
template <class T>
engine::GameObject* MakeLabelledButton(T& panel, engine::Transform* parent, const std::string& name,
                                       engine::Ref<ui::Text> T::*plain,
                                       engine::Ref<ui::RichText> T::*rich,
                                       const std::string& text) {
    // For the name "StarNames" this makes the object "StarNamesButton". The member pointers say
    // which two fields of the panel receive the plain and the rich label.
    engine::GameObject* button = MakeImageButton(name + "Button", parent);
    const LabelPair labels = MakeLabelPair(button->transform(), text);
    panel.*plain = labels.plain;
    panel.*rich = labels.rich;
    return button;
}

// The panel's view shows on its signal; then action runs on the panel, which is there by then.
template <class T, class Action>
void ShowViewThen(T* panel, const char* view, Action action) {
    // Both bindings listen to the same signal. The show is bound first so that the action finds
    // the panel already shown; keep this order.
    ui::Views::BindShow(panel, appsignals::UI, view, view);
    ui::Signals::Bind(panel, appsignals::UI, view, WhileAlive(panel, action));
}

// The label of an option as scene data fills it: the text of the setting's value in force.
template <std::size_t N>
std::string OptionText(int value, const std::array<int, N>& entries) {
    // The entries are indexes into the common string table, and value picks one of them. With two
    // entries, 0 and 1 give a text, while -1 or 2 give an empty label instead of a read outside
    // the array.
    if (value < 0 || value >= static_cast<int>(N)) {
        return {};
    }
    return CommonGlobals::CommonStringAt(static_cast<std::size_t>(entries[value]));
}

// One settings button: its base name, the panel fields for its label pair and the action of a
// click. The action is a plain function pointer, so its lambda cannot capture anything and gets
// the panel as an argument.
struct Option {
    const char* name;
    engine::Ref<ui::Text> Settings::*plain;
    engine::Ref<ui::RichText> Settings::*rich;
    void (*press)(Settings&);
};

// The table is built on the first call and shared after that. A new row gets its button and its
// rich text from the loops, but FillOptionLabels needs a line of its own for the plain text.
const std::array<Option, 4>& Options() {
    static const std::array<Option, 4> options = {{
        {"DistanceType", &Settings::DistanceTypeLabel, &Settings::DistanceTypeRichLabel,
         [](Settings& panel) { panel.SaveDistanceType(); }},
        {"TemperatureType", &Settings::TemperatureTypeLabel, &Settings::TemperatureTypeRichLabel,
         [](Settings& panel) { panel.SaveTemperatureType(); }},
        {"UnitSystem", &Settings::UnitSystemLabel, &Settings::UnitSystemRichLabel,
         [](Settings& panel) { panel.SaveUnitSystem(); }},
        {"StarNames", &Settings::StarNamesLabel, &Settings::StarNamesRichLabel,
         [](Settings& panel) { panel.SaveAllStarNames(); }},
    }};
    return options;
}

// Works in two passes: the plain labels are set from the current settings, then each rich label
// copies its plain partner, so the two cannot differ. All the label fields must be set before this
// runs.
void FillOptionLabels(Settings& panel) {
    panel.DistanceTypeLabel->text =
        OptionText(CommonGlobals::DistanceType, Settings::DistanceTypeEntries);
    panel.TemperatureTypeLabel->text =
        OptionText(CommonGlobals::TemperatureType, Settings::TemperatureTypeEntries);
    panel.UnitSystemLabel->text =
        OptionText(CommonGlobals::UnitSystem, Settings::UnitSystemEntries);
    panel.StarNamesLabel->text =
        OptionText(CommonGlobals::showAllStarNames, Settings::StarNameEntries);
    for (const Option& option : Options()) {
        (panel.*option.rich)->SetText((panel.*option.plain)->text);
    }
}

void BuildPageSize(Settings& panel, engine::Transform* view) {
    engine::GameObject* block = MakeUi("SearchResultsContent", view);
    panel.SearchResultsContent = block;
    auto* slider =
        MakeUi("SearchResultsCountSlider", block->transform())->AddComponent<ui::Slider>();
    // The range is set before the listener is added, so a value change caused by these calls does
    // not reach the panel as a choice of the user. Whole numbers from 5 to 50 leave 46 possible
    // page sizes.
    slider->SetMinValue(kFewestResults);
    slider->SetMaxValue(kMostResults);
    slider->SetWholeNumbers(true);
    slider->onValueChanged.AddListener([self = engine::Ref<Settings>(&panel)](float value) {
        if (Settings* live = self.get()) {
            live->SetSearchResultsCount(value);
        }
    });
    panel.SearchResultsCountSlider = slider;
    panel.ResultsCounter = MakeUi("ResultsCounter", block->transform())->AddComponent<ui::Text>();
}

// The pack name is both the base of the button's object name and the argument of DownloadAsset, so
// renaming a button here would also change which pack it asks for.
struct PackButton {
    const char* pack;
    engine::Ref<ui::Text> AssetsOnDemand::*plain;
    engine::Ref<ui::RichText> AssetsOnDemand::*rich;
};

constexpr std::array<PackButton, 7> kPackButtons = {{
    {"MusicTracks", &AssetsOnDemand::MusicTracksButtonText,
     &AssetsOnDemand::MusicTracksButtonRichText},
    {"FreeCharacters", &AssetsOnDemand::FreeCharactersButtonText,
     &AssetsOnDemand::FreeCharactersButtonRichText},
    {"FreeCorvette", &AssetsOnDemand::FreeCorvetteButtonText,
     &AssetsOnDemand::FreeCorvetteButtonRichText},
    {"ExtraTextures", &AssetsOnDemand::ExtraTexturesButtonText,
     &AssetsOnDemand::ExtraTexturesButtonRichText},
    {"ExtraTerrainObjects", &AssetsOnDemand::ExtraTerrainObjectsButtonText,
     &AssetsOnDemand::ExtraTerrainObjectsButtonRichText},
    {"AlienCharacters", &AssetsOnDemand::AlienCharactersButtonText,
     &AssetsOnDemand::AlienCharactersButtonRichText},
    {"DragonFrigate", &AssetsOnDemand::DragonFrigateButtonText,
     &AssetsOnDemand::DragonFrigateButtonRichText},
}};

engine::GameObject* BuildLanguageRowTemplate() {
    engine::GameObject* row = engine::GameObject::CreateTemplate("LanguageRow");
    // At a height of 100, twelve rows without gaps fill the 1200 high viewport that
    // BuildLanguageMenu sets.
    row->AddComponent<ui::RectTransform>()->sizeDelta = {600, 100};
    row->AddComponent<ui::Image>();
    row->AddComponent<ui::Button>();
    MakeLabelPair(row->transform(), "");
    return row;
}

}  // namespace

Settings* BuildDisplaySettingsPanel(engine::Transform* canvas) {
    engine::GameObject* view = MakeView(SettingsView, canvas);
    auto* panel = view->AddComponent<Settings>();
    for (const Option& option : Options()) {
        // The pairs start empty because their texts depend on the settings in force, which are
        // filled in after the loop.
        engine::GameObject* button = MakeLabelledButton(*panel, view->transform(), option.name,
                                                        option.plain, option.rich, "");
        BindButton(button, panel, option.press);
    }
    // Must follow the loop above, which stores the label pairs that this call writes to.
    FillOptionLabels(*panel);
    BuildPageSize(*panel, view->transform());
    panel->ReplayTutorial = MakeImageButton("ReplayTutorialButton", view->transform());
    // The tutorial check runs on each show signal and not at build time, so it sees the state at
    // the moment of opening.
    ShowViewThen(panel, SettingsView, [](Settings& live) { live.CheckTutorial(); });
    HideUntilShown(view);
    return panel;
}

AssetsOnDemand* BuildAssetPackPanel(engine::Transform* canvas) {
    engine::GameObject* view = MakeView(DownloadsView, canvas);
    auto* panel = view->AddComponent<AssetsOnDemand>();
    for (const PackButton& entry : kPackButtons) {
        // The text is looked up while the panel is built, so the common string table has to be
        // loaded by then; BuildMainMenu adds the common globals before it builds any panel.
        engine::GameObject* button =
            MakeLabelledButton(*panel, view->transform(), entry.pack, entry.plain, entry.rich,
                               CommonGlobals::CommonStringAt(kDownloadText));
        // The handler keeps its own copy of the pack name, so it does not depend on the loop's
        // entry when the click comes.
        BindButton(button, panel, [pack = std::string(entry.pack)](AssetsOnDemand& live) {
            live.DownloadAsset(pack);
        });
    }
    BindButton(MakeImageButton("DownloadAllButton", view->transform()), panel,
               [](AssetsOnDemand& live) { live.SetFirstTime(); });
    // Opening the panel shows what is on the device.
    ShowViewThen(panel, DownloadsView, [](AssetsOnDemand& live) { live.CheckAssetPack(); });
    HideUntilShown(view);
    return panel;
}

LanguagesListAdapter* BuildLanguageMenu(engine::Transform* canvas) {
    engine::GameObject* view = MakeView(LanguagesView, canvas);
    // The show is bound with the view component as its owner, and no action follows it, unlike in
    // the two panels above.
    ui::Views::BindShow(view->GetComponent<ui::View>(), appsignals::UI, LanguagesView,
                        LanguagesView);
    auto* content = MakeUi("Content", view->transform())->AddComponent<ui::RectTransform>();
    // The list and its content are siblings under the view, whereas MakeMenuList puts the content
    // below the list; the adapter finds it through Parameters, not by its place.
    auto* list = MakeUi("LanguageList", view->transform())->AddComponent<LanguagesListAdapter>();
    list->Parameters.itemPrefab = BuildLanguageRowTemplate();
    list->Parameters.content = content;
    list->Parameters.viewportHeight = 1200;
    HideUntilShown(view);
    return list;
}

// The button hangs from the canvas and not from the view it opens, since a child of a hidden view
// would be hidden with it. The handler copies the view's name and does nothing once the scene
// globals are gone.
ui::Button* BuildViewButton(SceneGlobals& moves, engine::Transform* canvas,
                            const std::string& view) {
    engine::GameObject* button = MakeImageButton(view + "Button", canvas);
    auto* click = button->GetComponent<ui::Button>();
    click->onClick.AddListener([self = engine::Ref<SceneGlobals>(&moves), view] {
        if (SceneGlobals* live = self.get()) {
            live->JumpTo(view);
        }
    });
    return click;
}

}  // namespace scenes
