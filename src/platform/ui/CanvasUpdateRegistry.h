#pragma once

#include <vector>

#include "platform/engine/Ref.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace ui {

// The stages of a canvas update, in the order they run.
enum class CanvasUpdate { Prelayout, Layout, PostLayout, PreRender, LatePreRender };

// A UI part that takes part in canvas updates: rebuilt at each stage of its queue, then
// told that layout and graphics are complete. Only components can be registered.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate stage) = 0;
    virtual engine::Transform* canvasTransform() const = 0;
    virtual void LayoutComplete() = 0;
    virtual void GraphicUpdateComplete() = 0;
};

// Elements waiting for the next canvas update, which runs once per frame after the
// frame's routines: the layout queue through its three stages, then the graphic queue
// through its two. Each element is queued once however often it asks; an element
// destroyed meanwhile is skipped.
class CanvasUpdateRegistry {
public:
    // False (and nothing queued) for an element that is not a component.
    static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
    static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
    static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
    // Runs the update now; the frame loop calls it.
    static void PerformUpdate();
    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();
    static void ResetStatics();

    // An entry of a queue: the element and the component it is, which may die meanwhile.
    struct Queued {
        engine::Ref<engine::Component> owner;
        ICanvasElement* element = nullptr;
    };

private:
    static bool Enqueue(std::vector<Queued>& queue, ICanvasElement* element);
};

}  // namespace ui
