#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// The number of catalogued objects in one category of the database statistics.
struct DBStats {
    NullableString TYPE;
    int COUNT = 0;

    DBStats() = default;
    DBStats(NullableString TYPE, int COUNT);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(Field("TYPE", &DBStats::TYPE), Field("COUNT", &DBStats::COUNT));
    }
};
