#pragma once

#include <string>
#include <type_traits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiObject.h"

// Scene data shared by the menus' list screens.
namespace scenes {

// The height the menus' lists show their rows in.
inline constexpr float kMenuListHeight = 1200;

// A list named name under parent: the adapter on it, its rows made from rowTemplate under its
// "Content" child.
template <class Adapter>
Adapter* MakeMenuList(const std::string& name, engine::Transform* parent,
                      engine::GameObject* rowTemplate) {
    engine::GameObject* object = MakeUi(name, parent);
    auto* content = MakeUi("Content", object->transform())->GetComponent<ui::RectTransform>();
    auto* list = object->AddComponent<Adapter>();
    list->Parameters.itemPrefab = rowTemplate;
    list->Parameters.content = content;
    list->Parameters.viewportHeight = kMenuListHeight;
    return list;
}

// A button named name under parent that runs the list's action while the list lives. The
// list alone names the adapter, so that an action it inherits fits too.
template <class Adapter>
void AddListButton(const std::string& name, engine::Transform* parent, Adapter* list,
                   void (std::type_identity_t<Adapter>::*action)()) {
    auto* button = AddUi<ui::Button>(name, parent);
    button->onClick.AddListener([self = engine::Ref<Adapter>(list), action] {
        if (Adapter* live = self.get()) {
            (live->*action)();
        }
    });
}

}  // namespace scenes
