#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One offered language: its display name and code (inside Countries, the country's name in that
// language).
struct GoogleLanguages {
    NullableString LANGUAGE;
    NullableString CODE;

    GoogleLanguages() = default;
    GoogleLanguages(NullableString LANGUAGE, NullableString CODE);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(Field("LANGUAGE", &GoogleLanguages::LANGUAGE),
                               Field("CODE", &GoogleLanguages::CODE));
    }
};
