/*
 * Builds a constellation record from values handed over by the caller.
 */
#include "model/Constellation.h"

#include <utility>

// Parameters share the fields' names: inside the parentheses the name means the parameter, which
// is left moved-from, so code added to the body would see that one.
Constellation::Constellation(NullableString CODE, NullableString NAME, NullableString DESCRIPTION,
                             NullableString LINK, NullableString GENITIVE, NullableString FAMILY,
                             NullableMap<int, std::string> COMPONENTS,
                             NullableMap<std::string, std::string> TRANSLATION)
    : CODE(std::move(CODE)),
      NAME(std::move(NAME)),
      DESCRIPTION(std::move(DESCRIPTION)),
      LINK(std::move(LINK)),
      GENITIVE(std::move(GENITIVE)),
      FAMILY(std::move(FAMILY)),
      COMPONENTS(std::move(COMPONENTS)),
      TRANSLATION(std::move(TRANSLATION)) {}
