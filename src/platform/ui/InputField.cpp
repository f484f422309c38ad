/*
 * Routes every text change through Set, which applies the limit, stores the text, updates the
 * label and only then tells the listeners, so they find field and label already in step. Focus
 * gates typing and decides whether ending an edit raises an event.
 */
#include "platform/ui/InputField.h"

namespace ui {

std::string InputField::Limit(std::string value) const {
    if (characterLimit_ <= 0) {
        return value;
    }
    int count = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so the cut never splits a
        // character: one of 1 byte, one of 2 and one of 1, limited to 2, are cut at byte 3.
        bool startsCharacter = (static_cast<unsigned char>(value[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++count > characterLimit_) {
            value.resize(i);
            break;
        }
    }
    return value;
}

void InputField::Set(std::string value, bool sendCallback) {
    std::string next = Limit(std::move(value));
    if (next == text_) {
        return;
    }
    text_ = std::move(next);
    if (Text* label = textComponent.get()) {
        label->text = text_;
    }
    if (sendCallback) {
        // A copy, so that a listener that sets the text again cannot change it under the others.
        std::string changed = text_;
        onValueChanged.Invoke(changed);
    }
}

void InputField::SetCharacterLimit(int value) {
    characterLimit_ = value < 0 ? 0 : value;
    // Applies the new limit to the present text; listeners are called only if that shortens it.
    SetText(text_);
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) {
        return;
    }
    focused_ = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    focused_ = false;
    std::string ended = text_;
    onEndEdit.Invoke(ended);
}

void InputField::TypeText(const std::string& typed) {
    if (!focused_ || !IsInteractable()) {
        return;
    }
    SetText(text_ + typed);
}

void InputField::OnPointerClick(const PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) {
        return;
    }
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Drops the focus without raising onEndEdit.
    focused_ = false;
}

}  // namespace ui
