/*
 * Owns the objects of a scene and keeps its roots in a second list of bare pointers. Adopt takes
 * an object in, Release hands its ownership back out, and Free takes out a whole batch before
 * deleting it. An object that leaves `objects_` must leave `roots_` too, or a dangling pointer
 * stays behind.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {

Scene::Scene(std::string name, bool templateStore)
    : name_(std::move(name)), templateStore_(templateStore) {}

Scene::~Scene() {
    roots_.clear();
    // Children before parents so no object outlives the one it hangs from.
    while (!objects_.empty()) {
        objects_.pop_back();
    }
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    for (GameObject* root : roots_) {
        if (IsAlive(root)) {
            result.push_back(root);
        }
    }
    return result;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> result;
    for (const auto& object : objects_) {
        if (IsAlive(object.get())) {
            result.push_back(object.get());
        }
    }
    return result;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    // An object without a transform has no parent to hang from, so it counts as a root.
    if (raw->transform() == nullptr || raw->transform()->parent() == nullptr) {
        roots_.push_back(raw);
    }
}

// Both lists are searched from their end: a scene torn down last object first (as the scene
// manager unloads) then releases each object in constant time.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    if (auto root = std::find(roots_.rbegin(), roots_.rend(), object); root != roots_.rend()) {
        // A reverse iterator's base() is one element further on, hence the step. With roots A, B,
        // C and C found, root.base() is the end and next(root).base() is C.
        roots_.erase(std::next(root).base());
    }
    auto it = std::find_if(objects_.rbegin(), objects_.rend(),
                           [object](const auto& owned) { return owned.get() == object; });
    if (it == objects_.rend()) {
        return nullptr;
    }
    // Moved out before the erase, which would otherwise delete the object.
    std::unique_ptr<GameObject> released = std::move(*it);
    objects_.erase(std::next(it).base());
    return released;
}

// Deletes in reverse of the given order, so a list of parent then child deletes the child first.
// Duplicates and objects of other scenes are skipped, because Release returns null for them.
void Scene::Free(const std::vector<GameObject*>& objects) {
    std::vector<std::unique_ptr<GameObject>> doomed;
    for (GameObject* object : objects) {
        if (auto released = Release(object)) {
            doomed.push_back(std::move(released));
        }
    }
    while (!doomed.empty()) {
        doomed.pop_back();
    }
}

}  // namespace engine
