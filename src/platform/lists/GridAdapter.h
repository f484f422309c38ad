#pragma once

#include "platform/lists/ListAdapter.h"

namespace lists {

// A recycling grid: cells of Parameters.itemSize, Parameters.columns to a row, filled
// left to right and top to bottom; whole rows come into view and are recycled together.
template <class TCellViewsHolder>
class GridAdapter : public ListAdapter<TCellViewsHolder> {
public:
    int CellsPerRow() const { return this->Parameters.columns < 1 ? 1 : this->Parameters.columns; }
};

}  // namespace lists
