#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/GoogleLanguages.h"
#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One country of the country choice with its name in other languages.
struct Countries {
    NullableString COUNTRY;
    NullableString LANGUAGE;
    NullableList<GoogleLanguages> TRANSLATIONS;

    Countries() = default;
    Countries(NullableString COUNTRY, NullableString LANGUAGE,
              NullableList<GoogleLanguages> TRANSLATIONS);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(Field("COUNTRY", &Countries::COUNTRY),
                               Field("LANGUAGE", &Countries::LANGUAGE),
                               Field("TRANSLATIONS", &Countries::TRANSLATIONS));
    }
};
