#pragma once

#include <string>

#include "model/ObjectInfo.h"
#include "model/SystemComponent.h"

// How the panel reads a body's kind: which component section and kind lines its type takes,
// and which icon its list item shows.
namespace Orvenna::panels {

// The row of the kind table a type takes; the first that fits wins.
enum class KindRow {
    Natural = 1,
    Disk,
    Magnetar,
    SoftGammaRepeater,
    Pulsar,
    Neutron,
    BlackHole,
    Xray,
    Star,
    Other,
};
KindRow DispatchRow(const std::string& type);
// Rows 1 and 2 fill the planetary section, the others the stellar one.
bool IsPlanetaryRow(KindRow row);

// Black holes and the active galaxies drawn as one (case-sensitive).
bool IsBlackHoleType(const std::string& type);

// A planet named by a catalogue ("J1407+6312"): J or B first, a sign, more than three
// digits, and not a Bonner Durchmusterung name.
bool IsCatalogueNamedPlanet(const std::string& name);

// The icon of a component list item. Without an icon the item keeps its template's sprite.
struct ItemIcon {
    enum class Colour { FromBase, White, WhiteDwarf };
    std::string name;
    int sizeDelta = 0;
    bool isMoon = false;
    bool hasIcon = false;
    Colour colour = Colour::FromBase;
};
ItemIcon ChooseItemIcon(const SystemComponent& c, const ObjectInfo& record);

// The key a planet's type icon is searched with: by subtype when it has one, else by type.
std::string PlanetIconKey(const NullableString& planetType, const NullableString& subtype);

// Lower case, and without white space.
std::string LowerCase(std::string text);
std::string WithoutWhiteSpace(std::string text);
// Set: present and not empty.
inline bool IsSet(const NullableString& text) {
    return text.has_value() && !text->empty();
}

}  // namespace Orvenna::panels
