/*
 * Holds one spectral class together with its subclass records, and lists the fields from which its
 * serializer is derived.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/NOM_SpectralCategories.h"
#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One spectral class with its subclasses.
struct SpectralClass {
    NullableString CODE;
    NullableString NAME;
    NullableString DESCRIPTION;
    // The list and dictionary members have no initialisers, so they start null; code must check
    // them before use, even on a default-constructed record.
    NullableList<std::string> LINK;
    NullableList<NOM_SpectralCategories> CATEGORIES;
    NullableMap<std::string, std::string> TRANSLATION;

    SpectralClass() = default;
    SpectralClass(NullableString CODE, NullableString NAME, NullableString DESCRIPTION,
                  NullableList<std::string> LINK, NullableList<NOM_SpectralCategories> CATEGORIES,
                  NullableMap<std::string, std::string> TRANSLATION);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        // A new member is saved only once it is listed here, and its type needs a
        // save::Serializer.
        return std::make_tuple(
            Field("CODE", &SpectralClass::CODE), Field("NAME", &SpectralClass::NAME),
            Field("DESCRIPTION", &SpectralClass::DESCRIPTION), Field("LINK", &SpectralClass::LINK),
            Field("CATEGORIES", &SpectralClass::CATEGORIES),
            Field("TRANSLATION", &SpectralClass::TRANSLATION));
    }
};
