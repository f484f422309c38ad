/*
 * Builds a completion record by moving in the name and object list.
 */
#include "model/AutocompleteItem.h"

#include <utility>

AutocompleteItem::AutocompleteItem(NullableString SYSTEMNAME, NullableList<std::string> OBJECTNAME)
    : SYSTEMNAME(std::move(SYSTEMNAME)), OBJECTNAME(std::move(OBJECTNAME)) {}
