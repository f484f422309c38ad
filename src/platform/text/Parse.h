#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Numbers read from text with "." as the decimal point whatever the process locale. White
// space around the number is allowed; so are a leading sign and, for floating-point values,
// an exponent ("1.5E-05") and the words "NaN", "Infinity" and "-Infinity". Anything else
// left in the text, or a value out of the type's range, is a failure.
namespace text {

bool TryParseFloat(std::string_view text, float& result);
bool TryParseDouble(std::string_view text, double& result);
bool TryParseInt(std::string_view text, std::int32_t& result);
bool TryParseLong(std::string_view text, std::int64_t& result);

std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);

}  // namespace text
