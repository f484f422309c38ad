/*
 * Checks the numbers a chart takes in and turns them into label text.
 */
#include "platform/charts/ChartValue.h"

#include <algorithm>
#include <cmath>

#include "platform/charts/ChartError.h"
#include "platform/text/NumberFormat.h"

namespace charts {

void RequireChartValue(double value, const std::string& what) {
    if (!std::isfinite(value) || value < 0) {
        throw ChartError(what + ": the value must be a number of 0 or more");
    }
}

std::string ValueLabel(double value, int fractionDigits) {
    // The clamp keeps the count valid for the string constructor: -2 gives "0", 2 gives "0.##" and
    // 40 gives fifteen places.
    int digits = std::clamp(fractionDigits, 0, 15);
    std::string pattern = digits == 0 ? "0" : "0." + std::string(digits, '#');
    return text::Format(value, pattern);
}

}  // namespace charts
