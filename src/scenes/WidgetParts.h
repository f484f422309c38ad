#pragma once

class ChangeBackgroundColor;
class SearchFilterDropDown;
class ShakeButton;

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class RichText;
class Text;
class Toggle;
}  // namespace ui

// The small widgets that scene data puts on existing elements, each bound to that element's
// own events.
namespace scenes::widgets {

// A drop-down's arrow: a child image of toggle, pointing closed, that turns over each time the
// toggle opens or closes its section.
SearchFilterDropDown* AddDropDownArrow(ui::Toggle* toggle);

// The labels of an on/off row read green while its toggle is on and white while it is off.
// Either label may be null.
void ColourLabelsByToggle(ui::Text* plain, ui::RichText* rich, ui::Toggle* toggle);

// A choice of a toggle group whose own image and labels go green when it is chosen and grey
// when another is; it starts grey.
ChangeBackgroundColor* AddChoiceBackground(ui::Toggle* toggle);

// A button that shakes while it waits for its first press each time it is shown.
ShakeButton* AddShake(ui::Button* button);

// A hint that pulses in its own time: its animation starts a random moment after it is shown,
// so that hints shown together do not pulse in step.
engine::GameObject* AddPulsingHint(engine::GameObject* button);

}  // namespace scenes::widgets
