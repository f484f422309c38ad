#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace lists {

// What scene data sets on a list or grid: the row template, where rows go, and the sizes
// that place them. Rows are laid out from the content's top, left to right in a grid.
struct ListParams {
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<ui::RectTransform> content;
    // Optional: when set, dragging it scrolls the list and its viewport gives the height.
    engine::Ref<ui::ScrollRect> scrollRect;
    // Size of one row or cell; a zero component takes the template's size.
    engine::Vector2 itemSize{0, 0};
    engine::Vector2 spacing{0, 0};
    // Height of the visible area; 0 takes the scroll area's viewport or the content's parent.
    float viewportHeight = 0;
    // Items per row: 1 for a list, more for a grid.
    int columns = 1;
};

}  // namespace lists
