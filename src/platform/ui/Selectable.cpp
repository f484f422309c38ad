#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace ui {
namespace {

engine::Ref<Selectable>& Selected() {
    static engine::Ref<Selectable> selected;
    return selected;
}

}  // namespace

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(this);
}

void Selectable::Select() {
    Selected() = this;
}

bool Selectable::IsSelected() const {
    return Selected().get() == this;
}

Selectable* Selectable::currentSelected() {
    return Selected().get();
}

void Selectable::OnPointerDown(const PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) {
        return;
    }
    pointerDown_ = true;
    Select();
}

void Selectable::OnPointerUp(const PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) {
        return;
    }
    pointerDown_ = false;
}

void Selectable::Tap(engine::Vector2 screenPoint) {
    PointerEventData data;
    data.position = screenPoint;
    data.pressPosition = screenPoint;
    // Each step checks again: a handler may disable or destroy the widget's object.
    engine::Ref<Selectable> self(this);
    OnPointerDown(data);
    if (!self) {
        return;
    }
    OnPointerUp(data);
    if (!self) {
        return;
    }
    OnPointerClick(data);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    if (IsSelected()) {
        Selected() = nullptr;
    }
}

void Selectable::ResetStatics() {
    Selected() = nullptr;
}

}  // namespace ui
