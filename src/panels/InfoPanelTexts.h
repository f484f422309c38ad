#pragma once

#include <string>

#include "model/ObjectInfo.h"
#include "model/RecordTypes.h"
#include "model/SystemComponent.h"

// The texts the panel's sections compose from a record, apart from the labels they go into.
namespace Orvenna::panels {

inline constexpr double LightYearsPerParsec = 3.26156;

// Every decimal the value has, fixed point, no exponent.
std::string AllDecimals(float value);
std::string AllDecimals(double value);

// Whether a galaxy-class sprite stands for the class: the ranges "E0-3", "E4-7" and "E8-9",
// an irregular class for a sprite with "I" in its name, or the sprite named after the class.
bool GalaxyIconMatches(const std::string& galaxyClass, const std::string& spriteName);

// Right ascension and declination, each on its line, then the parallax from the distance when
// the record has a parallax and a distance to take it from.
std::string AstrometryText(const ObjectInfo& record, const std::string& rightAscension,
                           const std::string& declination, const std::string& parallax);

// The same for a body of the system, whose parallax is taken from the system's distance.
std::string AstrometryText(const SystemComponent& comp, float distancePc,
                           const std::string& rightAscension, const std::string& declination,
                           const std::string& parallax);

// The name of a catalogue: Bayer and Flamsteed names, a proper name, or the code itself.
std::string CatalogName(const NullableString& code, const std::string& properName);

// The period label: in days up to a year and a day, in years above.
std::string PeriodText(float days, const std::string& period, const std::string& daysUnit,
                       const std::string& yearsUnit);

// Both masses of a pair; the second shows as unknown when it was not given and only stands
// in for the first.
std::string MassesText(float m1, float m2, bool secondKnown, const std::string& mass,
                       const std::string& solarMasses, const std::string& unknown);

}  // namespace Orvenna::panels
