/*
 * Builds an asterism record, moving the texts and maps it is given into the fields without a
 * second copy.
 */
#include "model/Asterism.h"

#include <utility>

Asterism::Asterism(NullableString NAME, NullableString LINK,
                   NullableMap<int, std::string> COMPONENTS,
                   NullableMap<std::string, std::string> TRANSLATION)
    : NAME(std::move(NAME)),
      LINK(std::move(LINK)),
      COMPONENTS(std::move(COMPONENTS)),
      TRANSLATION(std::move(TRANSLATION)) {}
