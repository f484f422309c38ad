#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace ui {

// Shows a tooltip over its object; the first of its texts is the tooltip's text.
class TooltipTrigger : public engine::Component {
public:
    std::vector<std::string> texts;

    // The tooltip's text, empty when there is none.
    std::string text() const { return texts.empty() ? std::string() : texts.front(); }
    void SetText(std::string value);
};

}  // namespace ui
