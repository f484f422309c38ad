/*
 * Resets shared UI state by handing the work to five classes, one after another.
 */
#include "platform/ui/UiStatics.h"

#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Popups.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Views.h"

namespace ui {

void UiStatics::ResetAll() {
    Signals::ResetStatics();
    Views::ResetStatics();
    Popups::ResetStatics();
    Selectable::ResetStatics();
    CanvasUpdateRegistry::ResetStatics();
}

}  // namespace ui
