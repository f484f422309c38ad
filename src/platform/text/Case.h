#pragma once

#include <string>
#include <string_view>

namespace text {

// The text with A to Z turned to a to z and every other byte kept: the keys, codes and names
// it serves are compared in ASCII, so a multi-byte UTF-8 letter passes through unchanged.
std::string ToLowerAscii(std::string_view text);

}  // namespace text
