/*
 * Adds a background tint to the chosen and plain label switches: each override runs the base
 * version for the labels first, then paints the image on its own object.
 */
#include "extras/ChangeBackgroundColor.h"

#include "platform/ui/Image.h"

namespace {

constexpr engine::Color kChosenBackground(0.16f, 0.5f, 0.24f, 1.0f);
constexpr engine::Color kPlainBackground(0.13f, 0.26f, 0.35f, 1.0f);

}  // namespace

void ChangeBackgroundColor::GreenTextColor() {
    ChangeTextColor::GreenTextColor();
    PaintBackground(kChosenBackground);
}

void ChangeBackgroundColor::GrayTextColor() {
    ChangeTextColor::GrayTextColor();
    PaintBackground(kPlainBackground);
}

void ChangeBackgroundColor::PaintBackground(engine::Color color) {
    // An object without an image just keeps its label colours.
    if (auto* background = GetComponent<ui::Image>()) {
        background->color = color;
    }
}
