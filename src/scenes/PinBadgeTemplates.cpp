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

// The pin icons of the app's sprite sheet.
constexpr std::array<const char*, 9> kPinIcons = {
    "singleStar", "blackhole",     "PSR",    "magnetar",  "planet, saturn, astronomy, galaxy",
    "Debris",     "envelopedStar", "NSorBH", "browndwarf"};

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
