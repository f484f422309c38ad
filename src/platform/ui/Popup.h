#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

namespace ui {

// One shown instance of a popup template (see Popups). Its labels and buttons are reached
// by child index. The buttons named in closeButtons (child paths such as "1/4/0" by index
// or "Content/Ok" by name) hide and destroy the instance they belong to.
class Popup : public engine::Component {
public:
    std::string popupName;
    std::vector<std::string> closeButtons;

    void Show();
    void Hide();
    // Hides the popup and destroys its object at the end of the frame.
    void HideAndDestroy();
    bool isVisible() const;

    // The object reached from the popup's root by child indices; null when one is missing.
    engine::GameObject* ChildAt(std::initializer_list<int> indices) const;

    void Awake() override;

private:
    engine::GameObject* ResolvePath(const std::string& path) const;
};

}  // namespace ui
