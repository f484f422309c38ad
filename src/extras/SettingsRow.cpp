/*
 * Writes text, state and visibility to the widgets of a settings row. Each reference is checked on
 * its own, so a row without an image, a toggle or one of its labels still updates the rest.
 */
#include "extras/SettingsRow.h"

#include <string>

#include "core/CommonGlobals.h"

namespace Orvenna {

void ShowText(const SettingsLabel& label, const std::string& text) {
    if (ui::Text* plain = label.text.get()) {
        plain->text = text;
    }
    if (ui::RichText* rich = label.richText.get()) {
        rich->SetText(text);
        // The fix works on the text just set, so it has to follow SetText; without a CommonGlobals
        // instance the copy keeps the unfixed text.
        if (CommonGlobals::HasInstance()) {
            CommonGlobals::Instance()->RTLFix(rich);
        }
    }
}

void SyncValues(bool value, const SettingsRow& row, const engine::SpritePtr& green,
                const engine::SpritePtr& red) {
    ShowText(row.label, CommonGlobals::CommonStringAt(static_cast<std::size_t>(
                            value ? settingsstrings::On : settingsstrings::Off)));
    if (ui::Image* image = row.image.get()) {
        image->sprite = value ? green : red;
    }
}

void SetToggle(const SettingsRow& row, bool value) {
    if (ui::Toggle* toggle = row.toggle.get()) {
        toggle->SetIsOn(value);
    }
}

void SetRowShown(const engine::Ref<engine::GameObject>& row, bool shown) {
    if (engine::GameObject* object = row.get()) {
        object->SetActive(shown);
    }
}

}  // namespace Orvenna
