#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace scenes {

// A language check on a template's root for one of its label pairs.
void AddLanguageCheck(engine::GameObject* root, ui::Text* plain, ui::RichText* rich);

// Each time a copy of the template turns on, the checks on its root fix their pairs for the UI
// language. Popups fill a hidden copy and then show it, so the show finds the texts in place.
void CheckLanguageWhenEnabled(engine::GameObject* root);

}  // namespace scenes
