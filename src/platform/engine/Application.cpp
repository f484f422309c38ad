/*
 * Stores the pause or focus flag before broadcasting it, so a callback that asks Application sees
 * the new state; repeating the current value broadcasts again.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Component.h"
#include "platform/engine/Lifecycle.h"

namespace engine {

void Application::SetPaused(bool paused) {
    paused_ = paused;
    Lifecycle::Broadcast(
        [](Component& component, bool value) { component.OnApplicationPause(value); }, paused);
}

void Application::SetFocused(bool focused) {
    focused_ = focused;
    Lifecycle::Broadcast(
        [](Component& component, bool value) { component.OnApplicationFocus(value); }, focused);
}

}  // namespace engine
