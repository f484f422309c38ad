#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {

class CloneMap;
class GameObject;
class Transform;

// A script attached to a scene object. The engine calls Awake when it is added
// (or when its object first becomes active), OnEnable/OnDisable as it turns on and
// off, Start before its first Update, FixedUpdate once per physics step (zero or
// more times a frame, before Update), then Update and LateUpdate every frame, and
// OnDestroy when it goes away. Callbacks that throw are logged; the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that does not override one of these is skipped by its pass from the second
    // frame on (the base versions tell the loop so).
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // Called on a copy made by Instantiate once the whole hierarchy is copied, before it wakes:
    // a component that keeps handles to parts of its own hierarchy points them at the copy's.
    virtual void RemapReferences(const CloneMap& /*copies*/) {}

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    // The name of the object the component sits on.
    const std::string& name() const;
    // The class name without namespace, for log lines and object names.
    std::string TypeName() const;
    static std::string ShortTypeName(const std::type_info& type);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Runs the routine up to its first wait, then lets the frame loop step it.
    // Refused (and logged) while the object is inactive, like the engine does.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

private:
    friend class Lifecycle;
    friend class GameObject;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool on_ = false;  // OnEnable called without a matching OnDisable
    bool registered_ = false;
    std::uint64_t order_ = 0;      // registration order, for the loop's creation-order passes
    std::size_t activeIndex_ = 0;  // its place in the loop's list of components that are on
    std::uint8_t idlePasses_ = 0;  // the per-frame passes it has no callback for
};

}  // namespace engine

#include "platform/engine/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInParent<T>(includeInactive) : nullptr;
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
