/*
 * Moves the code text in and copies the two numbers.
 */
#include "model/NOM_GalaxyType.h"

#include <utility>

NOM_GalaxyType::NOM_GalaxyType(NullableString CODE, float ECCENTRICITY, float TWIST)
    : CODE(std::move(CODE)), ECCENTRICITY(ECCENTRICITY), TWIST(TWIST) {}
