/*
 * Checks the arithmetic of the UI layout: rectangle sizes from anchors, mapping between screen and
 * canvas, the vertical and grid groups, the fitter and the rich label. Most tests build a small
 * tree of rectangles, set the fields of a layout component, force a rebuild and compare positions
 * worked out by hand. Fields are set before the rebuild, because that call is what turns them into
 * positions and sizes. Child positions in the groups are centres measured from the top left
 * corner, so y is negative going down.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/engine/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

using engine::Vector2;
using LayoutTest = UiTest;

// Compares with a tolerance of a few float steps, since the sizes come from float arithmetic. The
// label tells which check failed.
void ExpectVector(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
}

TEST_F(LayoutTest, RectSizeFollowsAnchorsAndSizeDelta) {
    ui::RectTransform* parent = MakeRect("Parent", nullptr, {400, 200});
    struct Case {
        Vector2 anchorMin, anchorMax, sizeDelta, expectedSize;
    };
    // The size is the parent's size times the anchor spread, plus sizeDelta. In the last row that
    // is 400 * 0.5 + 10 = 210 by 200 * 0.5 + 10 = 110. With equal anchors the parent drops out and
    // sizeDelta is the size.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {80, 30}, {80, 30}},   // fixed size
        {{0, 0}, {1, 1}, {0, 0}, {400, 200}},               // stretched
        {{0, 0}, {1, 1}, {-20, -10}, {380, 190}},           // stretched with margins
        {{0, 1}, {1, 1}, {-170, 55.68f}, {230, 55.68f}},    // a row title
        {{0.25f, 0}, {0.75f, 0.5f}, {10, 10}, {210, 110}},  // partial spread
    };
    for (const Case& c : cases) {
        ui::RectTransform* child = MakeRect("Child", parent);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->sizeDelta = c.sizeDelta;
        ExpectVector(child->rect().size(), c.expectedSize, "size");
    }
}

TEST_F(LayoutTest, OffsetsMoveTheCornersAndKeepTheOtherOne) {
    ui::RectTransform* parent = MakeRect("Parent", nullptr, {400, 200});
    ui::RectTransform* child = MakeRect("Child", parent);
    child->SetAnchors({0, 0}, {1, 1});
    child->sizeDelta = {0, 0};
    child->SetOffsetMin({10, 20});
    // Setting one corner must leave the other where it is, which the check of offsetMin below
    // proves.
    child->SetOffsetMax({-30, -40});
    ExpectVector(child->offsetMin(), {10, 20}, "offsetMin");
    ExpectVector(child->offsetMax(), {-30, -40}, "offsetMax");
    // The offsets take 10 + 30 from the width of 400 and 20 + 40 from the height of 200.
    ExpectVector(child->rect().size(), {360, 140}, "size");
    // The position is the middle of the two offsets: (10 - 30) / 2 and (20 - 40) / 2.
    ExpectVector(child->anchoredPosition, {-10, -10}, "anchoredPosition");
}

TEST_F(LayoutTest, ScreenPointMapsIntoARectOnAScaledCanvas) {
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
    auto* root = MakeRect("Canvas");
    root->gameObject()->AddComponent<ui::Canvas>();
    auto* scaler = root->gameObject()->AddComponent<ui::CanvasScaler>();
    scaler->referenceResolution = {540, 960};
    // A match of 1 lets the height decide the scale: 1920 / 960 = 2. The canvas is then 1080 / 2 =
    // 540 units wide.
    scaler->matchWidthOrHeight = 1;
    ui::RectTransform* box = MakeRect("Box", root, {200, 100});
    box->anchoredPosition = {100, 0};

    ExpectVector(root->rect().size(), {540, 960}, "canvas");
    Vector2 local;
    // The box's centre sits at canvas (100, 0), screen (540 + 200, 960).
    ASSERT_TRUE(
        ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {740, 960}, local));
    ExpectVector(local, {0, 0}, "centre");
    ASSERT_TRUE(
        ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {540, 860}, local));
    // From the box's centre at (740, 960) the point is 200 and 100 pixels away, which the scale of
    // 2 halves to (-100, -50), the lower left corner.
    ExpectVector(local, {-100, -50}, "corner");
    // This point is 320 units left of the centre and 430 below it, far beyond the half size of 100
    // by 50.
    EXPECT_FALSE(ui::RectTransformUtility::RectangleContainsScreenPoint(box, {100, 100}));

    // And back: a point of the box on the screen.
    Vector2 screen;
    ASSERT_TRUE(ui::RectTransformUtility::LocalPointToScreenPoint(box, {-100, -50}, screen));
    ExpectVector(screen, {540, 860}, "corner on the screen");
    ui::RectTransform* loose = MakeRect("Loose", nullptr, {10, 10});
    EXPECT_FALSE(ui::RectTransformUtility::LocalPointToScreenPoint(loose, {0, 0}, screen))
        << "a rectangle on no canvas has no screen point";
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenFromTheTop) {
    ui::RectTransform* column = MakeRect("Column", nullptr, {300, 400});
    auto* group = column->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    // The order is left, right, top, bottom, which leaves 300 - 10 - 10 = 280 for the children's
    // width.
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = ui::TextAnchor::UpperCenter;
    ui::RectTransform* a = MakeRect("A", column, {100, 50});
    ui::RectTransform* b = MakeRect("B", column, {200, 30});
    ui::RectTransform* hidden = MakeRect("Hidden", column, {100, 1000});
    // An inactive child takes no room. If it counted, C would sit 1005 lower: its height of 1000
    // and one more spacing.
    hidden->gameObject()->SetActive(false);
    ui::RectTransform* c = MakeRect("C", column, {100, 40});

    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(column);

    // Anchored at the top left; x centres each child in the 280 wide inner area.
    ExpectVector(a->anchoredPosition, {10 + 90 + 50, -20 - 25}, "A");
    // B's top lies at 20 + 50 + 5 = 75, and its centre half its height of 30 below that.
    ExpectVector(b->anchoredPosition, {10 + 40 + 100, -75 - 15}, "B");
    ExpectVector(c->anchoredPosition, {10 + 90 + 50, -110 - 20}, "C");
    // The preferred height follows from the padding, the three visible children and two gaps, not
    // from the column's own 400.
    EXPECT_FLOAT_EQ(ui::LayoutUtility::GetPreferredHeight(column), 20 + 50 + 5 + 30 + 5 + 40);
    // Laying out again changes nothing.
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    ExpectVector(c->anchoredPosition, {150, -130}, "C again");
}

TEST_F(LayoutTest, GridPlacesCellsRowByRowWithAFixedColumnCount) {
    ui::RectTransform* area = MakeRect("Grid", nullptr, {400, 400});
    auto* grid = area->gameObject()->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->padding = {5, 0, 7, 0};
    std::vector<ui::RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        // The cells start at 1 by 1, so the size checked later can only have come from the grid.
        cells.push_back(MakeRect("Cell", area, {1, 1}));
    }

    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(area);

    // Columns are 100 + 10 apart, starting at 5 + 50 = 55, and rows are 50 + 20 apart, starting at
    // 7 + 25 = 32. The fourth cell opens the second row.
    const Vector2 expected[] = {{55, -32}, {165, -32}, {275, -32}, {55, -102}, {165, -102}};
    for (size_t i = 0; i < cells.size(); ++i) {
        ExpectVector(cells[i]->anchoredPosition, expected[i], "cell");
        ExpectVector(cells[i]->sizeDelta, {100, 50}, "cell size");
    }
    EXPECT_FLOAT_EQ(ui::LayoutUtility::GetPreferredHeight(area), 7 + 50 + 20 + 50);
}

TEST_F(LayoutTest, FitterSizesALabelToItsWrappedText) {
    ui::RectTransform* label = MakeRect("Label", nullptr, {100, 10});
    auto* text = label->gameObject()->AddComponent<ui::Text>();
    text->fontSize = 20;  // 10 units a character, 24 a line
    // Sixteen characters need 160 units. The width of 100 holds ten, so the text breaks after
    // "Alpha", and "Centauri b" fills its line exactly.
    text->text = "Alpha Centauri b";
    auto* fitter = label->gameObject()->AddComponent<ui::ContentSizeFitter>();
    fitter->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;

    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(label);
    EXPECT_FLOAT_EQ(label->rect().height, 48);  // "Alpha" / "Centauri b"

    // The width has to be settled before the height. At 160 wide the text fits on one line, so the
    // height falls from 48 to 24.
    fitter->horizontalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(label);
    EXPECT_FLOAT_EQ(label->rect().width, 160);
    EXPECT_FLOAT_EQ(label->rect().height, 24);
}

TEST_F(LayoutTest, RichLabelKeepsTheOriginalAndShowsTheFixedText) {
    auto* label = engine::GameObject::Create("Rich")->AddComponent<ui::RichText>();
    label->SetText("Settings");
    EXPECT_FALSE(label->isRightToLeftText());
    EXPECT_EQ(label->displayedText(), "Settings");

    label->SetText("שלום 2024");
    label->preserveNumbers = true;
    // The flag is changed after SetText, so the shown text has to be built again for it to count.
    label->Refresh();
    EXPECT_TRUE(label->isRightToLeftText());
    // The text as set stays readable, while the reordered form is kept apart in displayedText.
    EXPECT_EQ(label->text(), "שלום 2024");
    EXPECT_NE(label->displayedText(), label->text());
    // If the digits were reversed along with the letters, the label would show 4202.
    EXPECT_NE(label->displayedText().find("2024"), std::string::npos);
}

}  // namespace
