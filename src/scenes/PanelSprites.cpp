#include "scenes/PanelSprites.h"

#include <initializer_list>
#include <vector>

#include "platform/engine/Sprite.h"

namespace scenes {

namespace {

// Body billboards: the comparison page finds them by a part of their name, so the Solar
// System's own bodies come first.
constexpr std::initializer_list<const char*> kBillboards = {
    "icon_earth",  "icon_jupiter", "icon_moon",  "Mercury",     "venus",       "Mars",
    "Saturn",      "Uranus",       "Neptune",    "icon_barren", "icon_debris", "icon_jovian",
    "joviantail",  "puffy",        "hotjovian",  "coldjovian",  "pplanet",     "frozenworld",
    "lavaworld",   "earthlike",    "waterworld", "chthonian",   "hotbarren",   "unknown",
    "Billboard1",  "Billboard4",   "BlackHole",  "Magnetar",    "Pulsar",      "EnvelopedStar",
    "UnknownStar", "Ldwarf",       "Ydwarf",     "Tdwarf"};

// By position: 12 is the giant planets' icon, 16 the natural satellites'.
constexpr std::initializer_list<const char*> kPlanetTypeIcons = {
    "Terrestrial", "Barren",   "SuperEarth", "Earthlike",   "Waterworld",      "Lavaworld",
    "Frozenworld", "Venusian", "Chthonian",  "Neptunian",   "Jovian",          "Superpuff",
    "GiantPlanet", "Icygiant", "Gasgiant",   "DwarfPlanet", "NaturalSatellite"};

// One image per system type, in the order of the system-type list.
constexpr std::initializer_list<const char*> kSystemTypeImages = {
    "SystemTypeSingle",  "SystemTypeBinary", "SystemTypeTernary",   "SystemTypeQuaternary",
    "SystemTypeQuinary", "SystemTypeSenary", "SystemTypeSeptenary", "SystemTypeSinglePlanet"};

// Named as the mass classes of the planet-class list.
constexpr std::initializer_list<const char*> kMassClasses = {
    "Asteroidan", "Mercurian", "Subterran", "Terran", "Superterran", "Neptunian", "Jovian"};

void Fill(std::vector<engine::SpritePtr>& list, std::initializer_list<const char*> names) {
    if (!list.empty()) {
        return;
    }
    for (const char* name : names) {
        list.push_back(engine::MakeSprite(name));
    }
}

void FillOne(engine::SpritePtr& sprite, const char* name) {
    if (!sprite) {
        sprite = engine::MakeSprite(name);
    }
}

}  // namespace

void SetPanelSprites(CommonGlobals& globals) {
    Fill(globals.BillboardSprites, kBillboards);
    Fill(globals.PlanetTypesIcons, kPlanetTypeIcons);
    Fill(globals.SystemTypeImages, kSystemTypeImages);
    Fill(globals.MassClasses, kMassClasses);
    FillOne(globals.DefaultSprite, "DefaultSprite");
    FillOne(globals.DefaultMoonSprite, "DefaultMoon");
    FillOne(globals.DefaultDiskIcon, "DiskIcon");
    FillOne(globals.VariableStarSprite, "VariableStar");
}

}  // namespace scenes
