#include "scenes/PinBadgeTemplates.h"

#include <array>
#include <string>

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes {
namespace {

// The pin icons of the app's sprite sheet, at the places the lists and panels read them by:
// 0 black hole, 3 magnetar, 4 neutron star, 10 brown dwarf. Other readers look icons up by name.
constexpr std::array<const char*, 11> kPinIcons = {
    "blackhole",    "singleStar", "envelopedStar",
    "magnetar",     "PSR",        "planet, saturn, astronomy, galaxy",
    "Debris",       "NSorBH",     "whiteDwarf",
    "variableStar", "browndwarf"};

// The planet looks of the billboard sheet that the lists read, by their place on the sheet;
// the places between hold looks no list shows.
struct SheetSprite {
    std::size_t index;
    const char* name;
};
constexpr std::array<SheetSprite, 15> kBillboardLooks = {{{0, "TerrestrialUnknownZone"},
                                                          {2, "GiantCold"},
                                                          {5, "Earthlike"},
                                                          {7, "FrozenWorld"},
                                                          {9, "TerrestrialHot"},
                                                          {10, "GiantHot"},
                                                          {11, "GiantWarm"},
                                                          {13, "LavaWorld"},
                                                          {19, "TerrestrialCold"},
                                                          {21, "UnknownPlanet"},
                                                          {23, "Venusian"},
                                                          {24, "WaterWorld"},
                                                          {32, "SuperPuff"},
                                                          {33, "ChthonianPlanet"},
                                                          {87, "NaturalSatellite"}}};
constexpr std::size_t kBillboardSheetSize = 88;

void SetBillboardLooks(CommonGlobals& globals) {
    globals.BillboardSprites.assign(kBillboardSheetSize, nullptr);
    for (std::size_t i = 0; i < kBillboardSheetSize; ++i) {
        globals.BillboardSprites[i] = engine::MakeSprite("Billboard" + std::to_string(i));
    }
    for (const SheetSprite& look : kBillboardLooks) {
        globals.BillboardSprites[look.index] = engine::MakeSprite(look.name);
    }
}

// One image per system type, in the order of the system-type table.
void SetSystemTypeImages(CommonGlobals& globals) {
    globals.SystemTypeImages.clear();
    for (const std::string& type : CommonGlobals::sysTypes) {
        globals.SystemTypeImages.push_back(engine::MakeSprite(type));
    }
}

template <class T>
engine::GameObject* BadgeTemplate(const char* name) {
    engine::GameObject* badge = engine::GameObject::CreateTemplate(name);
    badge->AddComponent<ui::RectTransform>()->sizeDelta = {50, 50};
    badge->AddComponent<T>();
    return badge;
}

}  // namespace

void SetPinBadges(CommonGlobals& globals) {
    globals.PinObjectNumberPrefab = BadgeTemplate<ui::Text>("PinObjectNumber");
    globals.PinObjectImagePrefab = BadgeTemplate<ui::Image>("PinObjectImage");
    globals.PinIcons.clear();
    for (const char* icon : kPinIcons) {
        globals.PinIcons.push_back(engine::MakeSprite(icon));
    }
    SetBillboardLooks(globals);
    SetSystemTypeImages(globals);
}

}  // namespace scenes
