#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Base of the scene-wide components: one registered instance of T at a time.
// The registration is a weak handle, so an instance whose object was destroyed
// with its scene counts as absent and the next access finds or makes another.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (T* current = instance_.get()) {
            return current;
        }
        if (T* found = engine::FindFirstObjectByType<T>()) {
            instance_ = found;
            return found;
        }
        auto* object = engine::GameObject::Create(engine::Component::ShortTypeName(typeid(T)));
        T* created = object->AddComponent<T>();
        if (!instance_) {
            instance_ = created;
        }
        return instance_.get();
    }

    // The first instance to wake registers itself; later ones keep running
    // unregistered. Derived classes that override Awake call Singleton::Awake.
    virtual void RegisterInstance() {
        if (!instance_) {
            instance_ = static_cast<T*>(this);
        }
    }

    void Awake() override { RegisterInstance(); }

    static bool HasInstance() { return static_cast<bool>(instance_); }
    // The registered instance, or null; never finds or makes one.
    static T* ExistingInstance() { return instance_.get(); }
    static void ResetStatics() { instance_ = nullptr; }

private:
    static inline engine::Ref<T> instance_;
};
