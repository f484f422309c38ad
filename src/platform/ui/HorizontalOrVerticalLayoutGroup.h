#pragma once

#include "platform/ui/LayoutGroup.h"

namespace ui {

class RectTransform;

// Children in one row or column: spacing between them, sized by their preferred sizes
// when the group controls their size, stretched into free space by their flexible sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                       float& min, float& preferred, float& flexible) const;
};

}  // namespace ui
