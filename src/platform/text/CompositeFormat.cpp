/*
 * Expands a composite format in one pass from left to right: literal characters are copied, and at
 * a single "{" an ItemReader parses the index, width and format text and reports where the item
 * ended. The chosen Arg then writes itself with that format text, and the result is padded to the
 * item's width. Malformed text throws, so no partial result is returned.
 */
#include "platform/text/CompositeFormat.h"

#include <type_traits>

#include "platform/text/NumberFormat.h"

namespace text {

namespace {

// Widths above this are refused, as the engine does, so a bad item cannot ask for gigabytes.
constexpr int kWidthLimit = 1000000;

[[noreturn]] void ThrowMalformed(std::string_view format) {
    throw FormatError("composite format \"" + std::string(format) + "\" is malformed");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Characters as a reader counts them: UTF-8 lead bytes, not continuation bytes.
int CountCharacters(std::string_view text) {
    int count = 0;
    for (char c : text) {
        // Continuation bytes look like 10xxxxxx, so "é" (C3 A9) counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

struct Item {
    std::size_t index = 0;
    int width = 0;
    bool leftAligned = false;
    std::string format;
};

// Reads the text after "{" up to and including "}"; `pos` ends after the item.
class ItemReader {
public:
    ItemReader(std::string_view format, std::size_t pos) : format_(format), pos_(pos) {}

    // Spaces may follow the index, the comma and the width, but none may stand before the index or
    // between "-" and the width, since ReadNumber wants a digit at once.
    Item Read() {
        Item item;
        item.index = static_cast<std::size_t>(ReadNumber());
        SkipSpaces();
        if (Peek() == ',') {
            ++pos_;
            SkipSpaces();
            if (Peek() == '-') {
                item.leftAligned = true;
                ++pos_;
            }
            item.width = ReadNumber();
        }
        SkipSpaces();
        if (Peek() == ':') {
            ++pos_;
            item.format = ReadItemFormat();
        }
        if (Peek() != '}') {
            ThrowMalformed(format_);
        }
        ++pos_;
        return item;
    }

    std::size_t Position() const { return pos_; }

private:
    // Throws at the end of the text, so an item cut off before its "}" is reported instead of read
    // past.
    char Peek() const {
        if (pos_ >= format_.size()) {
            ThrowMalformed(format_);
        }
        return format_[pos_];
    }

    void SkipSpaces() {
        while (pos_ < format_.size() && format_[pos_] == ' ') {
            ++pos_;
        }
    }

    int ReadNumber() {
        if (!IsDigit(Peek())) {
            ThrowMalformed(format_);
        }
        int value = 0;
        // The limit is tested before each digit is taken, so value stays below ten million and
        // fits an int. Digits left unread make Read throw, as it then expects ",", ":" or "}".
        while (IsDigit(Peek()) && value < kWidthLimit) {
            value = value * 10 + (format_[pos_++] - '0');
        }
        return value;
    }

    // Up to the closing "}", with "{{" and "}}" standing for braces.
    std::string ReadItemFormat() {
        std::string text;
        for (;;) {
            char ch = Peek();
            ++pos_;
            // Pairs are taken from the left: in "{0:0}}}" the first two closing braces give a
            // literal "}" and the third ends the item.
            bool doubled = pos_ < format_.size() && format_[pos_] == ch;
            if (ch == '{' && !doubled) {
                ThrowMalformed(format_);
            }
            if (ch == '}' && !doubled) {
                // Steps back so that Read finds the closing brace and consumes it.
                --pos_;
                return text;
            }
            if (ch == '{' || ch == '}') {
                ++pos_;
            }
            text += ch;
        }
    }

    std::string_view format_;
    std::size_t pos_;
};

// A text as wide as the item or wider is written whole, without padding.
void AppendAligned(std::string& out, const std::string& written, const Item& item) {
    int pad = item.width - CountCharacters(written);
    if (pad > 0 && !item.leftAligned) {
        out.append(pad, ' ');
    }
    out += written;
    if (pad > 0 && item.leftAligned) {
        out.append(pad, ' ');
    }
}

}  // namespace

std::string Arg::Write(std::string_view format) const {
    return std::visit(
        [format](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                return value ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else {
                return Format(value, format);
            }
        },
        value_);
}

std::string FormatCompositeArgs(std::string_view format, std::span<const Arg> args) {
    std::string out;
    std::size_t pos = 0;
    while (pos < format.size()) {
        char ch = format[pos++];
        bool doubled = pos < format.size() && format[pos] == ch;
        if (ch == '}' && !doubled) {
            ThrowMalformed(format);
        }
        if (ch != '{' || doubled) {
            // `doubled` is also true for the first "a" of "aa", so the second character is skipped
            // for braces only.
            pos += (ch == '{' || ch == '}') ? 1 : 0;
            out += ch;
            continue;
        }
        ItemReader reader(format, pos);
        Item item = reader.Read();
        pos = reader.Position();
        if (item.index >= args.size()) {
            throw FormatError("composite format \"" + std::string(format) + "\" uses argument " +
                              std::to_string(item.index) + " of " + std::to_string(args.size()));
        }
        AppendAligned(out, args[item.index].Write(item.format), item);
    }
    return out;
}

}  // namespace text
