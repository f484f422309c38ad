#include "scenes/PinBadgeTemplates.h"

#include <array>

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
}

}  // namespace scenes
