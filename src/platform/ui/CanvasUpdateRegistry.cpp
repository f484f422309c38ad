/*
 * Collects UI elements that asked for a rebuild and runs them in one pass at the end of the frame.
 * Registration adds to a layout or a graphic queue and installs the frame hook on first use.
 * PerformUpdate then drains the layout queue before the graphic one, raising a flag around each so
 * that callers can tell which phase is running.
 */
#include "platform/ui/CanvasUpdateRegistry.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Loop.h"

namespace ui {
namespace {

struct Statics {
    std::vector<CanvasUpdateRegistry::Queued> layout;
    std::vector<CanvasUpdateRegistry::Queued> graphic;
    bool rebuildingLayout = false;
    bool rebuildingGraphics = false;
};
Statics statics;
// Hooks outlive resets, so the flag does too.
bool hooked = false;

void EnsureHook() {
    // A second hook would run the update twice in a frame, so it is added only once.
    if (!hooked) {
        engine::Loop::AddHook(engine::Loop::Stage::EndOfFrame,
                              [] { CanvasUpdateRegistry::PerformUpdate(); });
        hooked = true;
    }
}

// Runs one queue through its stages, then its completion call, over a snapshot: an
// element that registers again meanwhile waits for the next update.
template <class Complete>
void RunQueue(std::vector<CanvasUpdateRegistry::Queued>& queue,
              std::initializer_list<CanvasUpdate> stages, Complete complete) {
    std::vector<CanvasUpdateRegistry::Queued> taken;
    taken.swap(queue);
    for (CanvasUpdate stage : stages) {
        for (auto& queued : taken) {
            // Tested again at every stage, because an earlier Rebuild may have destroyed this
            // element's component; the raw element pointer must not be used after that.
            if (queued.owner) {
                queued.element->Rebuild(stage);
            }
        }
    }
    for (auto& queued : taken) {
        if (queued.owner) {
            complete(*queued.element);
        }
    }
}

}  // namespace

bool CanvasUpdateRegistry::Enqueue(std::vector<Queued>& queue, ICanvasElement* element) {
    // The interface alone cannot tell whether the object still lives, so the component behind it
    // is found for the Ref to track. A null element also ends up here as null and is refused.
    auto* owner = dynamic_cast<engine::Component*>(element);
    if (owner == nullptr) {
        return false;
    }
    EnsureHook();
    bool queued = std::any_of(queue.begin(), queue.end(),
                              [&](const Queued& entry) { return entry.element == element; });
    if (!queued) {
        queue.push_back({engine::Ref<engine::Component>(owner), element});
    }
    // Also true when the element was already waiting, so the result means "is queued", not "was
    // added".
    return true;
}

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
    return Enqueue(statics.layout, element);
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
    return Enqueue(statics.graphic, element);
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
    auto same = [&](const Queued& entry) { return entry.element == element; };
    // Removes only waiting entries. An element already taken into a running update's snapshot
    // still gets its remaining calls while its component lives.
    std::erase_if(statics.layout, same);
    std::erase_if(statics.graphic, same);
}

void CanvasUpdateRegistry::PerformUpdate() {
    // A flag that drops again even when an element throws.
    struct Raised {
        bool& flag;
        explicit Raised(bool& raised) : flag(raised) { flag = true; }
        ~Raised() { flag = false; }
    };
    {
        // The inner scope lowers the layout flag before the graphic phase begins, so the two flags
        // are not raised together.
        Raised layout(statics.rebuildingLayout);
        RunQueue(statics.layout,
                 {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout},
                 [](ICanvasElement& element) { element.LayoutComplete(); });
    }
    Raised graphics(statics.rebuildingGraphics);
    // This queue is taken only after layout has finished, so a graphic rebuild requested during
    // layout runs in this same update.
    RunQueue(statics.graphic, {CanvasUpdate::PreRender, CanvasUpdate::LatePreRender},
             [](ICanvasElement& element) { element.GraphicUpdateComplete(); });
}

bool CanvasUpdateRegistry::IsRebuildingLayout() {
    return statics.rebuildingLayout;
}

bool CanvasUpdateRegistry::IsRebuildingGraphics() {
    return statics.rebuildingGraphics;
}

void CanvasUpdateRegistry::ResetStatics() {
    // Drops both queues and lowers both flags; the hook stays installed and finds empty queues
    // until something registers again.
    statics = Statics{};
}

}  // namespace ui
