/*
 * Builds the six filter panels of the search screen. Each one starts as an inactive view that
 * receives its panel component, then its controls, and the controls the panel works with are
 * stored in its fields. A press or a slider move travels from the widget through a WhileAlive
 * listener into a method of the panel. Panels that fill lists at run time get a content holder and
 * a row template, and the templates are shared between panels. A section's clear button has to be
 * stored before its choice toggles are made, because the toggles copy the reference to it.
 */
#include "scenes/SearchFilterPanels.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/lists/ListParams.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"
#include "scenes/SearchSceneParts.h"
#include "scenes/UiObject.h"
#include "scenes/WidgetParts.h"
#include "search/ConstellationsGridAdapter.h"
#include "search/SearchNames.h"
#include "search/SearchSystem.h"
#include "search/SearchSystemUIBlackHoles.h"
#include "search/SearchSystemUIDisks.h"
#include "search/SearchSystemUIMoons.h"
#include "search/SearchSystemUINeutronStars.h"
#include "search/SearchSystemUIPlanets.h"
#include "search/SearchSystemUIStars.h"
#include "search/SelectStarType.h"

namespace scenes {
namespace {

using searchparts::MakeButton;
using searchparts::MakeToggle;
using searchparts::WhileAlive;

using namespace Orvenna::SearchSystem;

// The choices of the panels' fixed controls, as the screen offers them.
const std::vector<std::string> kBlackHoleTypes = {"Stellar black hole",
                                                  "Supermassive black hole",
                                                  "Quasar",
                                                  "Blazar",
                                                  "Seyfert galactic core",
                                                  "BL Lac",
                                                  "Radio galaxy core",
                                                  "LINER - type active galactic nucleus"};
// A choice string in these lists does two jobs: it ends the toggle's object name and it is the
// value handed to the panel. "SBH" gives a toggle named "Pair SBH" that calls AddPairType("SBH"),
// so respelling an entry also changes the filter value.
const std::vector<std::string> kBlackHoleCompanions = {"Star", "SBH"};
const std::vector<std::string> kNeutronStarCompanions = {"Star", "Planet", "BD"};
const std::vector<std::string> kSubstellarObjects = {"Planet", "BD"};
const std::vector<std::string> kZoneClasses = {"Cold", "Warm", "Hot", "Ultra hot"};
const std::vector<std::string> kStatuses = {"Confirmed", "Candidate"};
const std::vector<std::string> kRoguePlanets = {"", "Terrestrial", "Giant planet"};
const std::vector<std::string> kStarTypes = {"Star", "VariableStar", "EnvelopedStar"};
const std::vector<std::string> kPairTypes = {"Detached", "Semi-detached disk",
                                             "Semi-detached disk Xray", "Contact"};
// The upper end of the planet and disk count sliders, which start at 0 and move in whole steps.
constexpr float kMostCounted = 10;

// The list row serves all panels except the black-hole one, the spectral row serves stars and
// planets, and the square row serves the star panel's catalogues.
struct PanelTemplates {
    engine::GameObject* list;
    engine::GameObject* square;
    engine::GameObject* spectral;
};

// A clear button, hidden until its section holds a choice; a press clears the section.
template <class T, class Action>
engine::GameObject* MakeClear(const std::string& name, engine::Transform* parent, T* panel,
                              Action clear) {
    ui::Button* button = MakeButton(name, parent);
    // This is the button's first listener. MakeChoiceToggles can add a second one to the same
    // onClick, so one press may both run the panel's own clearing and switch the section's toggles
    // off.
    button->onClick.AddListener(WhileAlive(panel, clear));
    button->gameObject()->SetActive(false);
    return button->gameObject();
}

// Fixed toggles, one per choice: on shows the section's clear button and calls the panel with
// the choice, off calls it again; the clear button turns them all off.
template <class T, class On, class Off>
void MakeChoiceToggles(const std::string& section, engine::Transform* parent,
                       const std::vector<std::string>& choices, T* panel, On on, Off off,
                       const engine::Ref<engine::GameObject>& clear) {
    // Collected so that the clear button can reach the whole section later. The refs are asked
    // again at press time, because a toggle may be gone by then.
    std::vector<engine::Ref<ui::Toggle>> toggles;
    for (const std::string& choice : choices) {
        ui::Toggle* toggle = MakeToggle(section + " " + choice, parent);
        // The choice and the clear reference are captured by copy, although both arrive as
        // references. The listener therefore does not depend on the vector it was built from, and
        // it keeps the button that the panel's field held at build time; assigning that field
        // later does not change it.
        toggle->onToggleOn.AddListener(WhileAlive(panel, [on, choice, clear](T& live) {
            if (engine::GameObject* button = clear.get()) {
                // Shown before the panel is called, so the panel's method has the last word on
                // whether the button stays visible.
                button->SetActive(true);
            }
            // std::invoke accepts a member function such as &T::AddStatus as well as a lambda
            // taking the panel and the choice. Sections whose removal method needs no choice use
            // such a lambda to drop it.
            std::invoke(on, live, choice);
        }));
        toggle->onToggleOff.AddListener(
            WhileAlive(panel, [off, choice](T& live) { std::invoke(off, live, choice); }));
        toggles.emplace_back(toggle);
    }
    // An empty reference skips this step, and the toggles would then have no clear button to turn
    // them off. Callers therefore assign MakeClear's result to the panel before they call this
    // function.
    if (engine::GameObject* button = clear.get()) {
        button->GetComponent<ui::Button>()->onClick.AddListener([toggles] {
            for (const engine::Ref<ui::Toggle>& toggle : toggles) {
                if (ui::Toggle* live = toggle.get()) {
                    // SetIsOn notifies, unlike SetIsOnWithoutNotify, so a toggle that was on runs
                    // its off listener and takes its own choice out of the panel.
                    live->SetIsOn(false);
                }
            }
        });
    }
}

// Row templates of the panels: list rows (icon, label, unused, rich copy), square catalogue
// rows (icon, label, rich copy), spectral-type rows (swatch, code, mark) that start on.
engine::GameObject* ListRowTemplate() {
    engine::GameObject* row = engine::GameObject::CreateTemplate("HorizontalItem");
    row->AddComponent<ui::RectTransform>()->sizeDelta = {600, 80};
    row->AddComponent<ui::Toggle>();
    MakeUi("Icon", row->transform())->AddComponent<ui::Image>();
    MakeUi("Label", row->transform())->AddComponent<ui::Text>();
    // This empty child puts the rich label at child index 3; in the square row, which has no such
    // child, it sits at index 2. Code that finds row parts by position depends on that order.
    MakeUi("Unused", row->transform());
    MakeUi("RichLabel", row->transform())->AddComponent<ui::RichText>();
    return row;
}

engine::GameObject* SquareRowTemplate() {
    engine::GameObject* row = engine::GameObject::CreateTemplate("SquareItem");
    row->AddComponent<ui::RectTransform>()->sizeDelta = {120, 120};
    row->AddComponent<ui::Toggle>();
    MakeUi("Icon", row->transform())->AddComponent<ui::Image>();
    MakeUi("Label", row->transform())->AddComponent<ui::Text>();
    MakeUi("RichLabel", row->transform())->AddComponent<ui::RichText>();
    return row;
}

engine::GameObject* SpectralRowTemplate() {
    engine::GameObject* row = engine::GameObject::CreateTemplate("StarTypeItem");
    row->AddComponent<ui::RectTransform>()->sizeDelta = {120, 120};
    // The starting state is written without notifying, because being on is how the row begins and
    // not a choice someone made.
    row->AddComponent<ui::Toggle>()->SetIsOnWithoutNotify(true);
    row->AddComponent<SelectStarType>();
    MakeUi("Swatch", row->transform())->AddComponent<ui::Image>();
    MakeUi("Code", row->transform())->AddComponent<ui::Text>();
    // The mark starts hidden although the toggle starts on, so the two states have to be handled
    // separately.
    MakeUi("Mark", row->transform())->SetActive(false);
    return row;
}

// A filter panel's view, built inactive so that the panel starts when it is first shown.
engine::GameObject* MakePanelView(const char* view, engine::Transform* canvas) {
    engine::GameObject* object = MakeUi(std::string(view) + "Panel", canvas);
    // Must stay ahead of the components added below and by the callers. On an active object the
    // panel could start while its templates, holders and buttons are still unset.
    object->SetActive(false);
    // The view is known by the bare name, while the object carries "Panel" after it.
    object->AddComponent<ui::View>()->viewName = view;
    return object;
}

// Makes an empty holder. No rows are added at build time; the panel receives it together with a
// row template.
engine::Transform* Content(const std::string& name, engine::Transform* parent) {
    return MakeUi(name, parent)->transform();
}

// The spectral-type clear button shows while a code is filtered.
void BindSpectralClear(engine::Component* owner, engine::GameObject* clear) {
    // The spectral clear button is not stored in a panel field, so these signals are the way to
    // show or hide it. The reference is checked on arrival, and a signal that comes after the
    // button is gone does nothing.
    const engine::Ref<engine::GameObject> button(clear);
    for (const auto& [name, shown] :
         {std::pair{Names::ShowSpectralTypeClear, true}, {Names::HideSpectralTypeClear, false}}) {
        // The signal's name alone decides, and its text is ignored. The star and planet panels
        // bind the same two names, so a sender cannot address just one of them by name.
        ui::Signals::Bind(owner, Names::UI, name, [button, shown = shown](const std::string&) {
            if (engine::GameObject* live = button.get()) {
                live->SetActive(shown);
            }
        });
    }
}

ui::Slider* MakeSlider(const std::string& name, engine::Transform* parent, float most, bool whole) {
    auto* slider = MakeUi(name, parent)->AddComponent<ui::Slider>();
    // The range is set before callers attach their listeners, so this set-up does not reach a
    // panel as a change of value.
    slider->SetMinValue(0);
    slider->SetMaxValue(most);
    slider->SetWholeNumbers(whole);
    return slider;
}

void BuildBlackHoles(engine::Transform* canvas) {
    engine::GameObject* view = MakePanelView(BlackHoleFilters, canvas);
    auto* panel = view->AddComponent<SearchSystemUIBlackHoles>();
    engine::Transform* at = view->transform();
    // The action can be empty because the toggles made below hook into the same button: a press
    // turns them off, and those that were on call RemoveType themselves.
    panel->MassTypeClearFilters = MakeClear("MassTypeClearFilters", at, panel, [](auto&) {});
    // A press removes the pair type, and a pair toggle that then goes off calls RemovePairType
    // again. That method therefore has to accept a call when no pair type is left.
    panel->PairTypeClearFilters =
        MakeClear("PairTypeClearFilters", at, panel, [](auto& live) { live.RemovePairType(); });
    panel->BlackHoleSystemTypeClearFilters =
        MakeClear("BlackHoleSystemTypeClearFilters", at, panel, [](auto&) {});
    MakeChoiceToggles("Type", at, kBlackHoleTypes, panel, &SearchSystemUIBlackHoles::AddType,
                      &SearchSystemUIBlackHoles::RemoveType, panel->MassTypeClearFilters);
    // Types are removed by name, but the pair type is removed without one: whichever pair toggle
    // goes off, the panel drops its pair type as a whole.
    MakeChoiceToggles(
        "Pair", at, kBlackHoleCompanions, panel, &SearchSystemUIBlackHoles::AddPairType,
        [](SearchSystemUIBlackHoles& live, const std::string&) { live.RemovePairType(); },
        panel->PairTypeClearFilters);
    // These three get no listeners at this point; the panel receives them through its fields.
    panel->SystemType = MakeToggle("SystemType", at);
    panel->SingleObject = MakeToggle("SingleObject", at);
    panel->BinarySystem = MakeToggle("BinarySystem", at);
}

void BuildNeutronStars(engine::Transform* canvas, engine::GameObject* rowTemplate) {
    engine::GameObject* view = MakePanelView(NeutronStarFilters, canvas);
    auto* panel = view->AddComponent<SearchSystemUINeutronStars>();
    engine::Transform* at = view->transform();
    panel->HorizontalItemTemplate = rowTemplate;
    panel->NeutronStarTypeContent = Content("NeutronStarTypeContent", at);
    panel->NSTypeIcons = {engine::MakeSprite("PSR"), engine::MakeSprite("NeutronStar"),
                          engine::MakeSprite("Magnetar")};
    // The rows of this section are filled in from the template and are not fixed toggles that the
    // button could switch off, so the action has to clear the types through the panel.
    panel->NeutronStarTypeClearFilters = MakeClear(
        "NeutronStarTypeClearFilters", at, panel, [](auto& live) { live.ClearNeutronStarTypes(); });
    panel->SubstellarObjectClearFilters =
        MakeClear("SubstellarObjectClearFilters", at, panel,
                  [](auto& live) { live.RemoveSubstellarObject(); });
    panel->PairTypeClearFilters =
        MakeClear("PairTypeClearFilters", at, panel, [](auto& live) { live.RemovePairType(); });
    panel->NeutronStarSystemTypeClearFilters =
        MakeClear("NeutronStarSystemTypeClearFilters", at, panel, [](auto&) {});
    MakeChoiceToggles(
        "Pair", at, kNeutronStarCompanions, panel, &SearchSystemUINeutronStars::AddPairType,
        [](SearchSystemUINeutronStars& live, const std::string&) { live.RemovePairType(); },
        panel->PairTypeClearFilters);
    // Companions and substellar objects are separate sections with their own clear buttons,
    // although "Planet" and "BD" appear in both lists. Clearing one leaves the other's toggles as
    // they are.
    MakeChoiceToggles(
        "Substellar", at, kSubstellarObjects, panel,
        &SearchSystemUINeutronStars::AddSubstellarObject,
        [](SearchSystemUINeutronStars& live, const std::string&) { live.RemoveSubstellarObject(); },
        panel->SubstellarObjectClearFilters);
    panel->SystemType = MakeToggle("SystemType", at);
    panel->SingleStar = MakeToggle("SingleStar", at);
    panel->BinarySystem = MakeToggle("BinarySystem", at);
}

// The planet and moon panels share these two sections, and T is matched by member names alone. It
// needs the TemperatureClearFilters and StatusClearFilters fields, and AddZoneClass,
// RemoveZoneClass, AddStatus and RemoveStatus, each callable with the choice string.
template <class T>
void BuildZonesAndStatus(T* panel, engine::Transform* at) {
    panel->TemperatureClearFilters = MakeClear("TemperatureClearFilters", at, panel, [](auto&) {});
    panel->StatusClearFilters = MakeClear("StatusClearFilters", at, panel, [](auto&) {});
    MakeChoiceToggles("Zone", at, kZoneClasses, panel, &T::AddZoneClass, &T::RemoveZoneClass,
                      panel->TemperatureClearFilters);
    MakeChoiceToggles("Status", at, kStatuses, panel, &T::AddStatus, &T::RemoveStatus,
                      panel->StatusClearFilters);
}

void BuildPlanetTypeButtons(SearchSystemUIPlanets* panel, engine::Transform* at) {
    panel->planetTypeToggleGroup = MakeUi("PlanetTypes", at)->AddComponent<ui::ToggleGroup>();
    // Lets a press on the chosen toggle leave the group with none on, which is how the screen
    // expresses that no planet type is selected.
    panel->planetTypeToggleGroup->allowSwitchOff = true;
    panel->PlanetTypeClearFilters = MakeClear(
        "PlanetTypeClearFilters", at, panel,
        [](SearchSystemUIPlanets& live) { live.planetTypeToggleGroup->SetAllTogglesOff(); });
    // All planet-type toggles pass through this helper and join one group, so choosing one turns
    // the previous one off. The choose argument is the part that differs between them.
    const auto add = [panel, at](const std::string& name, auto choose) {
        ui::Toggle* toggle = MakeToggle(name, at);
        toggle->SetGroup(panel->planetTypeToggleGroup.get());
        toggle->onToggleOn.AddListener(WhileAlive(panel, [choose](SearchSystemUIPlanets& live) {
            // The choice runs first and the button is shown last, the reverse of
            // MakeChoiceToggles, so the clear button ends up visible whatever the choice did to
            // it.
            choose(live);
            live.PlanetTypeClearFilters->SetActive(true);
        }));
        // This also fires for a toggle that loses its place to another one in the group. It
        // therefore asks the panel to check the clear buttons and does not simply hide this one.
        toggle->onToggleOff.AddListener(
            WhileAlive(panel, [](SearchSystemUIPlanets& live) { live.CheckPlanetClearFilters(); }));
    };
    // The listener keeps a string_view, not a copy, so the text behind PlanetTypeOperations() has
    // to live as long as the toggles. The rogue-planet loop below copies its string.
    for (std::string_view operation : SearchSystemUIPlanets::PlanetTypeOperations()) {
        add(std::string(operation),
            [operation](SearchSystemUIPlanets& live) { live.SetPlanetTypeParameters(operation); });
    }
    for (const std::string& rogue : kRoguePlanets) {
        add("RoguePlanet " + rogue,
            [rogue](SearchSystemUIPlanets& live) { live.SetRoguePlanetParameters(rogue); });
    }
    add("PulsarPlanet", [](SearchSystemUIPlanets& live) { live.SetPulsarPlanetParameters(); });
}

void BuildPlanetSliders(SearchSystemUIPlanets* panel, engine::Transform* at) {
    panel->PlanetCounterText = MakeUi("PlanetCounterText", at)->AddComponent<ui::Text>();
    // The slider is not stored in the panel, which hears of the count through this listener alone.
    // The value arrives as a float even though the slider moves in whole steps.
    MakeSlider("PlanetCounter", at, kMostCounted, true)
        ->onValueChanged.AddListener(WhileAlive(
            panel,
            [](SearchSystemUIPlanets& live, float value) { live.SetNumberOfPlanets(value); }));
    panel->EccentricityMinText = MakeUi("EccentricityMinText", at)->AddComponent<ui::Text>();
    panel->EccentricityMaxText = MakeUi("EccentricityMaxText", at)->AddComponent<ui::Text>();
    panel->EccMinSlider = MakeSlider("EccMinSlider", at, 1, false);
    panel->EccMaxSlider = MakeSlider("EccMaxSlider", at, 1, false);
    // Both sliders run from 0 to 1, and this opens the range fully, with the minimum at 0 and the
    // maximum at 1. It is set without notifying and before the listeners are attached, so building
    // the panel does not count as setting an eccentricity filter.
    panel->EccMaxSlider->SetValueWithoutNotify(1);
    panel->EccMinSlider->onValueChanged.AddListener(
        WhileAlive(panel, [](SearchSystemUIPlanets& live, float value) {
            // The panel takes the new value before the slider is synced, so the sync already works
            // with it. The maximum slider keeps the same order.
            live.SetEccentricityMin(value);
            live.SyncEccentricityMinSlider();
        }));
    panel->EccMaxSlider->onValueChanged.AddListener(
        WhileAlive(panel, [](SearchSystemUIPlanets& live, float value) {
            live.SetEccentricityMax(value);
            live.SyncEccentricityMaxSlider();
        }));
    ui::Toggle* tidalLock = MakeToggle("TidalLock", at);
    tidalLock->onToggleOn.AddListener(
        WhileAlive(panel, [](SearchSystemUIPlanets& live) { live.SetTidalLock("true"); }));
    // Off removes the condition and does not ask for "false": the toggle means either tidally
    // locked or no restriction.
    tidalLock->onToggleOff.AddListener(
        WhileAlive(panel, [](SearchSystemUIPlanets& live) { live.ClearTidalLockFlag(); }));
}

void BuildPlanets(engine::Transform* canvas, const PanelTemplates& templates) {
    engine::GameObject* view = MakePanelView(PlanetFilters, canvas);
    auto* panel = view->AddComponent<SearchSystemUIPlanets>();
    engine::Transform* at = view->transform();
    panel->HorizontalItemTemplate = templates.list;
    panel->StarTypeItemTemplate = templates.spectral;
    panel->SpectralTypeContent = Content("SpectralTypeContent", at);
    panel->SystemTypeContent = Content("SystemTypeContent", at);
    panel->PlanetClassContent = Content("PlanetClassContent", at);
    panel->systemTypes.clearButton =
        MakeClear("SystemTypeClearFilters", at, panel, [](auto& live) { live.ClearSystemTypes(); });
    panel->planetClasses.clearButton = MakeClear("PlanetClassClearFilters", at, panel,
                                                 [](auto& live) { live.ClearPlanetClasses(); });
    BindSpectralClear(panel, MakeClear("SpectralTypeClearFilters", at, panel,
                                       [](auto& live) { live.ClearSpectralTypes(); }));
    BuildZonesAndStatus(panel, at);
    BuildPlanetTypeButtons(panel, at);
    BuildPlanetSliders(panel, at);
    // A planet-type change starts again from these sections.
    for (const engine::Ref<engine::GameObject>* clear :
         {&panel->systemTypes.clearButton, &panel->planetClasses.clearButton,
          &panel->TemperatureClearFilters, &panel->StatusClearFilters}) {
        // The fields must be filled by this point, since each reference is followed without a
        // check; that is why the loop comes after BuildZonesAndStatus. The planet-type clear
        // button stays off the list, because a press on it would switch off the type just chosen.
        panel->buttons.emplace_back((*clear)->GetComponent<ui::Button>());
    }
}

void BuildMoons(engine::Transform* canvas, engine::GameObject* rowTemplate) {
    engine::GameObject* view = MakePanelView(MoonFilters, canvas);
    auto* panel = view->AddComponent<SearchSystemUIMoons>();
    engine::Transform* at = view->transform();
    panel->HorizontalItemTemplate = rowTemplate;
    panel->MoonClassContent = Content("MoonClassContent", at);
    panel->moonClasses.clearButton = MakeClear("MoonClassClearFilters", at, panel,
                                               [](auto& live) { live.ClearMoonMassClasses(); });
    BuildZonesAndStatus(panel, at);
    // Made without MakeClear, so it is not hidden at build time and can be pressed before any
    // choice is made.
    MakeButton("ResetMoonType", at)->onClick.AddListener(WhileAlive(panel, [](auto& live) {
        live.ResetMoonTypeParameters();
    }));
}

void BuildDisks(engine::Transform* canvas, engine::GameObject* rowTemplate) {
    engine::GameObject* view = MakePanelView(DiskFilters, canvas);
    auto* panel = view->AddComponent<SearchSystemUIDisks>();
    engine::Transform* at = view->transform();
    panel->HorizontalItemTemplate = rowTemplate;
    panel->DiskTypeContent = Content("DiskTypeContent", at);
    panel->SystemTypeContent = Content("SystemTypeContent", at);
    panel->DiskTypeIcons = {engine::MakeSprite("Debris"), engine::MakeSprite("Protoplanetary")};
    panel->diskTypes.clearButton =
        MakeClear("DiskTypeClearFilters", at, panel, [](auto& live) { live.ClearDiskTypes(); });
    panel->systemTypes.clearButton =
        MakeClear("SystemTypeClearFilters", at, panel, [](auto& live) { live.ClearSystemTypes(); });
    panel->DiskCounterText = MakeUi("DiskCounterText", at)->AddComponent<ui::Text>();
    // As with the planet counter, the panel keeps the text label but not the slider.
    MakeSlider("DiskCounter", at, kMostCounted, true)
        ->onValueChanged.AddListener(WhileAlive(
            panel, [](SearchSystemUIDisks& live, float value) { live.SetNumberOfDisks(value); }));
}

// The grid's cell: the button on the root, the image and the two labels by name.
engine::GameObject* ConstellationCellTemplate() {
    engine::GameObject* cell = engine::GameObject::CreateTemplate("ConstellationCell");
    cell->AddComponent<ui::RectTransform>()->sizeDelta = {200, 200};
    cell->AddComponent<ui::Image>();
    cell->AddComponent<ui::Button>();
    MakeUi("Image", cell->transform())->AddComponent<ui::Image>();
    MakeUi("Text", cell->transform())->AddComponent<ui::Text>();
    MakeUi("RichText", cell->transform())->AddComponent<ui::RichText>();
    return cell;
}

void BuildConstellationGrid(SearchSystemUIStars* panel, engine::Transform* at) {
    engine::GameObject* area = MakeUi("ConstellationGrid", at);
    // MakeUi already supplies the RectTransform, so it is fetched here, while the row and cell
    // templates above add their own.
    area->GetComponent<ui::RectTransform>()->sizeDelta = {800, 600};
    auto* grid = area->AddComponent<ConstellationsGridAdapter>();
    grid->Parameters.itemPrefab = ConstellationCellTemplate();
    grid->Parameters.content =
        MakeUi("Content", area->transform())->GetComponent<ui::RectTransform>();
    // Four cells of 200 take up the area's width of 800, and the viewport height repeats the
    // area's 600, enough for three rows of 200, both before any spacing. A new cell or area size
    // means changing these numbers with it.
    grid->Parameters.columns = 4;
    grid->Parameters.viewportHeight = 600;
    // The grid holds this button, but a press goes to the star panel, which resets the list's text
    // colour.
    grid->ConstellationClearFilters =
        MakeClear("ConstellationClearFilters", at, panel,
                  [](SearchSystemUIStars& live) { live.ResetConstellationListTextColor(); });
    // Every cell loses its green; a chosen cell then turns green again.
    ui::Signals::Bind(grid, Names::UI, Names::ResetTextColor,
                      WhileAlive(grid, [](ConstellationsGridAdapter& live, const std::string&) {
                          live.ResetTextColor();
                      }));
}

void BuildStarChoices(SearchSystemUIStars* panel, engine::Transform* at) {
    panel->StarTypeClearFilters = MakeClear("StarTypeClearFilters", at, panel, [](auto&) {});
    panel->PairTypeClearFilters =
        MakeClear("PairTypeClearFilters", at, panel, [](auto& live) { live.RemovePairType(); });
    MakeChoiceToggles("StarType", at, kStarTypes, panel, &SearchSystemUIStars::AddStarType,
                      &SearchSystemUIStars::RemoveStarType, panel->StarTypeClearFilters);
    MakeChoiceToggles(
        "Pair", at, kPairTypes, panel, &SearchSystemUIStars::AddPairType,
        [](SearchSystemUIStars& live, const std::string&) { live.RemovePairType(); },
        panel->PairTypeClearFilters);
    ui::Toggle* mainStar = MakeToggle("MainStar", at);
    // Set before the listener is attached and without notifying, so the panel is told of later
    // changes but not of this starting state.
    mainStar->SetIsOnWithoutNotify(true);
    mainStar->onValueChanged.AddListener(WhileAlive(
        panel, [](SearchSystemUIStars& live, bool value) { live.ToggleMainStar(value); }));
    for (engine::Ref<ui::Toggle>* section :
         {&panel->StarTypeSection, &panel->StellarPairTypeSection, &panel->SpectralTypeSection,
          &panel->CatalogSection, &panel->ConstellationSection}) {
        *section = MakeToggle("Section", at);
        // The five section toggles share the object name "Section", so they are told apart by
        // their fields. The loop runs over pointers so that the assignment writes into the panel
        // itself.
        widgets::AddDropDownArrow(section->get());
    }
}

void BuildStars(engine::Transform* canvas, const PanelTemplates& templates, ui::Button* search) {
    engine::GameObject* view = MakePanelView(StarFilters, canvas);
    auto* panel = view->AddComponent<SearchSystemUIStars>();
    engine::Transform* at = view->transform();
    panel->HorizontalItemTemplate = templates.list;
    panel->StarTypeItemTemplate = templates.spectral;
    panel->SquareItemTemplate = templates.square;
    panel->SystemTypeContent = Content("SystemTypeContent", at);
    panel->CatalogContent = Content("CatalogContent", at);
    panel->SpectralTypeContent = Content("SpectralTypeContent", at);
    panel->CatalogToggleGroup = MakeUi("Catalogs", at)->AddComponent<ui::ToggleGroup>();
    // Allows no catalogue at all to be chosen, as with the planet types.
    panel->CatalogToggleGroup->allowSwitchOff = true;
    engine::GameObject* designation = MakeUi("Designation", at);
    panel->CatalogDesignation =
        MakeUi("CatalogDesignation", designation->transform())->AddComponent<ui::InputField>();
    // The typed text is not passed on, because CatDesignationChanged takes no argument; the panel
    // has to read it from the field stored just above.
    panel->CatalogDesignation->onValueChanged.AddListener(WhileAlive(
        panel,
        [](SearchSystemUIStars& live, const std::string&) { live.CatDesignationChanged(); }));
    // Switching off the holder hides the input field with it, so showing the field again means
    // activating its parent.
    designation->SetActive(false);
    panel->systemTypes.clearButton = MakeClear("SystemTypeClearFilters", at, panel,
                                               [](auto& live) { live.ClearStarSystemTypes(); });
    panel->CatalogClearFilters =
        MakeClear("CatalogClearFilters", at, panel, [](auto& live) { live.ClearCatalogs(); });
    BindSpectralClear(panel, MakeClear("SpectralTypeClearFilters", at, panel,
                                       [](auto& live) { live.ClearSpectralTypes(); }));
    // The search button comes from the caller and is just referenced, so the panel shares it with
    // the rest of the screen.
    panel->SearchButton = search;
    panel->ChooseSystemTooltip = MakeUi("ChooseSystemTooltip", at);
    panel->ClickSearchTooltip = MakeUi("ClickSearchTooltip", at);
    panel->ChooseSystemTooltip->SetActive(false);
    panel->ClickSearchTooltip->SetActive(false);
    BuildStarChoices(panel, at);
    BuildConstellationGrid(panel, at);
}

}  // namespace

void BuildFilterPanels(engine::Transform* canvas, ui::Button* searchButton) {
    // One set of templates serves all panels, so a change to a row made here shows in each list
    // that uses it. The black-hole panel takes none, since its choices are all fixed toggles.
    const PanelTemplates templates{ListRowTemplate(), SquareRowTemplate(), SpectralRowTemplate()};
    BuildStars(canvas, templates, searchButton);
    BuildPlanets(canvas, templates);
    BuildMoons(canvas, templates.list);
    BuildDisks(canvas, templates.list);
    BuildNeutronStars(canvas, templates.list);
    BuildBlackHoles(canvas);
}

}  // namespace scenes
