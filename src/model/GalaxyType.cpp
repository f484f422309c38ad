/*
 * Builds a galaxy class, taking its links, categories and translations by value and moving them
 * in.
 */
#include "model/GalaxyType.h"

#include <utility>

// NAME comes before CODE here, the reverse of DefaultInfo.
GalaxyType::GalaxyType(NullableString NAME, NullableString CODE, NullableList<std::string> LINK,
                       NullableList<NOM_GalaxyType> CATEGORIES,
                       NullableMap<std::string, std::string> TRANSLATION)
    : NAME(std::move(NAME)),
      CODE(std::move(CODE)),
      LINK(std::move(LINK)),
      CATEGORIES(std::move(CATEGORIES)),
      TRANSLATION(std::move(TRANSLATION)) {}
