#include "scenes/UiObject.h"

#include "platform/ui/RectTransform.h"

namespace scenes {

engine::GameObject* MakeUi(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<ui::RectTransform>();
    return object;
}

}  // namespace scenes
