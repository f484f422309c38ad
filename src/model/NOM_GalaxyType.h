#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One sub-class of a galaxy class with the shape parameters of its galaxies.
struct NOM_GalaxyType {
    NullableString CODE;
    float ECCENTRICITY = 0.0f;
    float TWIST = 0.0f;

    NOM_GalaxyType() = default;
    NOM_GalaxyType(NullableString CODE, float ECCENTRICITY, float TWIST);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(Field("CODE", &NOM_GalaxyType::CODE),
                               Field("ECCENTRICITY", &NOM_GalaxyType::ECCENTRICITY),
                               Field("TWIST", &NOM_GalaxyType::TWIST));
    }
};
