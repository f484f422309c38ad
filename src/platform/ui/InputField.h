#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace ui {

// A one-line text entry. Setting the text from code raises onValueChanged when it
// changes; ending the edit raises onEndEdit with the text. A character limit above 0
// cuts longer texts to that many characters.
class InputField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    // The label that shows the text, kept in step when set.
    engine::Ref<Text> textComponent;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int value);

    bool isFocused() const { return focused_; }
    // Starts editing (as a tap does) when active and interactable.
    void ActivateInputField();
    // Ends editing and raises onEndEdit when an edit was going on.
    void DeactivateInputField();
    // Keys typed while editing, appended to the text.
    void TypeText(const std::string& typed);

    void OnPointerClick(const PointerEventData& data) override;
    void OnDisable() override;

private:
    void Set(std::string value, bool sendCallback);
    std::string Limit(std::string value) const;

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace ui
