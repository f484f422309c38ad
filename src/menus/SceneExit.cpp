/*
 * Asks the engine to quit as soon as the component starts.
 */
#include "menus/SceneExit.h"

#include "platform/engine/Application.h"

void SceneExit::Start() {
    engine::Application::Quit();
}
