#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// A system name with the names of its objects, for name completion.
struct AutocompleteItem {
    NullableString SYSTEMNAME;
    NullableList<std::string> OBJECTNAME;

    AutocompleteItem() = default;
    AutocompleteItem(NullableString SYSTEMNAME, NullableList<std::string> OBJECTNAME);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(Field("SYSTEMNAME", &AutocompleteItem::SYSTEMNAME),
                               Field("OBJECTNAME", &AutocompleteItem::OBJECTNAME));
    }
};
