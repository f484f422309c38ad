/*
 * Arranges children in equal cells: the calculate steps report the space the grid needs, the set
 * steps size and place the cells. With a flexible constraint the row count depends on the
 * rectangle's current width, so the width has to be settled before the vertical input is
 * calculated. Each step collects the children again, while columnCount and rowCount work on the
 * list collected last.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace ui {
namespace {

// Division rounded up for counts of zero or more: 7 children in rows of 3 give (7 + 2) / 3 = 3.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
    float step = cellSize[axis] + spacing[axis];
    if (step <= 0) {
        return INT_MAX;
    }
    RectTransform* own = rectTransform();
    float size = own ? own->rect().size()[axis] : 0.0f;
    // A line of n cells has n - 1 gaps, so one spacing is added before dividing, and the 0.001
    // keeps a rounding error from losing a cell that just fits. With cells of 100, spacing 10 and
    // no padding, a width of 320 gives 330.001 / 110, so 3 cells.
    float room = size - PaddingOn(axis) + spacing[axis] + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    int children = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(children, count);
    } else {
        // Prefers a roughly square grid, while the minimum stays at one column: 10 children have a
        // root of about 3.16 and so prefer 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(children))));
    }
    float step = cellSize.x + spacing.x;
    // The step counts a spacing for every column, so the one after the last is taken off. The -1
    // states no opinion on flexible size.
    SetLayoutInputForAxis(PaddingOn(0) + step * static_cast<float>(minColumns) - spacing.x,
                          PaddingOn(0) + step * static_cast<float>(preferredColumns) - spacing.x,
                          -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    CollectChildren();
    int children = static_cast<int>(rectChildren().size());
    int count = std::max(1, constraintCount);
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(children, count);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        minRows = CeilDiv(children, CellsThatFit(0));
    }
    float space = PaddingOn(1) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

int GridLayoutGroup::columnCount() const {
    int children = static_cast<int>(rectChildren().size());
    int count = std::max(1, constraintCount);
    int columns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
    } else if (constraint == Constraint::FixedRowCount) {
        columns = std::max(1, CeilDiv(children, count));
    } else {
        columns = CellsThatFit(0);
    }
    // Columns beyond the number of children are dropped, so that alignment works on the cells in
    // use: 2 children with 5 fixed columns give 2. The lower bound of 1 keeps the divisions by
    // this count valid.
    return std::clamp(columns, 1, std::max(1, children));
}

int GridLayoutGroup::rowCount() const {
    int children = static_cast<int>(rectChildren().size());
    return std::max(1, CeilDiv(children, columnCount()));
}

void GridLayoutGroup::SetLayoutHorizontal() {
    CollectChildren();
    // Cells get their size and upper-left anchors first; the vertical step places them.
    for (RectTransform* child : rectChildren()) {
        child->anchorMin = {0, 1};
        child->anchorMax = {0, 1};
        child->sizeDelta = cellSize;
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    CollectChildren();
    if (rectChildren().empty()) {
        return;
    }
    int columns = columnCount();
    int rows = rowCount();
    engine::Vector2 required{
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x,
        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    engine::Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (size_t i = 0; i < rectChildren().size(); ++i) {
        // Fills row by row: with 3 columns, index 5 lands in column 2 of row 1.
        int column = static_cast<int>(i) % columns;
        int row = static_cast<int>(i) / columns;
        RectTransform* child = rectChildren()[i];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column),
                          cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row),
                          cellSize.y);
    }
}

}  // namespace ui
