/*
 * Replaces the first text, or adds it when the list is empty; later texts stay.
 */
#include "platform/ui/TooltipTrigger.h"

namespace ui {

void TooltipTrigger::SetText(std::string value) {
    if (texts.empty()) {
        texts.push_back(std::move(value));
        return;
    }
    texts.front() = std::move(value);
}

}  // namespace ui
