#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace scenes {

// A UI object of scene data: a new object named name under parent with its rectangle.
engine::GameObject* MakeUi(const std::string& name, engine::Transform* parent);
// A button of scene data: a UI object with an image and a button, shown or hidden.
engine::GameObject* MakeImageButton(const std::string& name, engine::Transform* parent,
                                    bool shown = true);
// A hint image of a tutorial, hidden until a step shows it.
engine::GameObject* MakeHint(const char* name, engine::Transform* canvas);

// A loading spinner of scene data named name under parent: hidden until its owner shows it, and
// turning while shown.
engine::GameObject* MakeSpinner(const std::string& name, engine::Transform* parent);

// A UI object under parent carrying a new T (a label, an image); the T.
template <class T>
T* AddUi(const std::string& name, engine::Transform* parent) {
    return MakeUi(name, parent)->AddComponent<T>();
}

}  // namespace scenes
