#pragma once

namespace space {

enum class LengthUnit {
    Meter,
    Kilometer,
    AU,
    LightYear,
    Parsec,
    Kiloparsec,
    Megaparsec,
    Gigaparsec
};

// A length with its unit, as scene data states it ("200 AU", "100000 km"). Scene
// units are metres.
struct FloatingLength {
    // The package's own astronomical unit; the app may use another value for its
    // layouts and converts before it hands lengths over.
    static constexpr double MetersPerAU = 1.496e11;
    static constexpr double MetersPerLightYear = 9.4607304725808e15;
    static constexpr double MetersPerParsec = 3.0856775814913673e16;

    double value = 0.0;
    LengthUnit unit = LengthUnit::Meter;

    constexpr FloatingLength() = default;
    constexpr FloatingLength(double lengthValue, LengthUnit lengthUnit = LengthUnit::Meter)
        : value(lengthValue), unit(lengthUnit) {}

    static double MetersPer(LengthUnit unit);
    double meters() const { return value * MetersPer(unit); }
    // The same length expressed in another unit.
    FloatingLength In(LengthUnit other) const { return {meters() / MetersPer(other), other}; }
};

}  // namespace space
