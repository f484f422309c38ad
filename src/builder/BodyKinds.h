#pragma once

#include <string>

#include "model/RecordTypes.h"

// The catalogue's TYPE values that decide how a visited body is built, named once for the
// builder's files.
namespace bodykinds {

inline constexpr const char* kStellarBlackHole = "Stellar black hole";
inline constexpr const char* kSupermassiveBlackHole = "Supermassive black hole";
inline constexpr const char* kQuasar = "Quasar";
inline constexpr const char* kIntermediateMassBlackHole = "Intermediate mass black hole";
inline constexpr const char* kBLLac = "BL Lac";
inline constexpr const char* kBlazar = "Blazar";
inline constexpr const char* kRadioGalaxyCore = "Radio galaxy core";
inline constexpr const char* kLINER = "LINER";
inline constexpr const char* kSeyfert = "Seyfert";
inline constexpr const char* kMagnetar = "Magnetar";
inline constexpr const char* kSoftGammaRepeater = "Soft Gamma Repeater";
inline constexpr const char* kMassCenter = "Mass Center";
inline constexpr const char* kPlanet = "Planet";
inline constexpr const char* kDwarfPlanet = "Dwarf planet";
inline constexpr const char* kNatural = "Natural";
inline constexpr const char* kWhiteDwarf = "White Dwarf";
inline constexpr const char* kTerrestrial = "Terrestrial";
inline constexpr const char* kSingleStar = "Single Star";
inline constexpr const char* kBinarySystem = "Binary system";
inline constexpr const char* kSinglePlanet = "Single Planet";
inline constexpr const char* kPCEB = "PCEB";
inline constexpr const char* kBrownDwarf = "Brown Dwarf";
// The donor of an X-ray pair.
inline constexpr const char* kXray = "Xray";

// The close-pair kinds the builder gives a model of their own.
inline constexpr const char* kContactBinary = "Contact binary";
inline constexpr const char* kEllipsoidalBinary = "Ellipsoidal binary";
inline constexpr const char* kIntermediatePolar = "Intermediate polar";
inline constexpr const char* kSemiDetachedDisk = "Semi-detached disk";
inline constexpr const char* kSemiDetachedArc = "Semi-detached arc";

// Contains, on the TYPE as it stands.
bool Contains(const NullableString& text, const char* part);
// Contains, on the lower-cased TYPE.
bool ContainsLower(const NullableString& text, const char* lowerPart);
bool Is(const NullableString& text, const char* value);

// An active galactic nucleus or a massive black hole.
bool IsNucleus(const NullableString& type);
bool IsMagnetar(const NullableString& type);
// Pulsars and neutron stars, in any letter case.
bool IsPulsar(const NullableString& type);
// Disks and asteroid belts, in any letter case.
bool IsDiskOrBelt(const NullableString& type);

}  // namespace bodykinds
