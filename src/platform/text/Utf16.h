#pragma once

#include <string>
#include <string_view>

// UTF-8 and the UTF-16 that the Unicode library works in. Invalid bytes read as U+FFFD.
namespace text {

// Empty when the text cannot be converted at all.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(const std::u16string& units);

}  // namespace text
