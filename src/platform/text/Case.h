#pragma once

#include <string>
#include <string_view>

namespace text {

// The text with A to Z turned to a to z and every other byte kept: for fixed keys, codes and
// words of the app, which are ASCII, so a multi-byte UTF-8 letter passes through unchanged.
std::string ToLowerAscii(std::string_view text);

// The text's Unicode case folding (UTF-8 in and out; invalid bytes read as U+FFFD): two texts
// that differ only in case fold to the same text, whatever their script ("Émile" and "ÉMILE",
// "Straße" and "STRASSE"). For names that come from data or from the user.
std::string FoldCase(std::string_view text);

// True when `part` occurs in `text` once both are case-folded; an empty part always does.
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

}  // namespace text
