#include "scenes/PanelSprites.h"

#include <initializer_list>
#include <string>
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

// The planet looks the menu lists read by their place on the same sheet. Their names hold
// none of the names the comparison page searches for, so its search still finds its own
// billboards first; the comparison's billboards take the free places in their order.
struct SheetLook {
    std::size_t index;
    const char* name;
};
constexpr std::initializer_list<SheetLook> kListLooks = {
    {0, "RockyNoZoneLook"},  {2, "ColdGiantLook"},    {5, "EarthTwinLook"},
    {7, "IceWorldLook"},     {9, "HotRockyLook"},     {10, "HotGiantLook"},
    {11, "WarmGiantLook"},   {13, "MoltenWorldLook"}, {19, "ColdRockyLook"},
    {21, "NoKnownTypeLook"}, {23, "CloudyWorldLook"}, {24, "OceanWorldLook"},
    {32, "PuffyGiantLook"},  {33, "DarkCoreLook"},    {87, "SatelliteLook"}};
constexpr std::size_t kSheetSize = 88;

void FillBillboardSheet(std::vector<engine::SpritePtr>& sheet) {
    if (!sheet.empty()) {
        return;
    }
    sheet.assign(kSheetSize, nullptr);
    for (const SheetLook& look : kListLooks) {
        sheet[look.index] = engine::MakeSprite(look.name);
    }
    auto next = kBillboards.begin();
    for (std::size_t i = 0; i < kSheetSize; ++i) {
        if (sheet[i]) {
            continue;
        }
        sheet[i] = engine::MakeSprite(next != kBillboards.end() ? std::string(*next++)
                                                                : "Sheet" + std::to_string(i));
    }
}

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
    FillBillboardSheet(globals.BillboardSprites);
    Fill(globals.PlanetTypesIcons, kPlanetTypeIcons);
    Fill(globals.SystemTypeImages, kSystemTypeImages);
    Fill(globals.MassClasses, kMassClasses);
    FillOne(globals.DefaultSprite, "DefaultSprite");
    FillOne(globals.DefaultMoonSprite, "DefaultMoon");
    FillOne(globals.DefaultDiskIcon, "DiskIcon");
    FillOne(globals.VariableStarSprite, "VariableStar");
}

}  // namespace scenes
