/*
 * Switches on the badge, review and spacer objects at start in the Halcyra edition's scene,
 * skipping unset references; elsewhere they stay untouched.
 */
#include "extras/AboutMenu.h"

#include "core/CommonGlobals.h"
#include "extras/ExtrasNames.h"

void AboutMenu::Start() {
    CommonGlobals::LogAnalyticsEvent("AboutMenu", "StartFunction", "ok");
    if (CommonGlobals::scene != extras::names::HalcyraEdition) {
        return;
    }
    for (const auto& shown : {Badge, Review, Space}) {
        if (engine::GameObject* object = shown.get()) {
            object->SetActive(true);
        }
    }
}
