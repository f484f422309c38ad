#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Orvenna {

// A label of a settings row with the rich-text copy that right-to-left languages show.
struct SettingsLabel {
    engine::Ref<ui::Text> text;
    engine::Ref<ui::RichText> richText;
};

// One on/off row of a settings panel: its label pair, the state image and the toggle whose
// changes run the row's operation.
struct SettingsRow {
    SettingsLabel label;
    engine::Ref<ui::Image> image;
    engine::Ref<ui::Toggle> toggle;
};

// Shows an on/off state: the plain label reads the common table's "on" or "off", the image
// takes the green or the red sprite, and the rich copy takes the plain text, fixed for the UI
// language's direction.
void SyncValues(bool value, const SettingsRow& row, const engine::SpritePtr& green,
                const engine::SpritePtr& red);

// Sets the label pair to text: the plain label, then its copy, fixed for the UI language.
void ShowText(const SettingsLabel& label, const std::string& text);

// Turns a row's toggle on or off as a tap would; an unchanged toggle raises nothing.
void SetToggle(const SettingsRow& row, bool value);

// Shows or hides a whole row of a panel.
void SetRowShown(const engine::Ref<engine::GameObject>& row, bool shown);

// Common-table entries of the settings rows.
namespace settingsstrings {
inline constexpr int On = 45;
inline constexpr int Off = 46;
// The three levels a choice row shows: low, medium and high.
inline constexpr int Low = 187;
inline constexpr int Medium = 188;
inline constexpr int High = 189;
}  // namespace settingsstrings

}  // namespace Orvenna
