#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;
struct Vector3;
struct Quaternion;

// A named object in a scene: a transform, a tag, a layer, an active flag and the
// components attached to it.
class GameObject : public Object {
public:
    // New objects go to the active scene, or under the parent's scene.
    static GameObject* Create(std::string name = "GameObject");
    static GameObject* Create(std::string name, Scene* scene);
    static GameObject* Create(std::string name, Transform* parent);
    // A template lives outside the loaded scenes: it is never stepped nor found,
    // and its components do not wake until it is instantiated.
    static GameObject* CreateTemplate(std::string name);
    // A deep copy of the object, its children and their components, placed under
    // parent (or at the scene root). The copy is named "<name>(Clone)".
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const T* originalComponent, Transform* parent = nullptr);

    // The first active object with that name in the loaded scenes; a name with "/"
    // is a path from a root object.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool IsTemplate() const;
    bool CompareTag(std::string_view other) const { return tag == other; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // A component that scene data leaves switched off: it wakes, but is not enabled until
    // someone enables it.
    template <class T, class... Args>
    T* AddDisabledComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Adds a copy of another object's component, as Instantiate does; null when
    // that component type cannot be copied.
    Component* CopyComponent(const Component& source);
    // This object and its descendants, depth first, self first.
    std::vector<GameObject*> Hierarchy(bool includeInactive) const;
    // This object and its ancestors, nearest first.
    std::vector<GameObject*> Ancestry(bool includeInactive) const;
    // The object this one hangs from; null at a root.
    GameObject* Parent() const;

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Transform;
    friend class SceneManager;
    explicit GameObject(std::string objectName);

    Component* Attach(std::unique_ptr<Component> component,
                      std::unique_ptr<Component> (*cloner)(const Component&));
    void DetachDead();

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool dying_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
std::unique_ptr<class Component> CloneComponentAs(const Component& source) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(source));
    } else {
        return nullptr;
    }
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), &CloneComponentAs<T>);
    return raw;
}

template <class T, class... Args>
T* GameObject::AddDisabledComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddDisabledComponent takes a component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->enabled_ = false;
    Attach(std::move(component), &CloneComponentAs<T>);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get()); found && IsAlive(found)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get()); found && IsAlive(found)) {
            result.push_back(found);
        }
    }
    return result;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    for (GameObject* object : Hierarchy(includeInactive)) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    for (GameObject* object : Hierarchy(includeInactive)) {
        for (T* found : object->GetComponents<T>()) {
            result.push_back(found);
        }
    }
    return result;
}

// Walks up the parents in place: asked every frame by some components, so it builds no list.
template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object != nullptr; object = object->Parent()) {
        if (!includeInactive && !object->activeInHierarchy()) {
            continue;
        }
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::Instantiate(const T* originalComponent, Transform* parent) {
    if (originalComponent == nullptr || originalComponent->gameObject() == nullptr) {
        return nullptr;
    }
    const GameObject* source = originalComponent->gameObject();
    size_t index = 0;
    for (; index < source->components_.size(); ++index) {
        if (source->components_[index].get() == originalComponent) {
            break;
        }
    }
    GameObject* copy = Instantiate(source, parent);
    if (copy == nullptr || index >= copy->components_.size()) {
        return nullptr;
    }
    return dynamic_cast<T*>(copy->components_[index].get());
}

}  // namespace engine
