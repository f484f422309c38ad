/*
 * Builds a spectral class from ready values, moving each one into its member.
 */
#include "model/SpectralClass.h"

#include <utility>

// Passing a null text, list or dictionary is allowed and keeps that member null rather than empty.
SpectralClass::SpectralClass(NullableString CODE, NullableString NAME, NullableString DESCRIPTION,
                             NullableList<std::string> LINK,
                             NullableList<NOM_SpectralCategories> CATEGORIES,
                             NullableMap<std::string, std::string> TRANSLATION)
    : CODE(std::move(CODE)),
      NAME(std::move(NAME)),
      DESCRIPTION(std::move(DESCRIPTION)),
      LINK(std::move(LINK)),
      CATEGORIES(std::move(CATEGORIES)),
      TRANSLATION(std::move(TRANSLATION)) {}
