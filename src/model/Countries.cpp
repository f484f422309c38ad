/*
 * Builds a country record by moving its by-value arguments, translations included, into the
 * members.
 */
#include "model/Countries.h"

#include <utility>

Countries::Countries(NullableString COUNTRY, NullableString LANGUAGE,
                     NullableList<GoogleLanguages> TRANSLATIONS)
    : COUNTRY(std::move(COUNTRY)),
      LANGUAGE(std::move(LANGUAGE)),
      TRANSLATIONS(std::move(TRANSLATIONS)) {}
