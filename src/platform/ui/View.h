#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace ui {

// A named screen of the UI. Showing and hiding switch its object on and off. A view with
// showAtStart off hides itself when it starts, so scene data can build every view active
// and let the ones not wanted yet disappear; components that must wake on a hidden view
// sit before the view component on its object.
class View : public engine::Component {
public:
    std::string viewName;
    bool showAtStart = true;

    void Show();
    void Hide();
    bool isVisible() const;

    void Start() override;
};

}  // namespace ui
