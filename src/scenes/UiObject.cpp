#include "scenes/UiObject.h"

#include "extras/LoadingAnimation.h"
#include "platform/ui/RectTransform.h"

namespace scenes {

engine::GameObject* MakeUi(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<ui::RectTransform>();
    return object;
}

engine::GameObject* MakeSpinner(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = MakeUi(name, parent);
    object->AddComponent<LoadingAnimation>();
    object->SetActive(false);
    return object;
}

}  // namespace scenes
