/*
 * Builds a language entry by moving both strings into place.
 */
#include "model/GoogleLanguages.h"

#include <utility>

GoogleLanguages::GoogleLanguages(NullableString LANGUAGE, NullableString CODE)
    : LANGUAGE(std::move(LANGUAGE)), CODE(std::move(CODE)) {}
