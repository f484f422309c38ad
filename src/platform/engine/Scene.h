#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: it owns its objects; the root objects keep their order.
class Scene {
public:
    explicit Scene(std::string name, bool templateStore = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    bool IsTemplateStore() const { return templateStore_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Every living object of the scene in creation order.
    std::vector<GameObject*> AllObjects() const;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneManager;
    friend class Transform;

    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    // Deletes these objects (a destroyed hierarchy).
    void Free(const std::vector<GameObject*>& objects);

    std::string name_;
    bool templateStore_ = false;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
