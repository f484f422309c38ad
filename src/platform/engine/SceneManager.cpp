/*
 * Builds, tracks and tears down scenes, all held in one shared State. LoadSceneAsync and
 * UnloadSceneAsync only queue requests, which ProcessPending carries out in order through
 * LoadSceneNow and Unload. A load runs the registered builder while the new scene is active, so
 * new objects land in it. `loaded` owns the scenes and `active` is a bare pointer to one of them,
 * so removing a scene means repairing `active` as well.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace engine {
namespace {

struct Pending {
    enum class Kind { Load, Unload } kind;
    std::string name;
    // Read for loads only; unload requests just fill it in.
    LoadSceneMode mode;
    AsyncOperation operation;
};

struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene* active = nullptr;
    // Kept apart from `loaded`, so name lookups, counts and single-mode loads do not touch the
    // templates.
    std::unique_ptr<Scene> templates;
    std::vector<Pending> pending;
};

// Allocated once and never deleted, so it stays usable during static teardown.
State& S() {
    static auto* state = new State();
    return *state;
}

}  // namespace

// Empties the scene but leaves deleting the Scene to the caller. The roots are a copied list, so
// objects leaving the scene do not disturb the loop.
void SceneManager::DestroyScene(Scene* scene) {
    // Last root first: each one then leaves the scene's lists from their end.
    const std::vector<GameObject*> roots = scene->GetRootGameObjects();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        Lifecycle::DestroyNow(*root);
    }
    scene->loaded_ = false;
}

void SceneManager::Unload(Scene* scene) {
    // Runs while the scene is still listed, so code called during the teardown can still find it
    // by name.
    DestroyScene(scene);
    auto& loaded = S().loaded;
    auto it = std::find_if(loaded.begin(), loaded.end(),
                           [scene](const auto& owned) { return owned.get() == scene; });
    // Declared out here so the scene is deleted at the end of the method, once `active` no longer
    // points to it.
    std::unique_ptr<Scene> gone;
    if (it != loaded.end()) {
        gone = std::move(*it);
        loaded.erase(it);
    }
    if (S().active == scene) {
        // The oldest scene still loaded takes over: with A, B and C loaded and B active, unloading
        // B makes A active.
        S().active = loaded.empty() ? nullptr : loaded.front().get();
    }
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder.
    S().builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) {
    return S().builders.count(name) > 0;
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    AsyncOperation operation;
    // The name is not checked here; an unregistered one is logged when the request is processed.
    S().pending.push_back({Pending::Kind::Load, name, mode, operation});
    return operation;
}

Scene* SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    // Looked up before anything is unloaded, so an unknown name leaves the current scenes as they
    // are.
    auto builder = S().builders.find(name);
    if (builder == S().builders.end()) {
        Log::Line("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return nullptr;
    }
    // Adding a loaded scene returns the existing one without running its builder. Single mode has
    // no such shortcut: it unloads even a scene of the same name and builds it afresh.
    if (mode == LoadSceneMode::Additive && IsLoaded(name)) {
        return GetSceneByName(name);
    }
    if (mode == LoadSceneMode::Single) {
        while (!S().loaded.empty()) {
            Unload(S().loaded.back().get());
        }
    }
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    raw->loaded_ = true;
    S().loaded.push_back(std::move(scene));
    // Chosen before the builder runs. Adding B while A is active gives A; a single load, or one
    // with no active scene, gives the new scene.
    Scene* activeAfter =
        (mode == LoadSceneMode::Single || S().active == nullptr) ? raw : S().active;
    // Objects the builder creates belong to the scene being built.
    S().active = raw;
    Lifecycle::BeginDeferred();
    try {
        builder->second(*raw);
    } catch (const std::exception& error) {
        // The scene stays loaded with whatever was built before the exception, and is still
        // returned.
        Log::Line("Exception while building scene '" + name + "': " + error.what());
    }
    // Overrides a SetActiveScene call made by the builder. It comes before EndDeferred, so
    // whatever that call runs sees the final active scene.
    S().active = activeAfter;
    Lifecycle::EndDeferred();
    return raw;
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
    // A queued load is enough, because requests run in order: a load and then an unload of the
    // same name find the scene in place.
    const bool loading = std::any_of(S().pending.begin(), S().pending.end(), [&](const Pending& p) {
        return p.kind == Pending::Kind::Load && p.name == name;
    });
    if (!IsLoaded(name) && !loading) {
        throw SceneError("Scene to unload is invalid: '" + name + "' is not loaded");
    }
    AsyncOperation operation;
    S().pending.push_back({Pending::Kind::Unload, name, LoadSceneMode::Additive, operation});
    return operation;
}

bool SceneManager::IsLoaded(const std::string& name) {
    return GetSceneByName(name) != nullptr;
}

Scene* SceneManager::GetActiveScene() {
    return S().active;
}

// Only a scene in `loaded` is accepted; null or the template store returns false and leaves the
// active scene unchanged.
bool SceneManager::SetActiveScene(Scene* scene) {
    for (const auto& loaded : S().loaded) {
        if (loaded.get() == scene) {
            S().active = scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (const auto& scene : S().loaded) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

int SceneManager::sceneCount() {
    return static_cast<int>(S().loaded.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    if (index < 0 || index >= sceneCount()) {
        return nullptr;
    }
    return S().loaded[static_cast<size_t>(index)].get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> result;
    for (const auto& scene : S().loaded) {
        result.push_back(scene.get());
    }
    return result;
}

Scene* SceneManager::SceneForNewObjects() {
    if (S().active != nullptr) {
        return S().active;
    }
    // With no active scene, an ordinary loaded scene is made to hold the object. It becomes active
    // and is unloaded like the others.
    auto scene = std::make_unique<Scene>("Untitled");
    scene->loaded_ = true;
    S().active = scene.get();
    S().loaded.push_back(std::move(scene));
    return S().active;
}

Scene* SceneManager::TemplateStore() {
    if (!S().templates) {
        S().templates = std::make_unique<Scene>("Templates", true);
    }
    return S().templates.get();
}

void SceneManager::ProcessPending() {
    // The queue is taken out first, so requests made by builders or teardown code during this pass
    // wait for the next call.
    auto pending = std::move(S().pending);
    S().pending.clear();
    for (auto& request : pending) {
        if (request.kind == Pending::Kind::Load) {
            LoadSceneNow(request.name, request.mode);
        } else if (Scene* scene = GetSceneByName(request.name)) {
            Unload(scene);
        } else {
            Log::Line("Scene '" + request.name + "' is not loaded; nothing to unload.");
        }
        // Completed even when the load failed or there was nothing to unload, so a caller polling
        // the operation is not left waiting.
        request.operation.Complete();
    }
}

void SceneManager::ResetStatics() {
    S().pending.clear();
    while (!S().loaded.empty()) {
        Unload(S().loaded.back().get());
    }
    S().active = nullptr;
    // The template store is not in `loaded`, so the loop above misses it; its objects are
    // destroyed first, then the store itself.
    if (S().templates) {
        DestroyScene(S().templates.get());
        S().templates.reset();
    }
}

void SceneManager::ClearBuilders() {
    S().builders.clear();
}

}  // namespace engine
