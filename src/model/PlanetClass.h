/*
 * Holds the data of one planet class and exposes it as a tuple of names and member pointers, so
 * that generic code can walk it.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One planet class; MASS_EARTH and RADIUS_EARTH are ranges (key = lower bound, value = upper
// bound).
struct PlanetClass {
    NullableString CODE;
    NullableString NAME;
    NullableString DESCRIPTION;
    // Starts absent, not empty, like the two maps below, so test it before looping over it.
    NullableList<std::string> LINK;
    // The bounds are stored as given; whoever fills the record keeps the lower one in the key.
    FloatPair MASS_EARTH;
    FloatPair RADIUS_EARTH;
    NullableMap<std::string, std::string> TRANSLATION;
    NullableMap<std::string, std::string> DESC_TRANSLATION;

    PlanetClass() = default;
    PlanetClass(NullableString CODE, NullableString NAME, NullableString DESCRIPTION,
                NullableList<std::string> LINK, FloatPair MASS_EARTH, FloatPair RADIUS_EARTH,
                NullableMap<std::string, std::string> TRANSLATION,
                NullableMap<std::string, std::string> DESC_TRANSLATION);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        // Add each new member here too, since one left out compiles but stays outside the schema.
        return std::make_tuple(Field("CODE", &PlanetClass::CODE), Field("NAME", &PlanetClass::NAME),
                               Field("DESCRIPTION", &PlanetClass::DESCRIPTION),
                               Field("LINK", &PlanetClass::LINK),
                               Field("MASS_EARTH", &PlanetClass::MASS_EARTH),
                               Field("RADIUS_EARTH", &PlanetClass::RADIUS_EARTH),
                               Field("TRANSLATION", &PlanetClass::TRANSLATION),
                               Field("DESC_TRANSLATION", &PlanetClass::DESC_TRANSLATION));
    }
};
