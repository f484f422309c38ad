/*
 * Keeps each label pair in a check component on the template's root; the enable handler looks the
 * checks up when it runs, so pairs can be added before or after the handler is.
 */
#include "scenes/LanguageCheck.h"

#include "core/PrefabCheckLanguage.h"
#include "platform/ui/EnableTrigger.h"

namespace scenes {

void AddLanguageCheck(engine::GameObject* root, ui::Text* plain, ui::RichText* rich) {
    auto* check = root->AddComponent<PrefabCheckLanguage>();
    check->text = plain;
    check->richText = rich;
}

void CheckLanguageWhenEnabled(engine::GameObject* root) {
    root->AddComponent<ui::EnableTrigger>()->onEnable.AddListener([](ui::EnableTrigger& shown) {
        for (PrefabCheckLanguage* check :
             shown.gameObject()->GetComponents<PrefabCheckLanguage>()) {
            check->CheckLanguage();
        }
    });
}

}  // namespace scenes
