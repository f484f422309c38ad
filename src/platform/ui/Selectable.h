#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

namespace ui {

// Base of the widgets a touch can use: whether it can be used now, its selected state,
// and the pointer events that touches deliver to it.
class Selectable : public engine::Component {
public:
    // How the widget shows its state (normal, pressed, disabled) on its target graphic.
    enum class Transition { None, ColorTint, SpriteSwap, Animation };

    bool interactable = true;
    engine::Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;

    // Pixels a pointer must move before a drag starts, unless a handler turns the wait off.
    static constexpr float kDragThreshold = 10.0f;

    // Interactable, and no canvas group above it forbids it.
    bool IsInteractable() const;
    // On an active object and enabled.
    bool IsActive() const { return isActiveAndEnabled(); }
    bool isPointerDown() const { return pointerDown_; }

    void Select();
    bool IsSelected() const;
    static Selectable* currentSelected();

    virtual void OnPointerDown(const PointerEventData& data);
    virtual void OnPointerUp(const PointerEventData& data);
    virtual void OnPointerClick(const PointerEventData& /*data*/) {}
    // A press that may become a drag; a handler may turn data.useDragThreshold off.
    virtual void OnInitializePotentialDrag(PointerEventData& /*data*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*data*/) {}
    virtual void OnDrag(const PointerEventData& /*data*/) {}
    virtual void OnEndDrag(const PointerEventData& /*data*/) {}

    // A whole tap at a screen point: down, up, click, as a finger would give them.
    void Tap(engine::Vector2 screenPoint = {});
    // A press at from, a move to to in equal steps and a release, as a finger or mouse
    // button would give them: down, potential drag, begin drag and drag once the pointer
    // has moved past the threshold, end drag, up.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4,
              PointerEventData::InputButton button = PointerEventData::InputButton::Left);

    // The same press and move held at to, as a finger resting on the widget: nothing is
    // released until ReleaseHold (which does nothing without a hold).
    void Hold(engine::Vector2 from, engine::Vector2 to, int steps = 4,
              PointerEventData::InputButton button = PointerEventData::InputButton::Left);
    void ReleaseHold();
    bool IsHeld() const { return holding_; }

    void OnDisable() override;
    static void ResetStatics();

private:
    bool pointerDown_ = false;
    // The pointer of a hold, and whether it has begun dragging.
    PointerEventData held_;
    bool holding_ = false;
    bool heldDragging_ = false;
};

}  // namespace ui
