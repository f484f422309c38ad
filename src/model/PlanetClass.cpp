/*
 * Builds a planet class from parameters that are already the constructor's own: texts, links and
 * translation maps are moved into the members to avoid a second copy, while the two ranges are
 * simply copied.
 */
#include "model/PlanetClass.h"

#include <utility>

PlanetClass::PlanetClass(NullableString CODE, NullableString NAME, NullableString DESCRIPTION,
                         NullableList<std::string> LINK, FloatPair MASS_EARTH,
                         FloatPair RADIUS_EARTH, NullableMap<std::string, std::string> TRANSLATION,
                         NullableMap<std::string, std::string> DESC_TRANSLATION)
    : CODE(std::move(CODE)),
      NAME(std::move(NAME)),
      DESCRIPTION(std::move(DESCRIPTION)),
      LINK(std::move(LINK)),
      MASS_EARTH(MASS_EARTH),
      RADIUS_EARTH(RADIUS_EARTH),
      TRANSLATION(std::move(TRANSLATION)),
      DESC_TRANSLATION(std::move(DESC_TRANSLATION)) {}
