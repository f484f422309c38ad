/*
 * Builds the display strings of an info panel from record values, catalogue codes and labels the
 * caller passes in, and matches galaxy classes to sprite names. The functions work on their
 * arguments alone and share only constants, so their calls need no order. Both astrometry
 * overloads go through one template, and the period text goes through the helpers that show every
 * decimal.
 */
#include "panels/InfoPanelTexts.h"

#include <array>
#include <string_view>

#include "platform/text/NumberFormat.h"

namespace Orvenna::panels {

namespace {

// "0." and 339 "#": the widest custom pattern, so no decimal is ever dropped.
const std::string& AllDecimalsPattern() {
    static const std::string pattern = "0." + std::string(339, '#');
    return pattern;
}

constexpr float kDaysShownAsDays = 366.0f;
// Close to 1/365, so 730 days become 730 * 0.00273973 = 2.0000029 years.
constexpr double kYearsPerDay = 0.00273973;
constexpr float kMilliarcsecondsParsec = 1000.0f;

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

template <std::size_t N>
bool ContainsAny(const std::string& text, const std::array<std::string_view, N>& parts) {
    for (std::string_view part : parts) {
        if (Contains(text, part)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string AllDecimals(float value) {
    return text::Format(value, AllDecimalsPattern());
}

std::string AllDecimals(double value) {
    return text::Format(value, AllDecimalsPattern());
}

bool GalaxyIconMatches(const std::string& galaxyClass, const std::string& spriteName) {
    static constexpr std::array<std::string_view, 4> low = {"E0", "E1", "E2", "E3"};
    static constexpr std::array<std::string_view, 4> middle = {"E4", "E5", "E6", "E7"};
    static constexpr std::array<std::string_view, 2> high = {"E8", "E9"};
    return (ContainsAny(galaxyClass, low) && spriteName == "E0-3") ||
           (ContainsAny(galaxyClass, middle) && spriteName == "E4-7") ||
           (ContainsAny(galaxyClass, high) && spriteName == "E8-9") ||
           (Contains(spriteName, "I") && Contains(galaxyClass, "I")) || spriteName == galaxyClass;
}

namespace {

// Works for either record type through their common field names; the distance comes in separately
// because the component overload gets it from its caller.
template <class Position>
std::string PositionText(const Position& at, float distancePc, const std::string& rightAscension,
                         const std::string& declination, const std::string& parallax) {
    std::string text = rightAscension + ": " + std::to_string(at.RAJ2000_h) + "ʰ " +
                       std::to_string(at.RAJ2000_m) + "ᵐ " + text::Format(at.RAJ2000_s) + "ˢ\n" +
                       declination + ": " + std::to_string(at.DEJ2000_d) + "° " +
                       std::to_string(at.DEJ2000_m) + "' " + text::Format(at.DEJ2000_s) + "\"\n";
    // The parallax is shown from the distance; without one it would read as infinite.
    if (at.PARALLAX != 0.0f && distancePc != 0.0f) {
        // The record's own parallax only decides whether this line appears. The number is 1000 /
        // distance, so 10 parsecs read as 100.
        text += parallax + ": " + text::Format(kMilliarcsecondsParsec / distancePc);
    }
    return text;
}

}  // namespace

std::string AstrometryText(const ObjectInfo& record, const std::string& rightAscension,
                           const std::string& declination, const std::string& parallax) {
    return PositionText(record, record.DISTANCE_PC, rightAscension, declination, parallax);
}

std::string AstrometryText(const SystemComponent& comp, float distancePc,
                           const std::string& rightAscension, const std::string& declination,
                           const std::string& parallax) {
    return PositionText(comp, distancePc, rightAscension, declination, parallax);
}

std::string CatalogName(const NullableString& code, const std::string& properName) {
    if (code == "BF") {
        return "Bayer Flamsteed";
    }
    // The null test must come first, as the tests after it read the string behind the code.
    if (!code || code->empty() || *code == "NAME") {
        return properName;
    }
    return *code;
}

std::string PeriodText(float days, const std::string& period, const std::string& daysUnit,
                       const std::string& yearsUnit) {
    // Exactly 366 days still show as days. Above that, the product with the double factor picks
    // the double overload, while plain days use the float one.
    if (days > kDaysShownAsDays) {
        return period + "\n" + AllDecimals(days * kYearsPerDay) + " " + yearsUnit;
    }
    return period + "\n" + AllDecimals(days) + " " + daysUnit;
}

std::string MassesText(float m1, float m2, bool secondKnown, const std::string& mass,
                       const std::string& solarMasses, const std::string& unknown) {
    const std::string second = secondKnown ? text::Format(m2) + " " + solarMasses : unknown;
    return mass + "₁: " + text::Format(m1) + " " + solarMasses + "\n" + mass + "₂: " + second;
}

}  // namespace Orvenna::panels
