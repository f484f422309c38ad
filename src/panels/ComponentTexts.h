#pragma once

#include <string>

#include "platform/maths/Vector2.h"

// Numbers of the component sections as their rows write them.
namespace Orvenna::panels {

inline constexpr double EarthRadiiPerJupiterRadius = 11.209;
inline constexpr float JupiterRadiiPerEarthRadius = 0.08921f;
inline constexpr double EarthMassesPerJupiterMass = 317.8;
inline constexpr float JupiterMassesPerEarthMass = 0.003146f;
inline constexpr float MilesPerKilometre = 0.621371f;

// The value rounded to that many decimals (ties to even), in the general format.
std::string Rounded(double value, int decimals);
// A mass rounded to seven decimals, written without trailing zeros and with no more
// significant digits than a single-precision value has.
std::string SevenDecimals(float value);
// Kilometres in miles, the product taken in single precision, to four decimals.
std::string MilesText(float kilometres);

// The orbit ellipse of an eccentricity, in canvas units: its size and position, the hue of its
// colour (green for a circle, red as the eccentricity nears 1) and the line's left offset.
struct OrbitEllipse {
    engine::Vector2 size;
    engine::Vector2 position;
    float hue = 0;
    float lineOffset = 0;
};
OrbitEllipse EllipseFor(float eccentricity);

}  // namespace Orvenna::panels
