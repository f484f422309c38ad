#pragma once

#include <string>

// One row of the language list: the language's display name and its code.
struct LanguagesListItemModel {
    std::string ListText;
    std::string Code;
};
