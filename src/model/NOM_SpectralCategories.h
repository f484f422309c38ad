#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One spectral subclass: colour (hex text without "#"), temperature in kelvin and, per luminosity
// class code, the colour of such a star.
struct NOM_SpectralCategories {
    NullableString CODE;
    NullableString COLOR;
    float TEMPERATURE = 0.0f;
    NullableMap<std::string, std::string> REALCOLOR;

    NOM_SpectralCategories() = default;
    NOM_SpectralCategories(NullableString CODE, NullableString COLOR, float TEMPERATURE,
                           NullableMap<std::string, std::string> REALCOLOR);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(Field("CODE", &NOM_SpectralCategories::CODE),
                               Field("COLOR", &NOM_SpectralCategories::COLOR),
                               Field("TEMPERATURE", &NOM_SpectralCategories::TEMPERATURE),
                               Field("REALCOLOR", &NOM_SpectralCategories::REALCOLOR));
    }
};
