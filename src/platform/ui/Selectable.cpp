/*
 * Turns pointer input into calls on a widget's virtual handlers and keeps the one selected widget,
 * held in a static shared by all of them. Tap runs press, release and click; Drag is Hold followed
 * by ReleaseHold, which pass the pointer and its drag state between them in members. A handler may
 * destroy the widget, so each gesture watches it through a Ref and stops once that turns null.
 */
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

// Checks only the button: a widget made non-interactable during a press must still drop its
// pressed flag.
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

void Selectable::Drag(engine::Vector2 from, engine::Vector2 to, int steps,
                      PointerEventData::InputButton button) {
    engine::Ref<Selectable> self(this);
    Hold(from, to, steps, button);
    if (self) {
        ReleaseHold();
    }
}

void Selectable::Hold(engine::Vector2 from, engine::Vector2 to, int steps,
                      PointerEventData::InputButton button) {
    PointerEventData& data = held_;
    // Fresh data, so a change a handler made to useDragThreshold in an earlier hold does not carry
    // over.
    data = PointerEventData{};
    data.button = button;
    data.position = from;
    data.pressPosition = from;
    holding_ = true;
    heldDragging_ = false;
    engine::Ref<Selectable> self(this);
    OnPointerDown(data);
    if (self) {
        OnInitializePotentialDrag(data);
    }
    // At least one step, which avoids a division by zero and still brings the pointer to its end
    // point.
    const int count = steps < 1 ? 1 : steps;
    for (int step = 1; step <= count && self; ++step) {
        engine::Vector2 last = data.position;
        float t = static_cast<float>(step) / static_cast<float>(count);
        data.position = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        data.delta = {data.position.x - last.x, data.position.y - last.y};
        if (!heldDragging_) {
            float dx = data.position.x - from.x;
            float dy = data.position.y - from.y;
            // Compares squared distances. Moving from x = 0 to 40 in 8 steps, x = 5 gives 25 < 100
            // and is skipped; x = 10 gives 100, so the drag begins there, and OnDrag gets that
            // step's delta of 5, not the whole 10.
            if (data.useDragThreshold && dx * dx + dy * dy < kDragThreshold * kDragThreshold) {
                continue;
            }
            heldDragging_ = true;
            OnBeginDrag(data);
            if (!self) {
                return;
            }
        }
        OnDrag(data);
    }
}

void Selectable::ReleaseHold() {
    if (!holding_) {
        return;
    }
    // Cleared before the handlers run, so a ReleaseHold called from one of them does nothing.
    holding_ = false;
    // A copy: the handlers may start another hold.
    const PointerEventData data = held_;
    engine::Ref<Selectable> self(this);
    if (heldDragging_) {
        heldDragging_ = false;
        OnEndDrag(data);
    }
    if (self) {
        OnPointerUp(data);
    }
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
