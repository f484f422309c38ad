#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One catalogue designation of an object.
struct CatalogInfo {
    NullableString CAT;
    NullableString DESIGNATION;

    CatalogInfo() = default;
    CatalogInfo(NullableString CAT, NullableString DESIGNATION);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(Field("CAT", &CatalogInfo::CAT),
                               Field("DESIGNATION", &CatalogInfo::DESIGNATION));
    }
};
