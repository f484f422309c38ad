#pragma once

#include <string>
#include <type_traits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "scenes/UiObject.h"

// The small parts the search scene's builders share.
namespace scenes::searchparts {

// A call of action on the component while it lives, with the event's arguments when action
// takes them; nothing once the component is gone.
template <class T, class Action>
auto WhileAlive(T* target, Action action) {
    return [self = engine::Ref<T>(target), action](auto&&... args) {
        T* live = self.get();
        if (live == nullptr) {
            return;
        }
        if constexpr (std::is_invocable_v<Action, T&, decltype(args)...>) {
            action(*live, args...);
        } else {
            action(*live);
        }
    };
}

inline ui::Button* MakeButton(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = MakeUi(name, parent);
    object->AddComponent<ui::Image>();
    return object->AddComponent<ui::Button>();
}

inline ui::Toggle* MakeToggle(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = MakeUi(name, parent);
    object->AddComponent<ui::Image>();
    return object->AddComponent<ui::Toggle>();
}

}  // namespace scenes::searchparts
