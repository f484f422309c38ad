#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// A scene operation asked of a scene that is not there, as the engine raises it.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Scenes by name, made by their registered builders. Loads and unloads requested
// during a frame complete at its end; static state survives them, components don't.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);

    static AsyncOperation LoadSceneAsync(const std::string& name,
                                         LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single) {
        LoadSceneAsync(name, mode);
    }
    // Loads at once: for the app's first scene and for tests.
    static Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Throws SceneError when the scene is neither loaded nor on its way.
    static AsyncOperation UnloadSceneAsync(const std::string& name);
    static bool IsLoaded(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static std::vector<Scene*> LoadedScenes();

    // Where objects created outside a scene builder go.
    static Scene* SceneForNewObjects();
    static Scene* TemplateStore();

    // Completes the loads and unloads requested this frame (the loop calls it).
    static void ProcessPending();
    // Destroys every loaded scene and template at once; keeps the builders.
    static void ResetStatics();
    static void ClearBuilders();

private:
    static void DestroyScene(Scene* scene);
    static void Unload(Scene* scene);
};

}  // namespace engine
