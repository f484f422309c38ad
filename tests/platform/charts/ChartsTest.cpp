/*
 * Checks the numbers and pictures that pie and bar charts derive from their values. Tests add
 * slices, or categories and groups, and then read the computed layout, which comes back as a
 * vector by value and must be fetched again after a change. Refused input is expected to throw
 * ChartError and to leave the chart as it was. The pie's growth depends on frames, so that test
 * also advances Loop, while the pictures are checked by a few pixels whose place follows from the
 * layout.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/charts/BarChart.h"
#include "platform/charts/ChartError.h"
#include "platform/charts/PieChart.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "support/platform/EngineTest.h"

namespace {

using charts::BarChart;
using charts::ChartError;
using charts::PieChart;
using engine::Color;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The two colours go in under their own property names, unlike Plain's single main colour; the
// picture test relies on both kinds being drawn.
engine::MaterialPtr Gradient(Color from, Color to) {
    auto material = engine::MakeMaterial("Chart");
    material->SetColor("_ColorFrom", from);
    material->SetColor("_ColorTo", to);
    return material;
}

engine::MaterialPtr Plain(Color color) {
    auto material = engine::MakeMaterial("Chart");
    material->SetMainColor(color);
    return material;
}

class ChartsTest : public EngineTest {
protected:
    PieChart* NewPie() { return engine::GameObject::Create("PieChart")->AddComponent<PieChart>(); }
};

TEST_F(ChartsTest, SlicesShareTheCircleByValue) {
    PieChart* pie = NewPie();
    pie->AddSlice("a", 10, Plain(Color::red()));
    pie->AddSlice("b", 20, Plain(Color::green()));
    pie->AddSlice("c", 70, Plain(Color::blue()));
    std::vector<charts::PieSlice> slices = pie->Slices();
    ASSERT_EQ(slices.size(), 3u);
    // The values add up to 100, so 10 becomes 10 / 100 x 360 = 36 degrees. A slice starts where
    // the one before it ends: 36 + 72 = 108.
    const double angles[] = {36, 72, 252};
    const double starts[] = {0, 36, 108};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(slices[i].angle, angles[i], 1e-9) << slices[i].name;
        EXPECT_NEAR(slices[i].startAngle, starts[i], 1e-9) << slices[i].name;
        EXPECT_NEAR(slices[i].drawnAngle, angles[i], 1e-9) << "no spacing, no animation";
    }
    EXPECT_EQ(slices[2].categoryLabel, "c");
}

TEST_F(ChartsTest, ADuplicateOrBadSliceIsRefusedAndTheChartStaysAsItWas) {
    PieChart* pie = NewPie();
    pie->AddSlice("a", 10, nullptr);
    pie->AddSlice("b", 30, nullptr);
    // The duplicate brings another value and a material, so the checks below would show if it had
    // replaced the first slice in part.
    EXPECT_THROW(pie->AddSlice("a", 60, Plain(Color::red())), ChartError);
    EXPECT_THROW(pie->AddSlice("", 1, nullptr), ChartError);
    EXPECT_THROW(pie->AddSlice("c", -1, nullptr), ChartError);
    EXPECT_THROW(pie->AddSlice("d", kNaN, nullptr), ChartError);
    EXPECT_THROW(pie->SetValue("missing", 5), ChartError);
    EXPECT_THROW(pie->SetValue("a", kNaN), ChartError);
    ASSERT_EQ(pie->sliceCount(), 2);
    std::vector<charts::PieSlice> slices = pie->Slices();
    EXPECT_DOUBLE_EQ(slices[0].value, 10);
    EXPECT_EQ(slices[0].material, nullptr);
    // 10 of 10 + 30 is a quarter of the circle. With the value set to 30 it is half, so the other
    // slice's share changes as well.
    EXPECT_DOUBLE_EQ(slices[0].angle, 90);
    pie->SetValue("a", 30);
    EXPECT_DOUBLE_EQ(pie->Slices()[0].angle, 180);
}

TEST_F(ChartsTest, AnEmptyPieOrOneOfZerosDrawsNothing) {
    PieChart* pie = NewPie();
    EXPECT_TRUE(pie->Slices().empty());
    pie->AddSlice("zero", 0, nullptr);
    pie->AddSlice("also zero", 0, nullptr);
    // The total is 0, so a plain division would give NaN, which is not equal to 0 and would fail
    // here.
    for (const charts::PieSlice& slice : pie->Slices()) {
        EXPECT_EQ(slice.angle, 0);
        EXPECT_EQ(slice.drawnAngle, 0);
    }
}

TEST_F(ChartsTest, ThePieGrowsInOverItsAppearTimeLessItsSpacing) {
    PieChart* pie = NewPie();
    pie->appearTime = 2.0f;
    pie->spacingAngle = 5.0f;
    pie->AddSlice("half", 50, nullptr);
    pie->AddSlice("other half", 50, nullptr);
    EXPECT_EQ(pie->appearProgress(), 0.0f) << "not started";
    engine::Loop::Run(4);  // starts and grows in the first frame: 4 x 0.125 s = 0.5 s
    EXPECT_FLOAT_EQ(pie->appearProgress(), 0.25f);
    // The spacing is taken off after the growth is applied: 45 - 5 = 40 degrees. Scaling the
    // spacing too would give 43.75.
    EXPECT_NEAR(pie->Slices()[0].drawnAngle, 180 * 0.25 - 5, 1e-6);
    // Five more seconds, far beyond the two of appearTime, so progress must stop at 1.
    engine::Loop::Run(40);
    EXPECT_FLOAT_EQ(pie->appearProgress(), 1.0f);
    EXPECT_NEAR(pie->Slices()[1].drawnAngle, 175, 1e-6);
}

TEST_F(ChartsTest, ValueLabelsShowAtMostTheirFractionDigits) {
    PieChart* pie = NewPie();
    pie->valueLabels.fractionDigits = 2;
    pie->AddSlice("a", 12.3456, nullptr);
    pie->AddSlice("b", 7, nullptr);
    // The third digit is rounded, not cut off. A whole number gets no trailing zeros.
    EXPECT_EQ(pie->Slices()[0].valueLabel, "12.35");
    EXPECT_EQ(pie->Slices()[1].valueLabel, "7");
}

TEST_F(ChartsTest, ThePicturePaintsEachSliceInItsMaterial) {
    PieChart* pie = NewPie();
    pie->AddSlice("right", 25, Plain(Color::red()));  // 0 to 90 degrees: upper right
    pie->AddSlice("rest", 75, Gradient(Color::blue(), Color::green()));
    engine::Texture picture = pie->Picture(64);
    // Rows count upwards, so 48, 48 is right of and above the centre at 32, inside the first
    // quarter turn, which runs clockwise from the top.
    EXPECT_EQ(picture.GetPixel(48, 48), Color::red());
    EXPECT_EQ(picture.GetPixel(0, 0), Color::clear()) << "the corner is outside the pie";
    Color nearCentre = picture.GetPixel(31, 31);  // lower left, the gradient's start
    EXPECT_GT(nearCentre.b, 0.9f);
    // About 28 pixels from the centre, towards the end of a radius of at most 32, so the second
    // colour must outweigh the first.
    Color nearEdge = picture.GetPixel(12, 12);
    EXPECT_GT(nearEdge.g, nearEdge.b) << "the gradient runs to its second colour outwards";
}

TEST_F(ChartsTest, BarsKeepTheirCategoriesGroupsAndValues) {
    auto* chart = engine::GameObject::Create("Bars")->AddComponent<BarChart>();
    chart->maxValue = 2379;
    chart->AddGroup("Group 1");
    chart->AddCategory("2019", Plain(Color::red()));
    chart->AddCategory("2020", Plain(Color::green()));
    chart->SetValue("2019", "Group 1", 2379 / 2.0);
    // More than maxValue on purpose: the value is accepted, and only the bar's height is limited.
    chart->SetValue("2020", "Group 1", 5000);

    EXPECT_THROW(chart->AddCategory("2019", nullptr), ChartError);
    EXPECT_THROW(chart->AddGroup("Group 1"), ChartError);
    EXPECT_THROW(chart->SetValue("2021", "Group 1", 1), ChartError);
    EXPECT_THROW(chart->SetValue("2019", "Group 2", 1), ChartError);
    EXPECT_THROW(chart->SetValue("2019", "Group 1", kNaN), ChartError);
    EXPECT_EQ(chart->categoryCount(), 2);

    std::vector<charts::Bar> bars = chart->Bars();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].category, "2019");
    EXPECT_DOUBLE_EQ(bars[0].value, 2379 / 2.0) << "a refused value leaves the bar as it was";
    EXPECT_DOUBLE_EQ(bars[0].height, 0.5);
    EXPECT_DOUBLE_EQ(bars[1].height, 1.0) << "held at the fixed maximum";

    // Zero turns the fixed maximum off and the largest value, 5000, becomes the scale, so the
    // first bar falls from 0.5 to about 0.238.
    chart->maxValue = 0;
    EXPECT_DOUBLE_EQ(chart->Bars()[0].height, 2379 / 2.0 / 5000) << "the largest value is full";

    // Still drawn with the automatic scale. Two categories share 40 columns, so x = 10 and x = 30
    // are the middles of the bars. The first is about 0.238 x 40 = 9.5 pixels high: row 2 lies in
    // it and row 30 above it.
    engine::Texture picture = chart->Picture(40, 40);
    EXPECT_EQ(picture.GetPixel(10, 2), Color::red()) << "the first bar, low down";
    EXPECT_EQ(picture.GetPixel(10, 30), Color::clear()) << "above the first bar";
    EXPECT_EQ(picture.GetPixel(30, 38), Color::green());
}

}  // namespace
