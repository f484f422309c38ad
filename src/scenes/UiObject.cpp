/*
 * Makes the small UI objects that scene templates are put together from. The helpers all start
 * from MakeUi, which supplies the rectangle, and then add their own components and set whether the
 * object starts active.
 */
#include "scenes/UiObject.h"

#include "extras/LoadingAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace scenes {

engine::GameObject* MakeUi(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<ui::RectTransform>();
    return object;
}

engine::GameObject* MakeImageButton(const std::string& name, engine::Transform* parent,
                                    bool shown) {
    engine::GameObject* object = MakeUi(name, parent);
    object->AddComponent<ui::Image>();
    object->AddComponent<ui::Button>();
    // Sets the state in both cases, so the caller's choice holds whatever state a new object has.
    object->SetActive(shown);
    return object;
}

engine::GameObject* MakeHint(const char* name, engine::Transform* canvas) {
    engine::GameObject* hint = MakeUi(name, canvas);
    hint->AddComponent<ui::Image>();
    hint->SetActive(false);
    return hint;
}

engine::GameObject* MakeSpinner(const std::string& name, engine::Transform* parent) {
    // The animation is added before the object is switched off, so an owner needs only to activate
    // it.
    engine::GameObject* object = MakeUi(name, parent);
    object->AddComponent<LoadingAnimation>();
    object->SetActive(false);
    return object;
}

}  // namespace scenes
