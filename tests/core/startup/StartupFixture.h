#pragma once

#include <functional>
#include <string>

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "support/AppTest.h"

// Opens a main-menu scene whose only object carries CommonGlobals, as scene data sets it up.
class StartupTest : public AppTest {
protected:
    using Setup = std::function<void(CommonGlobals&)>;

    // Loads the scene and steps one frame, so the component has started.
    CommonGlobals* OpenMenu(const std::string& sceneName = "Main Menu - Halcyra",
                            Setup setup = {}) {
        engine::SceneManager::RegisterScene(sceneName, [setup](engine::Scene& scene) {
            auto* object = engine::GameObject::Create("CommonGlobals", &scene);
            auto* globals = object->AddComponent<CommonGlobals>();
            if (setup) {
                setup(*globals);
            }
        });
        engine::SceneManager::LoadSceneNow(sceneName);
        engine::Loop::Step();
        return CommonGlobals::Instance();
    }
};
