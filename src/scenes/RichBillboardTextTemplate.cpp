#include "scenes/RichBillboardTextTemplate.h"

#include "platform/ui/RichText.h"
#include "sector/LookAtCamera.h"

namespace scenes {

engine::GameObject* BuildRichBillboardTextTemplate() {
    engine::GameObject* label = engine::GameObject::CreateTemplate("RichBillboardText");
    auto* text = label->AddComponent<ui::RichText>();
    text->alignment = ui::TextAlignment::MiddleCenter;
    text->enableWordWrapping = false;
    // Billboards read the same from wherever the camera looks.
    label->AddComponent<LookAtCamera>();
    return label;
}

}  // namespace scenes
