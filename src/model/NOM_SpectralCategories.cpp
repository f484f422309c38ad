/*
 * Builds the record from parameters taken by value; the texts and the colour map are then moved
 * on, which spares a second copy.
 */
#include "model/NOM_SpectralCategories.h"

#include <utility>

NOM_SpectralCategories::NOM_SpectralCategories(NullableString CODE, NullableString COLOR,
                                               float TEMPERATURE,
                                               NullableMap<std::string, std::string> REALCOLOR)
    : CODE(std::move(CODE)),
      COLOR(std::move(COLOR)),
      TEMPERATURE(TEMPERATURE),
      REALCOLOR(std::move(REALCOLOR)) {}
