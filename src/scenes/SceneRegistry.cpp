#include "scenes/SceneRegistry.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace scenes {

void RegisterAllScenes() {
    for (const std::string& name : MainMenuScenes()) {
        engine::SceneManager::RegisterScene(name, [](engine::Scene& scene) {
            // The menu canvas every edition's menu hangs from.
            engine::GameObject::Create("Canvas", &scene);
        });
    }
}

}  // namespace scenes
