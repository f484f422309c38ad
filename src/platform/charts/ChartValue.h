#pragma once

#include <string>

namespace charts {

// Refuses a value that is negative, infinite or not a number; what names the value
// for the error text.
void RequireChartValue(double value, const std::string& what);

// A value label: at most fractionDigits decimals, trailing zeros dropped.
std::string ValueLabel(double value, int fractionDigits);

}  // namespace charts
