#pragma once

#include "platform/engine/Ref.h"
#include "platform/maths/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace space {
class Camera;
}

namespace ColorPickerUtil::Demo {

// A drag handle: dragging it moves the target window so that it follows the pointer.
class FloatingWindow : public ui::Selectable {
public:
    engine::Ref<ui::RectTransform> target;
    const space::Camera* eventCam = nullptr;
    engine::Vector2 beginPos;
    engine::Vector2 dragPos;

    void OnBeginDrag(const ui::PointerEventData& data) override;
    void OnDrag(const ui::PointerEventData& data) override;
    void OnEndDrag(const ui::PointerEventData&) override {}

    // The pointer in the target's own space; that space moves with the window.
    engine::Vector2 GetMousePosition(const ui::PointerEventData& data) const;
};

}  // namespace ColorPickerUtil::Demo
