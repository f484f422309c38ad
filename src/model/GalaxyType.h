/*
 * Holds one galaxy class with its links, its nested categories and its translated texts, and lists
 * those members for saving. The lists and the map are nullable, so absent and empty are separate
 * states.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/NOM_GalaxyType.h"
#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One galaxy class.
struct GalaxyType {
    NullableString NAME;
    NullableString CODE;
    NullableList<std::string> LINK;
    NullableList<NOM_GalaxyType> CATEGORIES;
    NullableMap<std::string, std::string> TRANSLATION;

    GalaxyType() = default;
    // Both leading strings have one type: passing CODE first would compile and swap them.
    GalaxyType(NullableString NAME, NullableString CODE, NullableList<std::string> LINK,
               NullableList<NOM_GalaxyType> CATEGORIES,
               NullableMap<std::string, std::string> TRANSLATION);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(Field("NAME", &GalaxyType::NAME), Field("CODE", &GalaxyType::CODE),
                               Field("LINK", &GalaxyType::LINK),
                               Field("CATEGORIES", &GalaxyType::CATEGORIES),
                               Field("TRANSLATION", &GalaxyType::TRANSLATION));
    }
};
