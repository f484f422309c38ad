/*
 * Converts a unit to its length in metres, the pivot through which FloatingLength states a value
 * in another unit.
 */
#include "platform/space/FloatingLength.h"

namespace space {

double FloatingLength::MetersPer(LengthUnit unit) {
    switch (unit) {
        case LengthUnit::Meter:
            return 1.0;
        case LengthUnit::Kilometer:
            return 1000.0;
        case LengthUnit::AU:
            return MetersPerAU;
        case LengthUnit::LightYear:
            return MetersPerLightYear;
        case LengthUnit::Parsec:
            return MetersPerParsec;
        case LengthUnit::Kiloparsec:
            return MetersPerParsec * 1e3;
        case LengthUnit::Megaparsec:
            return MetersPerParsec * 1e6;
        case LengthUnit::Gigaparsec:
            return MetersPerParsec * 1e9;
    }
    // Reached only by a value outside the enumerators; it counts as metres, which also keeps In
    // from dividing by zero.
    return 1.0;
}

}  // namespace space
