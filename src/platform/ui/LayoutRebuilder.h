#pragma once

namespace ui {

class RectTransform;

// Lays out a UI subtree at once instead of at the next layout pass: sizes are gathered
// from the leaves up and applied from the root down, widths before heights (a label's
// height depends on the width it gets). Inactive objects and their subtrees are skipped.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace ui
