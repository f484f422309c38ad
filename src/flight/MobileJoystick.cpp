/*
 * Turns pointer drags on a UI graphic into an axis value and a pressed flag. A press with the
 * chosen button fires the events, places the base or records the starting point, and goes straight
 * on to the drag handler, which works out the axis either as a stick offset or as the movement
 * since the last event. Update can zero the axis when the pointer rests, and release zeroes axis,
 * knob and offset. Start must run first, because stick mode divides by the base size measured
 * there.
 */
#include "flight/MobileJoystick.h"

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

using engine::Vector2;

namespace {

ui::Graphic* FirstChildGraphic(engine::Transform* own) {
    engine::Transform* child = own != nullptr ? own->GetChild(0) : nullptr;
    return child != nullptr ? child->GetComponent<ui::Graphic>() : nullptr;
}

}  // namespace

ui::RectTransform* MobileJoystick::RectOf(const engine::Ref<ui::Graphic>& graphic) {
    ui::Graphic* live = graphic.get();
    return live != nullptr ? live->GetComponent<ui::RectTransform>() : nullptr;
}

void MobileJoystick::SetAxisValue(Vector2 value) {
    axisValue = {invertX ? -value.x : value.x, invertY ? -value.y : value.y};
}

void MobileJoystick::SetPressed(bool value) {
    pressed = value;
    OnJoystickPressed.Invoke(value);
}

void MobileJoystick::Start() {
    if (!bg) {
        bg = GetComponent<ui::Graphic>();
    }
    if (!Jbutton) {
        Jbutton = FirstChildGraphic(transform());
    }
    if (!DragRect) {
        DragRect = GetComponent<ui::Graphic>();
    }
    if (ui::RectTransform* base = RectOf(bg)) {
        const ui::Rect size = base->rect();
        BgXSize = size.width;
        BgYSize = size.height;
    }
}

void MobileJoystick::Update() {
    if (!pressed) {
        return;
    }
    // OnDrag sets this count back to 0, so it holds the frames since the last drag event. A
    // pointer held still for kStillFrames frames then stops steering although it is still pressed.
    ++DragRegistered;
    if (StopJoyStick && DragRegistered >= kStillFrames) {
        SetAxisValue(Vector2());
    }
}

void MobileJoystick::OnInitializePotentialDrag(ui::PointerEventData& data) {
    // Without the threshold even the smallest movement counts as a drag.
    data.useDragThreshold = false;
}

void MobileJoystick::OnPointerDown(const ui::PointerEventData& data) {
    if (data.button != Button) {
        return;
    }
    OnJoystickDown.Invoke();
    SetPressed(true);
    DeltaDrag = Vector2();
    if (Dynamic && !m_Drag) {
        PlaceBase(data.position);
    } else {
        Vector2 local;
        if (ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(bg), data.position,
                                                                         local)) {
            // The OnDrag call below uses the same point, so in movement mode the press itself
            // yields a movement of zero and no jump.
            DeltaDrag = local;
        }
    }
    OnDrag(data);
}

void MobileJoystick::PlaceBase(Vector2 screenPoint) {
    ui::RectTransform* area = RectOf(DragRect);
    ui::RectTransform* base = RectOf(bg);
    Vector2 local;
    if (area == nullptr || base == nullptr ||
        !ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screenPoint, local)) {
        return;
    }
    const ui::Rect size = area->rect();
    // A point at (300, 200) in an area of 400 by 300 puts the base at (-100, -100).
    base->anchoredPosition = {local.x - size.width, local.y - size.height};
}

void MobileJoystick::PlaceKnob(Vector2 position) {
    if (ui::RectTransform* knob = RectOf(Jbutton)) {
        knob->anchoredPosition = position;
    }
}

void MobileJoystick::OnDrag(const ui::PointerEventData& data) {
    if (data.button != Button) {
        return;
    }
    Vector2 local;
    Vector2 v;
    if (ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(bg), data.position,
                                                                     local)) {
        if (StickMode()) {
            const float x = BgXSize != 0.0f ? local.x / BgXSize : 0.0f;
            const float y = BgYSize != 0.0f ? local.y / BgYSize : 0.0f;
            v = {x * kStickRange * sensitivityX, y * kStickRange * sensitivityY};
            if (v.magnitude() > 1.0f) {
                v = v.normalized();
            }
            // Turns the limited axis back into pixels, so the knob stops where the axis does. With
            // a range of 2, sensitivity 1 and a base 200 wide, a pointer at 50 gives 0.5 and the
            // knob 50; one at 300 gives 1 and the knob 100.
            PlaceKnob({v.x * BgXSize / kStickRange, v.y * BgYSize / kStickRange});
        } else {
            PlaceKnob(local);
            const Vector2 moved = local - DeltaDrag;
            v = {moved.x * sensitivityX * engine::Screen::width * kScreenScale,
                 moved.y * sensitivityY * engine::Screen::height * kScreenScale};
            DeltaDrag = local;
        }
    }
    DragRegistered = 0;
    // The dead zone includes its limit and affects only the axis; the knob has already moved.
    if (v.magnitude() <= deathpoint) {
        v = Vector2();
    }
    SetAxisValue(v);
}

void MobileJoystick::OnPointerUp(const ui::PointerEventData& data) {
    if (data.button != Button) {
        return;
    }
    OnJoystickUp.Invoke();
    SetPressed(false);
    SetAxisValue(Vector2());
    PlaceKnob(Vector2());
    DeltaDrag = Vector2();
}
