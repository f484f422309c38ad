/*
 * Moves both nullable texts into the record; null stays null.
 */
#include "model/SaveTranslations.h"

#include <utility>

SaveTranslations::SaveTranslations(NullableString ENGLISH, NullableString TRANSLATION)
    : ENGLISH(std::move(ENGLISH)), TRANSLATION(std::move(TRANSLATION)) {}
