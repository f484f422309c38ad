/*
 * Keeps a chosen flag and a label colour together and writes the colour to the label after each
 * change. Toggle flips the state, while ToggleOFF sets a fixed one, so calling it twice is the
 * same as once.
 */
#include "extras/ToggleTextColor.h"

#include "platform/maths/ColorUtility.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kOnColour = "#04E282";

}  // namespace

void ToggleTextColor::Toggle() {
    isOn = !isOn;
    if (isOn) {
        engine::ColorUtility::TryParseHtmlString(kOnColour, newCol);
    } else {
        newCol = engine::Color::white();
    }
    Show();
}

void ToggleTextColor::ToggleOFF() {
    isOn = false;
    newCol = engine::Color::white();
    Show();
}

void ToggleTextColor::Show() {
    if (auto* label = GetComponent<ui::Text>()) {
        label->color = newCol;
    } else if (auto* rich = GetComponent<ui::RichText>()) {
        rich->color = newCol;
    }
}
