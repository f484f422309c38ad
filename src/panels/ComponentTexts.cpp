#include "panels/ComponentTexts.h"

#include "platform/text/NumberFormat.h"

namespace Orvenna::panels {

namespace {

constexpr float kEllipseBase = 350.0f;
constexpr float kEllipseOffset = -250.0f;
constexpr float kWideEccentricity = 0.7f;
constexpr float kWideStretch = 350.0f;
constexpr float kNarrowStretch = 250.0f;
constexpr float kCircleHue = 0.35f;

}  // namespace

OrbitEllipse EllipseFor(float e) {
    if (e == 0) {
        return {{kEllipseBase, kEllipseBase}, {0, 0}, kCircleHue, kEllipseBase / 2};
    }
    const float k = e > kWideEccentricity ? kWideStretch : kNarrowStretch;
    const engine::Vector2 size{(k + 100) * e + kEllipseBase, -50 * e + kEllipseBase};
    return {size, {k * e + kEllipseOffset, 0}, (1 - e) * kCircleHue, size.x / 2};
}

std::string Rounded(double value, int decimals) {
    return text::Format(text::RoundHalfEven(value, decimals));
}

std::string SevenDecimals(float value) {
    // Seven decimals of a single-precision field would show its binary noise (317.8 as
    // 317.7999878): the rounded value is written with the digits the field holds.
    const double rounded = text::RoundHalfEven(value, 7);
    return text::Format(static_cast<float>(rounded), "0.#######");
}

std::string MilesText(float kilometres) {
    const float miles = kilometres * MilesPerKilometre;
    return Rounded(miles, 4);
}

}  // namespace Orvenna::panels
