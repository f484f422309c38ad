// The statistics page as its template builds it: the carousel per edition, the chart forms of
// each statistic, pies, bars, items and the count-up label.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "panels/InfoPanelPagesFixture.h"
#include "panels/RunningNumber.h"
#include "platform/charts/BarChart.h"
#include "platform/charts/PieChart.h"
#include "platform/engine/Find.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"

namespace {

using Orvenna::InfoPanelStatistics;
using Stat = InfoPanelStatistics::Statistic;

// Keeps the rows in the order given. The tests rely on that order when they compare whole lists of
// slices or item names.
std::vector<DBStats> Rows(const std::vector<std::pair<std::string, int>>& rows) {
    std::vector<DBStats> stats;
    for (const auto& [type, count] : rows) {
        stats.emplace_back(type, count);
    }
    return stats;
}

// Holds just the name and value of a chart slice. The material is left out so that whole lists can
// be compared with the defaulted ==; colours are checked apart from it.
struct Slice {
    std::string name;
    double value;
    bool operator==(const Slice&) const = default;
};

// Lets gtest print a mismatch as name=value instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Slice& slice) {
    return out << slice.name << "=" << slice.value;
}

// Gives an empty list for a null object and for one without a PieChart, so an empty result alone
// doesn't tell a missing chart from a chart with no slices.
std::vector<Slice> Slices(const engine::GameObject* pie) {
    std::vector<Slice> slices;
    const auto* chart = pie != nullptr ? pie->GetComponent<charts::PieChart>() : nullptr;
    if (chart != nullptr) {
        for (const charts::PieSlice& slice : chart->Slices()) {
            slices.push_back({slice.name, slice.value});
        }
    }
    return slices;
}

// The hue runs from 0 to 1, with red at 0 and green at a third. Comparing hues alone leaves
// saturation and brightness out of the colour walk tests.
float Hue(engine::Color color) {
    float h = 0;
    float s = 0;
    float v = 0;
    engine::Color::RGBToHSV(color, h, s, v);
    return h;
}

// The names the items of a container show, in order.
std::vector<std::string> ItemNames(const engine::GameObject* container) {
    std::vector<std::string> names;
    const engine::Transform* at = container->transform();
    for (int k = 0; k < at->childCount(); ++k) {
        const engine::Transform* item = at->GetChild(k);
        // The name label is taken as the item's last child, so a child added after it in the
        // template would break this lookup. The result isn't checked for null: each item must end
        // in a RichText.
        names.push_back(item->GetChild(item->childCount() - 1)
                            ->gameObject()
                            ->GetComponent<ui::RichText>()
                            ->displayedText());
    }
    return names;
}

class InfoPanelStatisticsTest : public InfoPanelPagesFixture {
protected:
    // The edition has to be set before the scene loads and the page opens. Tests also fill the
    // CommonGlobals rows they need before calling this. The page member keeps the reference; the
    // returned pointer is for the null check.
    InfoPanelStatistics* OpenStatistics(int edition) {
        CommonGlobals::scene = edition;
        LoadScene();
        page = Open<InfoPanelStatistics>(InfoPanelStatistics::ViewName);
        return page.get();
    }

    // Shows the statistic at index in carousel order with the next button, as a user would.
    void GoTo(int index) {
        // Transform::Find takes a path from the page down, here the button bar and then the button
        // in it.
        engine::Transform* next = page->transform()->Find(std::string(scenes::StatisticsButtonBar) +
                                                          "/" + scenes::StatisticsNextButton);
        // A fatal assertion in a helper returns from the helper alone. The calling test carries
        // on, already marked as failed.
        ASSERT_NE(next, nullptr);
        // The presses count from the statistic now shown, so index equals the carousel position
        // only on a freshly opened page. From position 4 of 11, GoTo(11) goes once round and lands
        // on 4 again.
        for (int k = 0; k < index; ++k) {
            next->gameObject()->GetComponent<ui::Button>()->Press();
        }
        Seconds(0.25);
    }

    // Steps one frame after the press, so that the next check sees the new form.
    void Change() {
        page->ChangeChartsButton->GetComponent<ui::Button>()->Press();
        engine::Loop::Step();
    }

    std::string Title() const { return page->ChartRichTitle->displayedText(); }

    engine::Ref<InfoPanelStatistics> page;
};

TEST_F(InfoPanelStatisticsTest, SystemTypesSplitIntoTwoPiesAndADial) {
    CommonGlobals::SystemTypes =
        Rows({{"Single", 10}, {"Binary", 20}, {"Triple", 30}, {"Quadruple", 40}});
    ASSERT_NE(OpenStatistics(1), nullptr);
    Seconds(0.25);
    EXPECT_EQ(Title(), CS(37));
    // The first pie folds the last two rows into one slice, 30 + 40 = 70, and the second pie
    // splits that slice up again. The dial total below is the sum of all four rows, 100.
    EXPECT_EQ(Slices(page->PieChart1.get()),
              (std::vector<Slice>{{"Single", 10}, {"Binary", 20}, {CS(40), 70}}));
    EXPECT_EQ(Slices(page->PieChart2.get()),
              (std::vector<Slice>{{"Triple", 30}, {"Quadruple", 40}}));
    EXPECT_EQ(page->RotatingChartTotalValue->text, "100");
    EXPECT_EQ(page->RotatingChartTotalTitle->text, CS(44));
    // The dial texts follow row order, so index 3 is the fourth row.
    EXPECT_EQ(page->RotatingCategoryTexts[3]->text, "Quadruple");
    EXPECT_EQ(page->RotatingValueTexts[3]->text, "40");
    // Forms cycle dial, icon grid, the pie pair, list and back to the dial.
    const std::vector<engine::GameObject*> order = {
        page->RotatingChart.get(), page->IconChart.get(), page->PieChart1.get(),
        page->ListChart.get(), page->RotatingChart.get()};
    EXPECT_TRUE(IsShown(page->ChangeChartsButton));
    // The list names four different forms and repeats the first, so the fifth pass proves the
    // wrap. The second pie has no entry of its own: it must show exactly when the first pie does.
    // The press comes after the checks because the dial is already showing at the start.
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_TRUE(IsShown(order[k])) << "form " << k;
        EXPECT_EQ(IsShown(page->PieChart2), order[k] == page->PieChart1.get()) << "form " << k;
        Change();
    }
}

// Items show the class name while pie slices keep the code from the row. Row D gets its name from
// the class whose CODE is DA, and UKN has no class here and shows CS(5) instead.
TEST_F(InfoPanelStatisticsTest, SpectralPiesItemsAndColours) {
    SpectralClass dwarf;
    dwarf.CODE = "DA";
    dwarf.NAME = "White dwarf";
    SpectralClass yellow;
    yellow.CODE = "G";
    yellow.NAME = "Yellow star";
    CommonGlobals::spectralClasses = {dwarf, yellow};
    CommonGlobals::SpTypes = Rows({{"G", 5}, {"D", 3}, {"UKN", 2}});
    ASSERT_NE(OpenStatistics(1), nullptr);
    GoTo(1);
    EXPECT_EQ(Title(), CS(38));
    EXPECT_EQ(ItemNames(page->IconChart.get()),
              (std::vector<std::string>{"Yellow star", "White dwarf", CS(5)}));
    // The rest slice is 3 + 2 = 5, the same size as G, so its name is what tells the two apart.
    EXPECT_EQ(Slices(page->PieChart1.get()), (std::vector<Slice>{{"G", 5}, {CS(41), 5}}));
    EXPECT_EQ(Slices(page->PieChart2.get()), (std::vector<Slice>{{"D", 3}, {CS(5), 2}}));
    // The rest slice comes last in the first pie. Its gradient runs from a half-saturated red, (1,
    // 0.5, 0.5), to full red.
    const auto rest = page->PieChart1->GetComponent<charts::PieChart>()->Slices().back().material;
    EXPECT_EQ(rest->GetColor(InfoPanelStatistics::ColorFrom), engine::Color::HSVToRGB(0, 0.5f, 1));
    EXPECT_EQ(rest->GetColor(InfoPanelStatistics::ColorTo), engine::Color(1, 0, 0, 1));
    // A class's own slice and icon take the class colour.
    const engine::Color g = InfoPanelStatistics::GetColor("G");
    EXPECT_EQ(Slices(page->PieChart1.get()).front().name, "G");
    EXPECT_EQ(
        page->PieChart1->GetComponent<charts::PieChart>()->Slices().front().material->GetColor(
            InfoPanelStatistics::ColorFrom),
        g);
    // In an item the icon is child 1 and the name label is the last child.
    const engine::Transform* firstItem = page->IconChart->transform()->GetChild(0);
    EXPECT_EQ(firstItem->GetChild(1)->gameObject()->GetComponent<ui::Image>()->color, g);

    // Onto the pie: both show, and a second later the second no longer follows a finger.
    Change();
    EXPECT_TRUE(IsShown(page->PieChart1));
    EXPECT_TRUE(IsShown(page->PieChart2));
    auto* second = page->PieChart2->GetComponent<charts::PieChart>();
    // Checked straight after the change as well, so the test shows that the flag goes off after a
    // delay and not at once.
    EXPECT_TRUE(second->hoverPointer);
    Seconds(1.25);
    EXPECT_FALSE(second->hoverPointer);
}

TEST_F(InfoPanelStatisticsTest, ColourTable) {
    const struct {
        const char* code;
        engine::Color color;
    } cases[] = {{"O", {0, 0, 1, 1}},  {"LBV", {0, 0, 1, 1}},
                 {"OB", {0, 1, 1, 1}}, {"A", {1, 1, 1, 1}},
                 {"M", {1, 0, 0, 1}},  {"C", {1, 0, 0, 1}},
                 {"T", {1, 0, 1, 1}},  {"UKN", {0, 1, 0, 1}},
                 {"Q", {0, 1, 0, 1}},  {"MS", InfoPanelStatistics::GetColor("SC")}};
    // Q stands for a code missing from the table and gets the same green as UKN. MS is compared
    // with SC's result and not with a literal, which pins the two to one colour whatever it is.
    for (const auto& entry : cases) {
        EXPECT_EQ(InfoPanelStatistics::GetColor(entry.code), entry.color) << entry.code;
    }
    // A code is compared whole.
    EXPECT_EQ(InfoPanelStatistics::GetColor("OBA"), engine::Color(0, 1, 0, 1));
    // No code at all takes the same fallback as an unknown one.
    EXPECT_EQ(InfoPanelStatistics::GetColor(std::nullopt), engine::Color(0, 1, 0, 1));
}

TEST_F(InfoPanelStatisticsTest, HueWalkRestartsPastGreen) {
    // The walk goes down by 0.08 and wraps below 0: 0.01 - 0.08 = -0.07 becomes 0.93. After 0.77
    // the next hue would be 0.69, but the walk starts over at 0.25.
    const float expected[] = {0.25f, 0.17f, 0.09f, 0.01f, 0.93f, 0.85f, 0.77f, 0.25f, 0.17f};
    // The position lives in the walk object, so one walk has to colour the whole series. The
    // materials are new on each pass and carry nothing over.
    InfoPanelStatistics::HueWalk walk;
    for (float hue : expected) {
        engine::Material material;
        walk.Colour(material);
        EXPECT_NEAR(Hue(material.GetColor(InfoPanelStatistics::ColorFrom)), hue, 1e-3);
        // The end colour is one step further on and wraps in the same way, but it doesn't restart:
        // 0.77 ends at 0.69, although the next start is 0.25.
        const float to = hue - 0.08f < 0 ? hue - 0.08f + 1 : hue - 0.08f;
        EXPECT_NEAR(Hue(material.GetColor(InfoPanelStatistics::ColorTo)), to, 1e-3) << hue;
    }
}

TEST_F(InfoPanelStatisticsTest, PieSlicesFollowTheHueWalk) {
    // Eight rows are the fewest that reach the restart, since the walk has seven different hues.
    // Equal counts keep size out of the picture.
    CommonGlobals::PlanetStatus =
        Rows({{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"e", 1}, {"f", 1}, {"g", 1}, {"h", 1}});
    ASSERT_NE(OpenStatistics(1), nullptr);
    GoTo(5);
    // Stops here if the carousel order has changed, before another statistic's slices are checked.
    ASSERT_EQ(Title(), HS(109));
    const std::vector<charts::PieSlice> slices =
        page->PieChart1->GetComponent<charts::PieChart>()->Slices();
    // Has to be fatal: the loop below indexes expected with k and would run past its eight entries
    // if there were more slices.
    ASSERT_EQ(slices.size(), 8u);
    const float expected[] = {0.25f, 0.17f, 0.09f, 0.01f, 0.93f, 0.85f, 0.77f, 0.25f};
    for (std::size_t k = 0; k < slices.size(); ++k) {
        EXPECT_NEAR(Hue(slices[k].material->GetColor(InfoPanelStatistics::ColorFrom)), expected[k],
                    1e-3)
            << "slice " << k;
    }
}

TEST_F(InfoPanelStatisticsTest, RowsWithoutObjectsGetOnlyAPieSlice) {
    // The row with count 0 sits in the middle, so the test also shows that leaving it out of the
    // list doesn't disturb the order of its neighbours.
    CommonGlobals::PlanetStatus = Rows({{"Confirmed", 3}, {"Retracted", 0}, {"Candidate", 1}});
    ASSERT_NE(OpenStatistics(1), nullptr);
    GoTo(5);
    EXPECT_EQ(Slices(page->PieChart1.get()),
              (std::vector<Slice>{{"Confirmed", 3}, {"Retracted", 0}, {"Candidate", 1}}));
    EXPECT_EQ(ItemNames(page->ListChart.get()),
              (std::vector<std::string>{"Confirmed", "Candidate"}));
    // Planet status has a pie and a list only.
    EXPECT_EQ(page->DifferentCharts.size(), 2u);
    // A form the statistic doesn't use gets no items at all, rather than hidden ones.
    EXPECT_EQ(page->IconChart->transform()->childCount(), 0);
}

TEST_F(InfoPanelStatisticsTest, BarChartFollowsTheDataOnEveryVisit) {
    // Heights are shares of the largest count: 5 / 10 = 0.5 and 10 / 10 = 1. The year with count 0
    // gets no bar.
    CommonGlobals::PlanetsYearly = Rows({{"2019", 5}, {"2020", 10}, {"2021", 0}});
    ASSERT_NE(OpenStatistics(1), nullptr);
    GoTo(4);
    EXPECT_EQ(Title(), HS(15));
    // One form: no change button, the spacer shows with the bars.
    EXPECT_EQ(page->DifferentCharts.size(), 1u);
    EXPECT_FALSE(IsShown(page->ChangeChartsButton));
    auto* chart = page->BarChart->GetComponent<charts::BarChart>();
    std::vector<std::pair<std::string, double>> heights;
    for (const charts::Bar& bar : chart->Bars()) {
        heights.emplace_back(bar.category, bar.height);
    }
    EXPECT_EQ(heights, (std::vector<std::pair<std::string, double>>{{"2019", 0.5}, {"2020", 1.0}}));

    // The next visit reads the new counts: a year gone reads 0, a larger year sets the top.
    CommonGlobals::PlanetsYearly = Rows({{"2020", 4000}, {"2022", 1000}});
    // Edition 1 has 11 statistics, so 11 presses leave the bars and come back to them. The visit
    // is what reads the new rows.
    GoTo(11);
    ASSERT_EQ(Title(), HS(15));
    // The year that left the data keeps its category with the value 0, so 2019 is still bar 0 and
    // 2020 is still bar 1 in the last check.
    EXPECT_EQ(chart->GetValue("2019", InfoPanelStatistics::BarGroup), 0);
    EXPECT_EQ(chart->GetValue("2020", InfoPanelStatistics::BarGroup), 4000);
    EXPECT_EQ(chart->GetValue("2022", InfoPanelStatistics::BarGroup), 1000);
    EXPECT_EQ(chart->Bars()[1].height, 1.0);
}

TEST_F(InfoPanelStatisticsTest, CarouselWrapsPerEdition) {
    const struct {
        int edition;
        std::size_t count;
        std::string first;
        std::string last;
    } cases[] = {{0, 7, CS(37), GS(16)}, {1, 11, CS(37), HS(13)}, {2, 13, CS(37), GS(16)}};
    for (const auto& entry : cases) {
        SCOPED_TRACE("edition " + std::to_string(entry.edition));
        // Each case needs a fresh start because the edition is read when the scene and page are
        // set up.
        Restart();
        ASSERT_NE(OpenStatistics(entry.edition), nullptr);
        EXPECT_EQ(page->functions.size(), entry.count);
        // Stepping back from index 0 must land on the last entry, for example 6 of the 7 in
        // edition 0, and one step forward must return to 0. A full round of presses then tests the
        // same wrap through the button.
        page->ShowChart(-1);
        EXPECT_EQ(Title(), entry.last);
        EXPECT_EQ(page->statIndex, static_cast<int>(entry.count) - 1);
        page->ShowChart(1);
        EXPECT_EQ(Title(), entry.first);
        GoTo(static_cast<int>(entry.count));
        EXPECT_EQ(Title(), entry.first);
        EXPECT_EQ(page->statIndex, 0);
    }
}

// Tells two empty states apart: a statistic whose rows haven't arrived still has its forms, while
// an edition without statistics has none.
TEST_F(InfoPanelStatisticsTest, EmptyStatisticsAndNoStatisticsShowNothing) {
    // No reply yet: empty forms and a dial total of 0.
    ASSERT_NE(OpenStatistics(1), nullptr);
    Seconds(0.25);
    EXPECT_EQ(page->RotatingChartTotalValue->text, "0");
    EXPECT_TRUE(Slices(page->PieChart1.get()).empty());
    EXPECT_EQ(page->IconChart->transform()->childCount(), 0);

    // An edition without statistics has no forms: the page stays empty and nothing breaks.
    Restart();
    ASSERT_NE(OpenStatistics(7), nullptr);
    Seconds(0.25);
    EXPECT_TRUE(page->functions.empty());
    EXPECT_TRUE(page->DifferentCharts.empty());
    EXPECT_FALSE(IsShown(page->ChangeChartsButton));
    for (const auto& form :
         {page->IconChart, page->ListChart, page->BarChart, page->RotatingChart}) {
        EXPECT_FALSE(IsShown(form));
    }
    // With both lists empty there is no entry to wrap to, so these calls must do nothing and leave
    // the index at 0.
    page->ChangeChartType();
    page->ShowChart(1);
    EXPECT_EQ(page->statIndex, 0);
}

TEST_F(InfoPanelStatisticsTest, ItemsCountUpAndTooltipsShowDuringTheTutorial) {
    // Set before the page opens, like the rows, because the tooltips are checked right after
    // opening.
    CommonGlobals::duringTutorial = true;
    CommonGlobals::StellarObjects = Rows({{"Star", 1200}, {"Pulsar", 3}});
    ASSERT_NE(OpenStatistics(0), nullptr);
    EXPECT_TRUE(IsShown(page->TutorialTooltips.front()));
    GoTo(2);
    ASSERT_EQ(Title(), CS(39));
    const engine::Transform* star = page->IconChart->transform()->GetChild(0);
    auto* count = star->gameObject()->GetComponent<RunningNumber>();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->targetNum, 1200);
    // The item counts its own labels, not the template's.
    EXPECT_EQ(count->progressRich->gameObject()->transform()->parent(), star);
    // The two rows get their icons in different ways: Star shows the first of the
    // SystemTypeImages, and Pulsar a sprite named pulsar.
    EXPECT_EQ(star->GetChild(1)->gameObject()->GetComponent<ui::Image>()->spriteName(),
              CommonGlobals::Instance()->SystemTypeImages[0]->name);
    const engine::Transform* pulsar = page->IconChart->transform()->GetChild(1);
    EXPECT_EQ(pulsar->GetChild(1)->gameObject()->GetComponent<ui::Image>()->spriteName(), "pulsar");
    // Long enough for the count to finish. The label then holds the target exactly.
    Seconds(3.5);
    EXPECT_EQ(count->progressRich->displayedText(), "1200");
}

// The count-up label alone, on a fixed step of 1/8 s.
TEST_F(InfoPanelStatisticsTest, RunningNumberCountsToItsTarget) {
    // The fields are set while the scene is being built, so they are in place before the
    // component's first frame.
    engine::SceneManager::RegisterScene("Count", [](engine::Scene& scene) {
        engine::GameObject* object = engine::GameObject::Create("Count", &scene);
        auto* label = object->AddComponent<ui::Text>();
        auto* number = object->AddComponent<RunningNumber>();
        number->progress = label;
        number->targetNum = 1200;
        number->timeCost = 3;
    });
    engine::SceneManager::LoadSceneNow("Count");
    auto* number = engine::FindFirstObjectByType<RunningNumber>();
    ASSERT_NE(number, nullptr);
    // Loading the scene runs no count step, so the label is still empty here.
    EXPECT_EQ(number->number, 0);
    EXPECT_EQ(number->progress->text, "");
    // 1200 in 3 s is 400 a second, or 50 a step: 0.5 s shows 200 and 2 s shows 800. The row at 5 s
    // shows that the number stays put after the end.
    const struct {
        double at;
        const char* shown;
    } steps[] = {{0.5, "200"}, {1.0, "400"}, {2.0, "800"}, {3.0, "1200"}, {5.0, "1200"}};
    double now = 0;
    for (const auto& step : steps) {
        // A step of 1/8 s is exact in binary, so now meets each time without rounding error and
        // the loop takes no extra step. The bound inside catches an overshoot between the listed
        // times.
        while (now < step.at) {
            engine::Loop::Step();
            now += kStep;
            EXPECT_LE(std::stoi(number->progress->text), 1200) << now;
        }
        EXPECT_EQ(number->progress->text, step.shown) << step.at;
    }
    EXPECT_TRUE(number->stop);
}

}  // namespace
