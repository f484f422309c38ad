#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// The star classification records: a class with its subclasses.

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

// One spectral class with its subclasses.
struct SpectralClass {
    NullableString CODE;
    NullableString NAME;
    NullableString DESCRIPTION;
    NullableList<std::string> LINK;
    NullableList<NOM_SpectralCategories> CATEGORIES;
    NullableMap<std::string, std::string> TRANSLATION;

    SpectralClass() = default;
    SpectralClass(NullableString CODE, NullableString NAME, NullableString DESCRIPTION,
                  NullableList<std::string> LINK, NullableList<NOM_SpectralCategories> CATEGORIES,
                  NullableMap<std::string, std::string> TRANSLATION);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(
            Field("CODE", &SpectralClass::CODE), Field("NAME", &SpectralClass::NAME),
            Field("DESCRIPTION", &SpectralClass::DESCRIPTION), Field("LINK", &SpectralClass::LINK),
            Field("CATEGORIES", &SpectralClass::CATEGORIES),
            Field("TRANSLATION", &SpectralClass::TRANSLATION));
    }
};
