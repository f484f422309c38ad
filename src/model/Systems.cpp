/*
 * Builds a system from its eight values, moving the strings and maps; inside each initialiser's
 * parentheses the shared name means the parameter.
 */
#include "model/Systems.h"

#include <utility>

Systems::Systems(float X, float Y, float Z, float DISTANCE_PC, NullableString NAME,
                 NullableString SYSTEMTYPE, NullableMap<std::string, int> SYSTEMSUMMARY,
                 NullableMap<std::string, int> SPTYPES)
    : X(X),
      Y(Y),
      Z(Z),
      DISTANCE_PC(DISTANCE_PC),
      NAME(std::move(NAME)),
      SYSTEMTYPE(std::move(SYSTEMTYPE)),
      SYSTEMSUMMARY(std::move(SYSTEMSUMMARY)),
      SPTYPES(std::move(SPTYPES)) {}
