#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One constellation; COMPONENTS maps a catalogue object id to a member star's name.
struct Constellation {
    NullableString CODE;
    NullableString NAME;
    NullableString DESCRIPTION;
    NullableString LINK;
    NullableString GENITIVE;
    NullableString FAMILY;
    NullableMap<int, std::string> COMPONENTS;
    NullableMap<std::string, std::string> TRANSLATION;

    Constellation() = default;
    Constellation(NullableString CODE, NullableString NAME, NullableString DESCRIPTION,
                  NullableString LINK, NullableString GENITIVE, NullableString FAMILY,
                  NullableMap<int, std::string> COMPONENTS,
                  NullableMap<std::string, std::string> TRANSLATION);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(
            Field("CODE", &Constellation::CODE), Field("NAME", &Constellation::NAME),
            Field("DESCRIPTION", &Constellation::DESCRIPTION), Field("LINK", &Constellation::LINK),
            Field("GENITIVE", &Constellation::GENITIVE), Field("FAMILY", &Constellation::FAMILY),
            Field("COMPONENTS", &Constellation::COMPONENTS),
            Field("TRANSLATION", &Constellation::TRANSLATION));
    }
};
