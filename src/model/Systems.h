/*
 * Holds the plain record of one listed system, with its position, names and two count maps, and
 * the field list that ties each member to its stored name.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One system of a sector list.
struct Systems {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    // Stored beside the coordinates, not computed from them, so changing one leaves the other as
    // it was.
    float DISTANCE_PC = 0.0f;
    NullableString NAME;
    NullableString SYSTEMTYPE;
    // Both maps start present but empty, though a caller may still pass null.
    NullableMap<std::string, int> SYSTEMSUMMARY = save::OrderedMap<std::string, int>{};
    NullableMap<std::string, int> SPTYPES = save::OrderedMap<std::string, int>{};

    Systems() = default;
    Systems(float X, float Y, float Z, float DISTANCE_PC, NullableString NAME,
            NullableString SYSTEMTYPE, NullableMap<std::string, int> SYSTEMSUMMARY,
            NullableMap<std::string, int> SPTYPES);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(
            Field("X", &Systems::X), Field("Y", &Systems::Y), Field("Z", &Systems::Z),
            Field("DISTANCE_PC", &Systems::DISTANCE_PC), Field("NAME", &Systems::NAME),
            Field("SYSTEMTYPE", &Systems::SYSTEMTYPE),
            Field("SYSTEMSUMMARY", &Systems::SYSTEMSUMMARY), Field("SPTYPES", &Systems::SPTYPES));
    }
};
