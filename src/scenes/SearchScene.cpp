/*
 * Assembles the search scene: a canvas, the SearchSystem controller with its input and buttons,
 * the start/stop switch, the filter panels, the results view and two popups. BuildSearchController
 * creates the controller before its parts, because the helpers store what they build in its
 * fields. From then on, clicks and typing call the controller directly, while the Search and
 * StopSearch signals reach it through listeners added by Bind. The controller, the switch and the
 * results view share no pointers here; signals link them.
 */
#include "scenes/SearchScene.h"

#include <string>
#include <utility>

#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Popups.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/SignalListener.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "platform/ui/Views.h"
#include "scenes/HalcyraScene.h"
#include "scenes/SceneLabels.h"
#include "scenes/SceneShared.h"
#include "scenes/SearchFilterPanels.h"
#include "scenes/SearchResultsView.h"
#include "scenes/SearchSceneParts.h"
#include "scenes/UiObject.h"
#include "search/SearchNames.h"
#include "search/SearchSystem.h"
#include "search/SearchSystemUI.h"

namespace scenes {
namespace {

using searchparts::MakeButton;
using searchparts::WhileAlive;

using Orvenna::SearchSystem::SearchSystem;
using Orvenna::SearchSystem::SearchSystemUI;
namespace Names = Orvenna::SearchSystem::Names;

// Sets both the number of slots built and the range of indices passed to SetNameFromAutocomplete,
// 0 to 4.
constexpr int kSuggestionLabels = 5;

// The object must already carry its SearchSystem, since the reference is taken now and not when
// the signal arrives. A listener that runs after the component has gone does nothing. The
// operation is a member function without arguments, so the signal's text is dropped.
void Bind(engine::GameObject& object, const char* name, void (SearchSystem::*operation)()) {
    engine::Ref<SearchSystem> search(object.GetComponent<SearchSystem>());
    object.AddComponent<ui::SignalListener>(
        Names::SceneCategory, name, [search, operation](ui::SignalListener&, const std::string&) {
            if (search) {
                (search.get()->*operation)();
            }
        });
}

// "NoObjectsFoundPopup": under child 1 the rich and plain message (0, 1) and the button row
// (2), whose button (0) holds its icon, plain and rich labels (0, 1, 2).
engine::GameObject* BuildNoObjectsFoundPopupTemplate() {
    // Code that fills this popup finds its parts by child index, so the creation order below is
    // part of the contract: adding or moving a child shifts the indices.
    engine::GameObject* root = engine::GameObject::CreateTemplate(Names::NoObjectsFoundPopup);
    root->AddComponent<ui::RectTransform>();
    // The path reads child 1 (Content), then its child 2 (Buttons), then that row's child 0 (Ok),
    // so pressing Ok closes the popup.
    root->AddComponent<ui::Popup>()->closeButtons = {"1/2/0"};
    MakeUi("Background", root->transform())->AddComponent<ui::Image>();
    engine::Transform* content = MakeUi("Content", root->transform())->transform();
    MakeUi("MessageRich", content)->AddComponent<ui::RichText>();
    MakeUi("Message", content)->AddComponent<ui::Text>();
    engine::Transform* row = MakeUi("Buttons", content)->transform();
    ui::Button* ok = MakeButton("Ok", row);
    MakeUi("Icon", ok->transform())->AddComponent<ui::Image>();
    MakeUi("Label", ok->transform())->AddComponent<ui::Text>();
    MakeUi("LabelRich", ok->transform())->AddComponent<ui::RichText>();
    return root;
}

// The name input, its five suggestion slots (a button each, the label inside) and the travel
// button that a chosen suggestion brings up in place of the search button.
void BuildNameInput(SearchSystem& search, engine::Transform* parent) {
    auto* input = MakeUi("NameInputField", parent)->AddComponent<ui::InputField>();
    input->textComponent = MakeUi("Text", input->transform())->AddComponent<ui::Text>();
    // Runs at a change of the text, so the suggestions follow the typing without a separate
    // request.
    input->onValueChanged.AddListener(
        WhileAlive(&search, [](SearchSystem& live) { live.AutocompleteCheck(); }));
    search.NameInputField = input;
    search.PreSearch = MakeButton("PreSearch", parent);
    // PreSearch starts visible and GoThere hidden; picking a suggestion swaps the two.
    search.PreSearch->onClick.AddListener(
        WhileAlive(&search, [](SearchSystem& live) { live.Search(0); }));
    ui::Button* goThere = MakeButton("GoThere", parent);
    goThere->onClick.AddListener(
        WhileAlive(&search, [](SearchSystem& live) { live.GoThereAction(); }));
    search.GoThere = Hidden(goThere->gameObject());
    // Labels are appended in slot order, so position i in AutocompleteText belongs to the button
    // that reports i. Keep both in step when changing this loop.
    for (int i = 0; i < kSuggestionLabels; ++i) {
        ui::Button* slot = MakeButton("Autocomplete" + std::to_string(i), parent);
        search.AutocompleteText.emplace_back(
            MakeUi("AutocompleteText", slot->transform())->AddComponent<ui::Text>());
        // The index is captured by value, as the loop variable is gone by the time of the click.
        // The name is set first, and then the travel button takes the place of the search button.
        slot->onClick.AddListener(WhileAlive(&search, [i](SearchSystem& live) {
            live.SetNameFromAutocomplete(i);
            live.GoThere->SetActive(true);
            live.PreSearch->gameObject()->SetActive(false);
        }));
        // Hiding the button hides the label inside it too, so the scene starts with no suggestion
        // slots on screen.
        Hidden(slot->gameObject());
    }
}

// The filter button, the back buttons and the kind buttons that open the filter panels.
void BuildScreenButtons(SearchSystem& search, engine::Transform* parent) {
    // Fills the controller's button and tooltip fields. The star and moon buttons and the two list
    // buttons are wired here but not stored, as the controller has no field set for them.
    search.FilterButton = MakeButton("FilterButton", parent);
    search.FilterTooltip = Hidden(MakeUi("FilterTooltip", parent));
    search.StarTooltip = Hidden(MakeUi("StarTooltip", parent));
    search.BackAreaButton = MakeButton("BackAreaButton", parent);
    search.BackButton = MakeButton("BackButton", parent);
    search.NSButton = MakeButton("NSButton", parent);
    search.MagnetarButton = MakeButton("MagnetarButton", parent);
    search.BlackHoleButton = MakeButton("BlackHoleButton", parent);
    search.PlanetButton = MakeButton("PlanetButton", parent);
    search.DiskButtton = MakeButton("DiskButtton", parent);
    // Each kind button opens its filter panel.
    const std::pair<ui::Button*, const char*> kinds[] = {
        {MakeButton("StarButton", parent), StarFilters},
        {search.PlanetButton.get(), PlanetFilters},
        {MakeButton("MoonButton", parent), MoonFilters},
        {search.DiskButtton.get(), DiskFilters},
        {search.NSButton.get(), NeutronStarFilters},
        {search.MagnetarButton.get(), NeutronStarFilters},
        {search.BlackHoleButton.get(), BlackHoleFilters},
    };
    // Both NSButton and MagnetarButton open the neutron star panel, so seven buttons lead to six
    // views. The init-capture copies the pointer out of the structured binding, which cannot be
    // captured by plain name in C++17; the view names are constants that outlive the listeners.
    for (const auto& [button, view] : kinds) {
        button->onClick.AddListener([view = view] { ui::Views::Show(view); });
    }
    // The lists screen's black-hole and magnetar lists, named by the kind they hold.
    for (const char* kind : {"BH", "Magnetar"}) {
        // Capturing the bare pointer is enough because the kinds are string literals, which last
        // as long as the program. GenerateList is static, so this listener needs no guard on the
        // controller.
        MakeButton(std::string(kind) + "ListButton", parent)->onClick.AddListener([kind] {
            SearchSystem::GenerateList(kind);
        });
    }
}

// The search button's start/stop switch; any answer of the search puts it back.
void BuildSearchSwitch(engine::Transform* parent) {
    // Unlike the other buttons, the switch has a component of its own, SearchSystemUI, which holds
    // the sprites and icons it toggles between.
    ui::Button* toggle = MakeButton("SearchSwitch", parent);
    auto* ui = toggle->gameObject()->AddComponent<SearchSystemUI>();
    ui->RedSprite = engine::MakeSprite("RedButton");
    ui->CyanSprite = engine::MakeSprite("CyanButton");
    // MakeButton has already put an Image on the object, so this finds the button's own background
    // and no second one is added.
    ui->SearchBGImage = toggle->gameObject()->GetComponent<ui::Image>();
    // The starting look is the cyan background with the search icon shown and the cancel icon
    // hidden.
    ui->SearchBGImage->sprite = ui->CyanSprite;
    ui->SearchButton = MakeUi("SearchIcon", toggle->transform());
    ui->CancelSearchButton = Hidden(MakeUi("CancelIcon", toggle->transform()));
    toggle->onClick.AddListener(
        WhileAlive(ui, [](SearchSystemUI& live) { live.ToggleStartStopSearching(); }));
    // Four signals end a search as far as the switch is concerned: results, refreshed results,
    // nothing found, and a reset. A new signal that ends a search must be added here, or the
    // switch keeps its searching look.
    for (const char* answer :
         {Names::Results, Names::RefreshResults, Names::NoObj, Names::ResetSearch}) {
        ui::Signals::Bind(ui, Names::UI, answer,
                          WhileAlive(ui, [](SearchSystemUI& live) { live.ResetToBeginning(); }));
    }
}

}  // namespace

// Order matters here: the component must exist before the helpers fill it and before Bind looks it
// up, and BuildNameInput must run before BuildFilterPanels, which is handed the PreSearch button.
SearchSystem* BuildSearchController(engine::Scene& scene) {
    engine::GameObject* canvas = MakeCanvas("SearchCanvas", scene);
    // The popups get this canvas as their container, and both templates are registered under the
    // names by which they are later asked for.
    ui::Popups::SetContainer(canvas->transform());
    ui::Popups::Register(Names::NoObjectsFoundPopup, BuildNoObjectsFoundPopupTemplate());
    ui::Popups::Register(Names::Generic1ButtonPopup, BuildGeneric1ButtonPopupTemplate());
    engine::GameObject* root = MakeUi("SearchSystem", canvas->transform());
    auto* search = root->AddComponent<SearchSystem>();
    engine::Transform* parent = root->transform();
    search->LoadingCircle = MakeSpinner("LoadingCircle", parent);
    BuildNameInput(*search, parent);
    BuildScreenButtons(*search, parent);
    BuildSearchSwitch(parent);
    // Binding comes after the parts are built, so a signal cannot reach a controller whose fields
    // are still unset.
    Bind(*root, Names::Search, &SearchSystem::TriggerSearch);
    Bind(*root, Names::StopSearch, &SearchSystem::StopSearch);
    // The filter panels and the results view hang from the canvas and not from the SearchSystem
    // object, so switching that object off would not hide them.
    BuildFilterPanels(canvas->transform(), search->PreSearch.get());
    BuildSearchResultsView(canvas->transform());
    return search;
}

// The scene owns what was built, so the returned controller can be ignored.
void BuildSearchScene(engine::Scene& scene) {
    BuildSearchController(scene);
}

}  // namespace scenes
