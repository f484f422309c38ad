#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One saved machine translation of an English text.
struct SaveTranslations {
    NullableString ENGLISH;
    NullableString TRANSLATION;

    SaveTranslations() = default;
    SaveTranslations(NullableString ENGLISH, NullableString TRANSLATION);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(Field("ENGLISH", &SaveTranslations::ENGLISH),
                               Field("TRANSLATION", &SaveTranslations::TRANSLATION));
    }
};
