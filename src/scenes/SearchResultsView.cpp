/*
 * Builds the results panel of the search scene and wires it to a SearchResult component, which
 * does the actual work. The panel's parts are created here and stored in the component's fields,
 * while clicks and signals call back into its methods. BuildSearchResultsView adds the component
 * first, since the paging and button helpers fill its fields, and binds the signals last, once the
 * parts are in place. Listeners that call the component go through WhileAlive, so one that
 * outlives it does nothing.
 */
#include "scenes/SearchResultsView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SearchSceneParts.h"
#include "scenes/UiObject.h"
#include "search/SearchNames.h"
#include "search/SearchResult.h"

namespace scenes {
namespace {

using searchparts::MakeButton;
using searchparts::WhileAlive;

using Orvenna::SearchSystem::SearchResult;
namespace Names = Orvenna::SearchSystem::Names;

// A result row: two decoration rectangles, the plain name label, its rich copy and the badge
// row, on a toggle.
engine::GameObject* BuildResultRowTemplate() {
    // Created as a template and not under the panel; SearchResult gets it through
    // ResultsToggleTemplate. The children keep this creation order: Background, Checkmark, Label,
    // RichLabel, ExtraInfo.
    engine::GameObject* row = engine::GameObject::CreateTemplate("ResultsToggle");
    row->AddComponent<ui::RectTransform>()->sizeDelta = {900, 100};
    row->AddComponent<ui::Toggle>();
    MakeUi("Background", row->transform())->AddComponent<ui::Image>();
    MakeUi("Checkmark", row->transform())->AddComponent<ui::Image>();
    MakeUi("Label", row->transform())->AddComponent<ui::Text>();
    MakeUi("RichLabel", row->transform())->AddComponent<ui::RichText>();
    MakeUi("ExtraInfo", row->transform())->AddComponent<ui::HorizontalLayoutGroup>();
    return row;
}

// Allowing switch-off lets the user clear the choice, so a group may have no toggle on and its
// readers must expect that.
ui::ToggleGroup* MakeToggleGroup(const std::string& name, engine::Transform* parent) {
    auto* group = MakeUi(name, parent)->AddComponent<ui::ToggleGroup>();
    group->allowSwitchOff = true;
    return group;
}

// The buttons hand over to Previous and Next without checking the page themselves, so any limit at
// the first or last page has to come from SearchResult. The count has a plain and a rich label
// under one parent.
void BuildPaging(SearchResult& results, engine::Transform* view) {
    results.PreviousButton = MakeButton("PreviousButton", view);
    results.PreviousButton->onClick.AddListener(
        WhileAlive(&results, [](SearchResult& live) { live.Previous(); }));
    results.NextButton = MakeButton("NextButton", view);
    results.NextButton->onClick.AddListener(
        WhileAlive(&results, [](SearchResult& live) { live.Next(); }));
    engine::Transform* count = MakeUi("Count", view)->transform();
    results.CountText = MakeUi("CountText", count)->AddComponent<ui::Text>();
    results.CountRichText = MakeUi("CountRichText", count)->AddComponent<ui::RichText>();
}

void BuildButtons(SearchResult& results, engine::Transform* view) {
    ui::Button* go = MakeButton("GoThereButton", view);
    // One click runs both calls in this order: the tutorial step first, then the travel itself.
    go->onClick.AddListener(WhileAlive(&results, [](SearchResult& live) {
        live.TutorialGoToAlphaCentauri();
        live.GoThereAction();
    }));
    // CloseButton starts hidden while ResultsBackButton starts shown. Both are stored as objects
    // and not as buttons, which is why the loop below fetches the Button component again.
    results.CloseButton = MakeButton("CloseButton", view)->gameObject();
    results.CloseButton->SetActive(false);
    results.ResultsBackButton = MakeButton("ResultsBackButton", view)->gameObject();
    // Both buttons do the same thing, hiding the view by its name. The listener captures nothing,
    // so it does not depend on the SearchResult component.
    for (const engine::Ref<engine::GameObject>* back :
         {&results.CloseButton, &results.ResultsBackButton}) {
        (*back)->GetComponent<ui::Button>()->onClick.AddListener(
            [] { ui::Views::Hide(ResultsView); });
    }
    // Both tooltips start hidden and are reached later through these fields.
    results.ChooseFirstTooltip = MakeUi("ChooseFirstTooltip", view);
    results.ClickSearchTooltip = MakeUi("ClickSearchTooltip", view);
    for (const engine::Ref<engine::GameObject>* tooltip :
         {&results.ChooseFirstTooltip, &results.ClickSearchTooltip}) {
        (*tooltip)->SetActive(false);
    }
}

}  // namespace

// The returned component belongs to the new panel object under canvas; the caller gets a pointer
// for access and does not delete it.
SearchResult* BuildSearchResultsView(engine::Transform* canvas) {
    engine::GameObject* view = MakeUi("ResultsPanel", canvas);
    auto* results = view->AddComponent<SearchResult>();
    auto* uiView = view->AddComponent<ui::View>();
    uiView->viewName = ResultsView;
    // The panel stays hidden until the Results signal bound below shows it.
    uiView->showAtStart = false;
    results->uiView = uiView;
    const std::vector<std::string> english = LoadStringTable("HalcyraStrings");
    // The heading's format is picked from the string table by index. The bounds check covers a
    // table that is too short or empty, in which case the format becomes an empty string.
    results->EnglishCountFormat = SearchResult::CountHeadingEntry < english.size()
                                      ? english[SearchResult::CountHeadingEntry]
                                      : "";
    results->ResultsToggleTemplate = BuildResultRowTemplate();
    results->ResultsContent = MakeUi("ResultsContent", view->transform())->transform();
    // Results and sub-results have a group each, so choosing a toggle in one leaves the choice in
    // the other alone.
    results->ResultsToggleGroup = MakeToggleGroup("ResultsToggleGroup", view->transform());
    results->SubResultsToggleGroup = MakeToggleGroup("SubResultsToggleGroup", view->transform());
    results->LoadingCircle = MakeSpinner("LoadingCircle", view->transform());
    BuildPaging(*results, view->transform());
    BuildButtons(*results, view->transform());
    ui::Views::BindShow(uiView, Names::UI, Names::Results, ResultsView);
    // A view shown again rebuilds from the save file, as its first start does.
    ui::Signals::Bind(uiView, Names::UI, Names::Results,
                      WhileAlive(results, [](SearchResult& live) { live.OnShown(); }));
    // Refreshing resets the results without showing the view, unlike the Results signal, which
    // does both.
    ui::Signals::Bind(uiView, Names::UI, Names::RefreshResults,
                      WhileAlive(results, [](SearchResult& live) { live.ResetResults(); }));
    return results;
}

}  // namespace scenes
