#include "panels/ComponentTexts.h"

#include "platform/text/NumberFormat.h"

namespace Orvenna::panels {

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
