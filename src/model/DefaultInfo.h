#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One entry of a plain nomenclator; TRANSLATION and DESC_TRANSLATION map a language code to text.
struct DefaultInfo {
    NullableString CODE;
    NullableString NAME;
    NullableString DESCRIPTION;
    NullableList<std::string> LINK;
    NullableMap<std::string, std::string> TRANSLATION;
    NullableMap<std::string, std::string> DESC_TRANSLATION;

    DefaultInfo() = default;
    DefaultInfo(NullableString CODE, NullableString NAME, NullableString DESCRIPTION,
                NullableList<std::string> LINK, NullableMap<std::string, std::string> TRANSLATION,
                NullableMap<std::string, std::string> DESC_TRANSLATION);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(Field("CODE", &DefaultInfo::CODE), Field("NAME", &DefaultInfo::NAME),
                               Field("DESCRIPTION", &DefaultInfo::DESCRIPTION),
                               Field("LINK", &DefaultInfo::LINK),
                               Field("TRANSLATION", &DefaultInfo::TRANSLATION),
                               Field("DESC_TRANSLATION", &DefaultInfo::DESC_TRANSLATION));
    }
};
