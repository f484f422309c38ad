/*
 * Builds the object tree of the statistics page under the canvas and stores its parts in the
 * page's fields. The page component is made first, then title, buttons, chart forms and item
 * templates are created and assigned to it, and last the view is tied to its show signal and
 * hidden. The order in which children are created matters, because readers of the tree find them
 * by index. Click handlers hold a checked reference to the page instead of a bare pointer.
 */
#include "scenes/InfoPanelStatisticsTemplate.h"

#include <string>

#include "model/AppSignals.h"
#include "panels/RunningNumber.h"
#include "platform/charts/BarChart.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signals.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"
#include "scenes/SceneLabels.h"
#include "scenes/UiObject.h"

namespace scenes {

namespace {

using Orvenna::InfoPanelStatistics;
using S = InfoPanelStatistics;

// Slots of the rotating dial: one per system type.
constexpr int kDialSlots = 8;

// An item: background, icon or tinted label, count, name, their rich copies.
engine::GameObject* ItemTemplate(const char* name, bool icon) {
    // The order of the children is a contract: the page summary takes child 1 as the icon and
    // counts back from the end for the names. A child added or moved here changes what it finds.
    engine::GameObject* item = engine::GameObject::CreateTemplate(name);
    item->AddComponent<ui::RectTransform>();
    engine::Transform* at = item->transform();
    MakeUi("Background", at)->AddComponent<ui::Image>();
    // Both variants put exactly one child at index 1, so the count and name positions are the same
    // for icon and list items.
    if (icon) {
        MakeUi("Icon", at)->AddComponent<ui::Image>();
    } else {
        MakeUi("Marker", at)->AddComponent<ui::Text>()->text = "●";
    }
    auto* count = MakeUi("Count", at)->AddComponent<ui::Text>();
    count->text = "0";
    auto* plainName = MakeUi("Name", at)->AddComponent<ui::Text>();
    // Only the rich name starts active; the plain one is kept for when it has to stand in.
    plainName->gameObject()->SetActive(false);
    auto* richCount = MakeUi("RichCount", at)->AddComponent<ui::RichText>();
    richCount->SetText("0");
    MakeUi("RichName", at)->AddComponent<ui::RichText>();
    // The plain count stands in while the rich one is shown.
    count->gameObject()->SetActive(false);
    // The number sits on the item's root and is given both count labels, so it does not matter
    // which of the two is active.
    auto* number = item->AddComponent<RunningNumber>();
    number->progress = count;
    number->progressRich = richCount;
    return item;
}

engine::GameObject* Button(engine::Transform* parent, const char* name) {
    engine::GameObject* button = MakeUi(name, parent);
    button->AddComponent<ui::Image>();
    button->AddComponent<ui::Button>();
    return button;
}

// The reference is tested at the time of the click, so a button that outlives the page does
// nothing. The action is a plain function pointer, so the lambdas passed in cannot capture; they
// get the page as their argument.
void OnClick(engine::GameObject* button, engine::Ref<S> page, void (*action)(S&)) {
    button->GetComponent<ui::Button>()->onClick.AddListener([page, action] {
        if (page) {
            action(*page);
        }
    });
}

void BuildDial(S& page, engine::Transform* parent) {
    engine::GameObject* dial = MakeUi("RotatingChart", parent);
    page.RotatingChart = dial;
    // Each pass adds one entry to each of the three lists, so the same index means the same slot
    // in all of them. Code that pairs category and value texts by index relies on this.
    for (int slot = 0; slot < kDialSlots; ++slot) {
        engine::Transform* at =
            MakeUi("Slot" + std::to_string(slot), dial->transform())->transform();
        page.RotatingImages.emplace_back(MakeUi("Image", at)->AddComponent<ui::Image>());
        page.RotatingCategoryTexts.emplace_back(MakeUi("Category", at)->AddComponent<ui::Text>());
        page.RotatingValueTexts.emplace_back(MakeUi("Value", at)->AddComponent<ui::Text>());
    }
    // The total is created after the slots, so slots 0 to 7 are also children 0 to 7 of the dial
    // and the total is child 8.
    engine::Transform* total = MakeUi("Total", dial->transform())->transform();
    page.RotatingChartTotalTitle = MakeUi("TotalTitle", total)->AddComponent<ui::Text>();
    page.RotatingChartTotalValue = MakeUi("TotalValue", total)->AddComponent<ui::Text>();
}

}  // namespace

InfoPanelStatistics* BuildInfoPanelStatistics(engine::Transform* canvas,
                                              Orvenna::InfoPanel* panel) {
    engine::GameObject* view = MakeUi(std::string(S::ViewName) + "View", canvas);
    auto* page = view->AddComponent<InfoPanelStatistics>();
    view->AddComponent<ui::View>()->viewName = S::ViewName;
    engine::Transform* title = MakeUi("Title", view->transform())->transform();
    const LabelPair heading = MakeLabelPair(title, "");
    // The rich heading is the one shown at first; the page keeps both.
    heading.plain->gameObject()->SetActive(false);
    page->ChartTitle = heading.plain;
    page->ChartRichTitle = heading.rich;

    engine::Transform* bar = MakeUi(StatisticsButtonBar, view->transform())->transform();
    engine::Ref<S> owner(page);
    engine::GameObject* previous = Button(bar, StatisticsPreviousButton);
    engine::GameObject* next = Button(bar, StatisticsNextButton);
    page->ChangeChartsButton = Button(bar, "ChangeChartsButton");
    // The argument is a step relative to the current chart: -1 goes back, 1 goes forward.
    OnClick(previous, owner, [](S& stats) { stats.ShowChart(-1); });
    OnClick(next, owner, [](S& stats) { stats.ShowChart(1); });
    OnClick(page->ChangeChartsButton.get(), owner, [](S& stats) { stats.ChangeChartType(); });

    engine::Transform* content = MakeUi("StatisticsContent", view->transform())->transform();
    engine::GameObject* section = MakeUi("StatisticsSection", content);
    MakeUi("Header", section->transform());
    page->StatisticsSection = section;
    engine::GameObject* icons = MakeUi("IconChart", content);
    icons->AddComponent<ui::GridLayoutGroup>();
    page->IconChart = icons;
    page->ListChart = MakeUi("ListChart", content);
    BuildDial(*page, content);
    engine::GameObject* bars = MakeUi("BarChart", content);
    bars->AddComponent<charts::BarChart>();
    page->BarChart = bars;
    page->EmptyGO = MakeUi("EmptyGO", content);
    // No chart form is active at the start. Each field in this list is dereferenced, so all five
    // must be assigned before the loop. StatisticsSection is left out and stays active inside the
    // hidden view.
    for (const S::ObjectRef& form :
         {page->IconChart, page->ListChart, page->RotatingChart, page->BarChart, page->EmptyGO}) {
        form->SetActive(false);
    }
    engine::GameObject* tooltip = MakeUi("StatisticsTooltip", view->transform());
    tooltip->SetActive(false);
    page->TutorialTooltips.emplace_back(tooltip);

    // The templates are created without a parent in the view, so they are never read or shown as
    // part of the page.
    page->IconChartTemplate = ItemTemplate("StatisticsItemIcon", true);
    page->ListChartTemplate = ItemTemplate("StatisticsItemList", false);
    page->ChartText = engine::GameObject::CreateTemplate("ChartText");
    page->ChartText->AddComponent<ui::Text>();
    page->PieShade = engine::GameObject::CreateTemplate("PieShade");
    page->PieShade->AddComponent<ui::Image>();

    ui::Views::BindShow(page, appsignals::UI, S::ViewName, S::ViewName);
    // The panel and its button may both be absent; then no listener is added and the signal
    // remains the way in. The button sends the same signal that the page is bound to, so both
    // routes open the page alike.
    if (auto* button = panel && panel->StatisticsButton
                           ? panel->StatisticsButton->GetComponent<ui::Button>()
                           : nullptr) {
        button->onClick.AddListener([] { ui::Signals::Send(appsignals::UI, S::ViewName); });
    }
    // Hidden last, once the tree is complete and the show binding exists.
    view->SetActive(false);
    return page;
}

}  // namespace scenes
