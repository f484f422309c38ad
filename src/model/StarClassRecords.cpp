/*
 * Defines the constructors of the star class records, which take their arguments by value and move
 * them into place.
 */
#include "model/StarClassRecords.h"

#include <utility>

// TEMPERATURE is a plain float and is copied; the three nullable members are moved.
NOM_SpectralCategories::NOM_SpectralCategories(NullableString CODE, NullableString COLOR,
                                               float TEMPERATURE,
                                               NullableMap<std::string, std::string> REALCOLOR)
    : CODE(std::move(CODE)),
      COLOR(std::move(COLOR)),
      TEMPERATURE(TEMPERATURE),
      REALCOLOR(std::move(REALCOLOR)) {}

// Moving CATEGORIES hands over the whole list of subclasses without copying its records.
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
