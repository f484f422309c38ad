#pragma once

#include "platform/engine/Component.h"

// The arrow of a drop-down in the search filters: it points down while the list is closed and
// flips over when the list opens.
class SearchFilterDropDown : public engine::Component {
public:
    // 1 while closed (the arrow turned half over about x), 0 while open.
    int i = 1;

    void FlipImage();
    void ResetImage();

private:
    void ShowState();
};
