#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace ui {

// A scroll area: its content moves inside the viewport (the scroll area's own rectangle
// when none is set). A normalised position of 0 is the left or bottom end, 1 the right or
// top end. The content never moves past its ends.
class ScrollRect : public engine::Component {
public:
    engine::Ref<RectTransform> content;
    engine::Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    // Raised with the normalised position whenever the content moves.
    Event<engine::Vector2> onValueChanged;

    engine::Vector2 normalizedPosition() const;
    void SetNormalizedPosition(engine::Vector2 value);
    float horizontalNormalizedPosition() const { return NormalizedOn(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }
    float verticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }

    // A finger dragging the content by delta screen pixels.
    void OnDrag(const PointerEventData& data);

    RectTransform* viewRect() const;
    // The content's rectangle in the viewport's space.
    Rect contentBounds() const;

private:
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    void MoveContent(int axis, float delta);
};

}  // namespace ui
