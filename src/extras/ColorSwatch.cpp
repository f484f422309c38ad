/*
 * Keeps a list of colours and its buttons in step. Initialize collects the buttons under the
 * holder and numbers them; that number is the index into colors that picks, adds and removes rely
 * on. The selection decides which colour AddColor and RemoveColor act on, and both clear it after
 * using it.
 */
#include "extras/ColorSwatch.h"

#include "extras/ColorSwatchButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"

namespace ColorPickerUtil {

void ColorSwatch::Initialize() {
    // A repeated call starts over instead of listing the buttons twice.
    buttons.clear();
    if (!buttonHolder) {
        return;
    }
    for (ColorSwatchButton* button :
         buttonHolder->GetComponentsInChildren<ColorSwatchButton>(true)) {
        buttons.emplace_back(button);
    }
    // With 3 colours and 8 buttons, buttons 0 to 2 are coloured and 3 to 7 hidden.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->Initialize(this, static_cast<int>(i));
        if (i < colors.size()) {
            buttons[i]->SetColor(colors[i]);
        } else {
            buttons[i]->gameObject()->SetActive(false);
        }
    }
    auto* grid = buttonHolder->GetComponent<ui::GridLayoutGroup>();
    if (indicator && grid != nullptr) {
        indicator->sizeDelta = grid->cellSize;
    }
}

ColorSwatchButton* ColorSwatch::ButtonAt(std::size_t i) const {
    return i < buttons.size() ? buttons[i].get() : nullptr;
}

// The button at i shows colors[i] and is shown, or is hidden.
void ColorSwatch::Show(std::size_t i, bool active) {
    ColorSwatchButton* button = ButtonAt(i);
    if (button == nullptr) {
        return;
    }
    if (active && i < colors.size()) {
        button->SetColor(colors[i]);
    }
    button->gameObject()->SetActive(active);
}

void ColorSwatch::Refresh(int start) {
    // A negative start counts as 0, as the cast would turn it into a huge index.
    for (std::size_t i = start < 0 ? 0 : static_cast<std::size_t>(start); i < buttons.size(); ++i) {
        if (i < colors.size()) {
            ButtonAt(i)->SetColor(colors[i]);
        } else {
            Show(i, false);
        }
    }
}

void ColorSwatch::Deselect() {
    selectedButton = nullptr;
    if (indicator) {
        indicator->gameObject()->SetActive(false);
    }
}

void ColorSwatch::OnPickColor(ColorSwatchButton* button) {
    const int i = button != nullptr ? button->Index() : -1;
    if (i < 0 || static_cast<std::size_t>(i) >= colors.size()) {
        return;
    }
    // The colour is copied, so listeners that edit the list do not affect the value being
    // reported.
    const engine::Color color = colors[static_cast<std::size_t>(i)];
    if (targetGraphic) {
        targetGraphic->color = color;
    }
    selectedButton = button;
    if (indicator) {
        indicator->gameObject()->SetActive(true);
        if (auto* rect = button->GetComponent<ui::RectTransform>()) {
            indicator->anchoredPosition = rect->anchoredPosition;
        }
    }
    onPickColor.Invoke(color);
}

void ColorSwatch::AddColor() {
    if (!sourceGraphic) {
        return;
    }
    const engine::Color source = sourceGraphic->color;
    if (selectedButton) {
        const auto i = static_cast<std::size_t>(selectedButton->Index());
        // colors may have shrunk since the pick, so the index is checked again.
        if (i < colors.size()) {
            colors[i] = source;
            Show(i, true);
        }
        Deselect();
        return;
    }
    if (colors.size() < buttons.size()) {
        colors.push_back(source);
        Show(colors.size() - 1, true);
        return;
    }
    // A full list overwrites its last colour instead of growing past its buttons.
    if (!colors.empty()) {
        colors.back() = source;
        Show(colors.size() - 1, true);
    }
}

void ColorSwatch::RemoveColor() {
    if (selectedButton) {
        const int i = selectedButton->Index();
        if (static_cast<std::size_t>(i) < colors.size()) {
            colors.erase(colors.begin() + i);
            // Later colours move down one: removing B from A, B, C gives button 1 the colour C and
            // hides button 2.
            Refresh(i);
        }
        Deselect();
        return;
    }
    if (!colors.empty()) {
        colors.pop_back();
        // After pop_back the size is the index of the removed colour: from 5 colours, button 4 is
        // hidden.
        Show(colors.size(), false);
    }
}

}  // namespace ColorPickerUtil
