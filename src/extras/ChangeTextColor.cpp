/*
 * Maps each named colour switch to one fixed colour and, for labels, a font style. The public
 * methods hold no logic of their own: label switches go through PaintLabels and image switches
 * through PaintImage, which skip unset references.
 */
#include "extras/ChangeTextColor.h"

namespace {

using engine::Color;

constexpr Color kGreen(0.17f, 1.0f, 0.3f, 1.0f);
constexpr Color kGray(0.83f, 0.83f, 0.83f, 1.0f);
constexpr Color kBlue(0.0f, 0.71764f, 1.0f, 1.0f);
constexpr Color kTeal(0.717f, 1.0f, 1.0f, 1.0f);
// The image has its own, lighter blue; green is shared by labels and image.
constexpr Color kImageBlue(0.3921569f, 0.9294118f, 1.0f, 1.0f);

}  // namespace

void ChangeTextColor::GreenTextColor() {
    PaintLabels(kGreen, Style::Bold);
}

void ChangeTextColor::GrayTextColor() {
    PaintLabels(kGray, Style::Normal);
}

void ChangeTextColor::BlueTextColor() {
    PaintLabels(kBlue, Style::Normal);
}

void ChangeTextColor::TealTextColor() {
    PaintLabels(kTeal, Style::Unchanged);
}

void ChangeTextColor::WhiteTextColor() {
    PaintLabels(Color::white(), Style::Unchanged);
}

void ChangeTextColor::SetGreenTextColor() {
    PaintLabels(kGreen, Style::Unchanged);
}

void ChangeTextColor::SetGreenImage() {
    PaintImage(kGreen);
}

void ChangeTextColor::SetBlueImage() {
    PaintImage(kImageBlue);
}

// Colour is always written, while Style::Unchanged leaves the font style of both labels as it was.
// The two label types have separate style enums, so the choice is translated once for each.
void ChangeTextColor::PaintLabels(Color color, Style style) {
    if (ui::Text* plain = text.get()) {
        plain->color = color;
        if (style != Style::Unchanged) {
            plain->fontStyle = style == Style::Bold ? ui::FontStyle::Bold : ui::FontStyle::Normal;
        }
    }
    if (ui::RichText* rich = richText.get()) {
        rich->color = color;
        if (style != Style::Unchanged) {
            rich->fontStyle = style == Style::Bold ? ui::FontStyles::Bold : ui::FontStyles::Normal;
        }
    }
}

void ChangeTextColor::PaintImage(Color color) {
    if (ui::Image* shown = image.get()) {
        shown->color = color;
    }
}
