#pragma once

#include "platform/engine/Ref.h"
#include "platform/maths/Vector2.h"
#include "platform/ui/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

// The on-screen joystick: a base with a knob that follows the finger. In stick mode the value
// is the knob's offset from the base centre (length at most 1); in drag-delta mode it is the
// finger's movement since the last drag, scaled by the screen, which makes the widget a touch
// pad. Only pointer events of one button count.
class MobileJoystick : public ui::Selectable {
public:
    ui::PointerEventData::InputButton Button = ui::PointerEventData::InputButton::Left;
    bool invertX = false;
    bool invertY = false;
    // The base jumps to the touch point on pointer-down.
    bool Dynamic = false;
    // Editor display flags; nothing reads them at run time.
    bool AxisEditor = true;
    bool EventsEditor = true;
    bool ReferencesEditor = true;
    // Drag-delta mode.
    bool m_Drag = false;
    // A held finger that stops moving releases the value after two frames.
    bool StopJoyStick = false;
    bool pressed = false;
    // Values no longer than this publish as zero.
    float deathpoint = 0.1f;
    float sensitivityX = 0.05f;
    float sensitivityY = 0.05f;
    engine::Vector2 DeltaDrag;
    engine::Vector2 axisValue;
    ui::Event<> OnJoystickDown;
    ui::Event<> OnJoystickUp;
    ui::Event<bool> OnJoystickPressed;
    float BgXSize = 0.0f;
    float BgYSize = 0.0f;
    // Frames counted while pressed since the last drag event.
    int DragRegistered = 0;
    engine::Ref<ui::Graphic> bg;
    engine::Ref<ui::Graphic> DragRect;
    engine::Ref<ui::Graphic> Jbutton;

    // Frames without a drag after which StopJoyStick releases the value.
    static constexpr int kStillFrames = 2;
    // The knob travels a third of the base size per unit of value.
    static constexpr float kStickRange = 3.0f;
    // Drag-delta values scale with the screen size in thousands of pixels.
    static constexpr float kScreenScale = 0.001f;

    float XAxis() const { return axisValue.x; }
    float YAxis() const { return axisValue.y; }
    engine::Vector2 AxisValue() const { return axisValue; }
    // Stores the value with the inverted axes negated.
    void SetAxisValue(engine::Vector2 value);
    bool Pressed() const { return pressed; }
    void SetPressed(bool value);

    void Start() override;
    void Update() override;
    void OnPointerDown(const ui::PointerEventData& data) override;
    void OnPointerUp(const ui::PointerEventData& data) override;
    void OnDrag(const ui::PointerEventData& data) override;
    // Every movement counts from the first pixel.
    void OnInitializePotentialDrag(ui::PointerEventData& data) override;

private:
    bool StickMode() const { return !m_Drag || Dynamic; }
    static ui::RectTransform* RectOf(const engine::Ref<ui::Graphic>& graphic);
    void PlaceBase(engine::Vector2 screenPoint);
    void PlaceKnob(engine::Vector2 position);
};
