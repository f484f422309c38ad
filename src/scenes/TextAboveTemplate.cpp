#include "scenes/TextAboveTemplate.h"

#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "sector/PinText.h"

namespace scenes {

engine::GameObject* BuildTextAboveTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("TextAbove");
    auto* rect = root->AddComponent<ui::RectTransform>();
    rect->sizeDelta = {200, 40};
    auto* group = root->AddComponent<ui::CanvasGroup>();
    // Faded in by the pin label once its target is in view.
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    root->AddComponent<PinText>();

    // The sector view lifts the holder's first child, so the title sits one level down.
    engine::GameObject* holder = engine::GameObject::Create("Holder", root->transform());
    holder->AddComponent<ui::RectTransform>()->sizeDelta = {200, 40};
    engine::GameObject* title = engine::GameObject::Create("Title", holder->transform());
    auto* titleRect = title->AddComponent<ui::RectTransform>();
    titleRect->sizeDelta = {200, 40};
    auto* text = title->AddComponent<ui::RichText>();
    text->fontSize = 24.0f;
    text->alignment = ui::TextAlignment::MiddleCenter;
    text->enableWordWrapping = false;
    return root;
}

}  // namespace scenes
