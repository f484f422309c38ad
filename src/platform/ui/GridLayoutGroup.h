#pragma once

#include "platform/maths/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace ui {

// Children in cells of one size, row by row from the upper left, with a fixed number of
// columns or rows, or as many columns as fit.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    engine::Vector2 cellSize{100, 100};
    engine::Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // Columns and rows the current children fill.
    int columnCount() const;
    int rowCount() const;

private:
    int CellsThatFit(int axis) const;
};

}  // namespace ui
