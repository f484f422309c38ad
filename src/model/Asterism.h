#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One asterism (a named star pattern), keyed by its NAME.
struct Asterism {
    NullableString NAME;
    NullableString LINK;
    NullableMap<int, std::string> COMPONENTS;
    NullableMap<std::string, std::string> TRANSLATION;

    Asterism() = default;
    Asterism(NullableString NAME, NullableString LINK, NullableMap<int, std::string> COMPONENTS,
             NullableMap<std::string, std::string> TRANSLATION);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(Field("NAME", &Asterism::NAME), Field("LINK", &Asterism::LINK),
                               Field("COMPONENTS", &Asterism::COMPONENTS),
                               Field("TRANSLATION", &Asterism::TRANSLATION));
    }
};
