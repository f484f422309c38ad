/*
 * Hands the component itself to its listeners when it is enabled.
 */
#include "platform/ui/EnableTrigger.h"

namespace ui {

void EnableTrigger::OnEnable() {
    onEnable.Invoke(*this);
}

}  // namespace ui
