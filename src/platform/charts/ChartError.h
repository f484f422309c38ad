#pragma once

#include <stdexcept>

namespace charts {

// A slice, category, group or value the chart refuses (a name used twice, an unknown name,
// a value that is not a number). Thrown before anything changes.
class ChartError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace charts
