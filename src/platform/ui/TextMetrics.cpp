/*
 * Estimates text size from character and line counts alone. Width comes from the longest unwrapped
 * line; height comes from the number of lines left after WrapLines has split the text at line
 * breaks and wrapped each paragraph. Tags count as ordinary characters here, so a caller with rich
 * text runs StripTags first.
 */
#include "platform/ui/TextMetrics.h"

#include <algorithm>

namespace ui {
namespace {

// The views point into the text, which must outlive them. Empty text gives one empty line, and
// "a\n" gives two lines, the last one empty.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Runs of spaces give no empty words, so wrapped text has single spaces between words and none at
// the ends.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start < line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string_view::npos) {
            end = line.size();
        }
        if (end > start) {
            words.push_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

// Fills lines greedily. With 7 per character and a width of 42, "aaa bbb cc" becomes "aaa" and
// "bbb cc": "aaa bbb" needs 49, while "bbb cc" needs exactly 42 and fits. A blank paragraph still
// adds one empty line, so it keeps its height.
void WrapParagraph(std::string_view paragraph, float charWidth, float width,
                   std::vector<std::string>& lines) {
    std::string current;
    for (std::string_view word : SplitWords(paragraph)) {
        std::string candidate =
            current.empty() ? std::string(word) : current + " " + std::string(word);
        float candidateWidth =
            static_cast<float>(TextMetrics::CharacterCount(candidate)) * charWidth;
        if (current.empty() || candidateWidth <= width) {
            current = std::move(candidate);
            continue;
        }
        // A word wider than the line stays whole on a line of its own.
        lines.push_back(current);
        current = std::string(word);
    }
    lines.push_back(current);
}

}  // namespace

int TextMetrics::CharacterCount(std::string_view text) {
    int count = 0;
    for (unsigned char byte : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter
        // counts once.
        if ((byte & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

std::string TextMetrics::StripTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            // An unclosed '<', an empty "<>" and a '<' before a space stay as text, so "a < b" is
            // kept whole; "<b>Hi</b>" becomes "Hi".
            if (close != std::string_view::npos && close > i + 1 && text[i + 1] != ' ') {
                i = close;
                continue;
            }
        }
        plain.push_back(text[i]);
    }
    return plain;
}

float TextMetrics::PreferredWidth(std::string_view text, float fontSize) {
    int widest = 0;
    for (std::string_view line : SplitLines(text)) {
        widest = std::max(widest, CharacterCount(line));
    }
    return static_cast<float>(widest) * kCharWidthEm * fontSize;
}

std::vector<std::string> TextMetrics::WrapLines(std::string_view text, float fontSize,
                                                float width) {
    std::vector<std::string> lines;
    // SplitLines would give one empty line here; returning none makes the height of empty text 0.
    if (text.empty()) {
        return lines;
    }
    for (std::string_view paragraph : SplitLines(text)) {
        if (width <= 0) {
            lines.emplace_back(paragraph);
            continue;
        }
        WrapParagraph(paragraph, kCharWidthEm * fontSize, width, lines);
    }
    return lines;
}

float TextMetrics::PreferredHeight(std::string_view text, float fontSize, float width,
                                   float lineSpacing) {
    auto lines = WrapLines(text, fontSize, width);
    return static_cast<float>(lines.size()) * kLineHeightEm * fontSize * lineSpacing;
}

}  // namespace ui
