/*
 * Computes a label's preferred size by passing its text, without tags when rich text is on, to
 * TextMetrics.
 */
#include "platform/ui/Text.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMetrics.h"

namespace ui {

std::string Text::MeasuredText() const {
    return supportRichText ? TextMetrics::StripTags(text) : text;
}

float Text::preferredWidth() const {
    return TextMetrics::PreferredWidth(MeasuredText(), static_cast<float>(fontSize));
}

float Text::preferredHeight() const {
    // Stays 0 without Wrap or a RectTransform, which TextMetrics takes as no wrapping.
    float width = 0;
    if (horizontalOverflow == Overflow::Wrap) {
        if (auto* rect = GetComponent<RectTransform>()) {
            width = rect->rect().width;
        }
    }
    return TextMetrics::PreferredHeight(MeasuredText(), static_cast<float>(fontSize), width,
                                        lineSpacing);
}

}  // namespace ui
