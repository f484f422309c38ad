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
    bool interactable = true;
    engine::Ref<Graphic> targetGraphic;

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
    virtual void OnInitializePotentialDrag(const PointerEventData& /*data*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*data*/) {}
    virtual void OnDrag(const PointerEventData& /*data*/) {}
    virtual void OnEndDrag(const PointerEventData& /*data*/) {}

    // A whole tap at a screen point: down, up, click, as a finger would give them.
    void Tap(engine::Vector2 screenPoint = {});

    void OnDisable() override;
    static void ResetStatics();

private:
    bool pointerDown_ = false;
};

}  // namespace ui
