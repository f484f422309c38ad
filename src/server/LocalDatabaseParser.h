#pragma once

#include <string_view>
#include <vector>

#include "model/AutocompleteItem.h"
#include "model/GalaxyType.h"

// The two small local formats: the name-completion list and the galaxy-type nomenclator.
// Failures are raised as JsonReadError; nothing is caught here.
class LocalDatabaseParser {
public:
    // One item per element, in document order.
    static std::vector<AutocompleteItem> AutocompleteList(std::string_view text);
    // One galaxy type per element, in document order; TRANSLATION stays null.
    static std::vector<GalaxyType> GalaxyTypes(std::string_view text);
};
