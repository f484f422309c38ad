/*
 * Turns a label's text into the string it displays and measures that string for layout. Refresh
 * starts from originalText_ each time, so repeated calls never fix an already fixed text.
 */
#include "platform/ui/RichText.h"

#include "platform/text/RightToLeft.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMetrics.h"

namespace ui {

void RichText::SetText(std::string value) {
    originalText_ = std::move(value);
    Refresh();
}

void RichText::Refresh() {
    isRightToLeftText_ = forceFix || text::HasRightToLeftLetters(originalText_);
    if (!isRightToLeftText_) {
        displayedText_ = originalText_;
        return;
    }
    text::RtlOptions options;
    options.forceFix = forceFix;
    options.preserveNumbers = preserveNumbers;
    displayedText_ = text::RtlFix(originalText_, options);
}

std::string RichText::MeasuredText() const {
    // Tags take no room when they are interpreted; with richText off they are displayed as written
    // and must be measured.
    return richText ? TextMetrics::StripTags(displayedText_) : displayedText_;
}

float RichText::preferredWidth() const {
    return TextMetrics::PreferredWidth(MeasuredText(), fontSize);
}

float RichText::preferredHeight() const {
    float width = 0;
    if (enableWordWrapping) {
        if (auto* rect = GetComponent<RectTransform>()) {
            // This is the rectangle's width at the time of the call, so horizontal layout has to
            // be done before heights are asked for.
            width = rect->rect().width;
        }
    }
    return TextMetrics::PreferredHeight(MeasuredText(), fontSize, width);
}

}  // namespace ui
