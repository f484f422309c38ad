/*
 * Runs four passes over a UI subtree: horizontal inputs, horizontal placement, vertical inputs,
 * vertical placement. Calculate finishes the children before their parent, Control handles a
 * parent before its children. Both read the components and the child list afresh at each node, so
 * nothing is cached between passes.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace ui {
namespace {

template <class T>
std::vector<T*> Enabled(RectTransform* rect) {
    // The result is a snapshot of borrowed pointers in component order. T can be an interface,
    // since the cast starts from the component's dynamic type.
    std::vector<T*> found;
    for (const auto& owned : rect->gameObject()->components()) {
        auto* typed = dynamic_cast<T*>(owned.get());
        if (typed && engine::IsAlive(owned.get()) && owned->enabled()) {
            found.push_back(typed);
        }
    }
    return found;
}

bool Usable(RectTransform* rect) {
    return rect != nullptr && rect->gameObject()->activeInHierarchy();
}

std::vector<RectTransform*> ChildRects(RectTransform* rect) {
    std::vector<RectTransform*> children;
    for (engine::Transform* child : rect->transform()->children()) {
        // A child without a RectTransform is dropped together with everything below it, because
        // the passes only descend through this list.
        if (auto* childRect = child->GetComponent<RectTransform>()) {
            children.push_back(childRect);
        }
    }
    return children;
}

void Calculate(RectTransform* rect, const std::function<void(ILayoutElement&)>& step) {
    if (!Usable(rect)) {
        return;
    }
    for (RectTransform* child : ChildRects(rect)) {
        Calculate(child, step);
    }
    for (ILayoutElement* element : Enabled<ILayoutElement>(rect)) {
        step(*element);
    }
}

void Control(RectTransform* rect, const std::function<void(ILayoutController&)>& step) {
    if (!Usable(rect)) {
        return;
    }
    // A rectangle sizes itself before it places its children.
    auto controllers = Enabled<ILayoutController>(rect);
    // Two loops over one snapshot make size fitters run first wherever they stand in the component
    // order.
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<ContentSizeFitter*>(controller)) {
            step(*controller);
        }
    }
    for (ILayoutController* controller : controllers) {
        if (!dynamic_cast<ContentSizeFitter*>(controller)) {
            step(*controller);
        }
    }
    for (RectTransform* child : ChildRects(rect)) {
        Control(child, step);
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!Usable(root)) {
        return;
    }
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    // Vertical inputs wait until widths are set in the whole subtree: RichText::preferredHeight,
    // for one, wraps at its rectangle's current width.
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace ui
