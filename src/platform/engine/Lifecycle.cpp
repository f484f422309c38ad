#include "platform/engine/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace engine {
namespace {

struct PendingDestroy {
    std::weak_ptr<Object::Liveness> token;
    double dueTime;
};

struct State {
    std::vector<Ref<Component>> components;
    std::vector<Ref<Component>> deferred;
    int deferDepth = 0;
    std::vector<PendingDestroy> destroys;
    // Some component has turned on since the last start pass; without one there is
    // nothing to start and the frame skips the scan.
    bool startsPending = false;
};

State& S() {
    static auto* state = new State();
    return *state;
}

void PruneDead() {
    std::erase_if(S().components, [](const Ref<Component>& ref) { return !ref; });
}

// Calls fn on each component registered when the pass began, in creation order. Entries
// are only removed between frames, so indices stay valid; components added by a callback
// wait for the next pass.
template <class Fn>
void ForEachRegistered(Fn&& fn) {
    const std::size_t count = S().components.size();
    for (std::size_t i = 0; i < count && i < S().components.size(); ++i) {
        if (Component* component = S().components[i].get()) {
            fn(component);
        }
    }
}

}  // namespace

template <class Fn>
void Lifecycle::Guard(Component* component, const char* callback, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        ReportException(component, callback);
    }
}

void Lifecycle::ReportException(Component* component, const char* callback) {
    std::string where = (component ? component->TypeName() : std::string("?")) + "." + callback;
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Line("Exception in " + where + ": " + error.what());
    } catch (...) {
        Log::Line("Exception in " + where);
    }
}

void Lifecycle::Attached(Component* component) {
    GameObject* owner = component->gameObject();
    if (owner->IsTemplate()) {
        return;
    }
    component->registered_ = true;
    S().components.emplace_back(component);
    if (S().deferDepth > 0) {
        S().deferred.emplace_back(component);
        return;
    }
    Apply(component);
}

void Lifecycle::Wake(Component* component) {
    if (component->awoken_) {
        return;
    }
    component->awoken_ = true;
    Guard(component, "Awake", [&] { component->Awake(); });
}

// Wakes a component whose object is active, then turns it on or off to match.
void Lifecycle::Apply(Component* component) {
    if (!IsAlive(component) || !component->registered_) {
        return;
    }
    GameObject* owner = component->gameObject();
    if (owner->dying_) {
        return;
    }
    bool active = owner->activeInHierarchy();
    if (active) {
        Wake(component);
    }
    if (!IsAlive(component)) {
        return;
    }
    bool shouldBeOn = active && component->enabled_ && component->awoken_;
    if (shouldBeOn && !component->on_) {
        component->on_ = true;
        S().startsPending = true;
        Guard(component, "OnEnable", [&] { component->OnEnable(); });
    } else if (!shouldBeOn && component->on_) {
        component->on_ = false;
        Guard(component, "OnDisable", [&] { component->OnDisable(); });
    }
    if (!active && IsAlive(component)) {
        Routines::StopOwnedBy(component);
    }
}

void Lifecycle::Refresh(GameObject* root) {
    if (S().deferDepth > 0) {
        return;
    }
    std::vector<Ref<Component>> targets;
    for (GameObject* object : root->Hierarchy(true)) {
        for (const auto& component : object->components()) {
            targets.emplace_back(component.get());
        }
    }
    for (const auto& target : targets) {
        if (Component* component = target.get()) {
            Apply(component);
        }
    }
}

void Lifecycle::SetEnabled(Component* component, bool value) {
    if (component->enabled_ == value) {
        return;
    }
    component->enabled_ = value;
    if (S().deferDepth == 0) {
        Apply(component);
    }
}

void Lifecycle::BeginDeferred() {
    ++S().deferDepth;
}

void Lifecycle::EndDeferred() {
    if (S().deferDepth == 0 || --S().deferDepth > 0) {
        return;
    }
    auto deferred = std::move(S().deferred);
    S().deferred.clear();
    for (const auto& ref : deferred) {
        if (Component* component = ref.get()) {
            Apply(component);
        }
    }
}

void Lifecycle::RunStarts() {
    // A Start may add or enable components; they start in the same frame.
    while (S().startsPending) {
        S().startsPending = false;
        for (Component* component : AllComponents()) {
            Ref<Component> ref(component);
            if (!ref || component->started_ || !component->on_) {
                continue;
            }
            component->started_ = true;
            Guard(component, "Start", [&] { component->Start(); });
        }
    }
}

void Lifecycle::RunFixedUpdates() {
    ForEachRegistered([](Component* component) {
        if (component->started_ && component->on_) {
            Guard(component, "FixedUpdate", [&] { component->FixedUpdate(); });
        }
    });
}

void Lifecycle::RunUpdates() {
    ForEachRegistered([](Component* component) {
        if (component->started_ && component->on_) {
            Guard(component, "Update", [&] { component->Update(); });
        }
    });
}

void Lifecycle::RunLateUpdates() {
    ForEachRegistered([](Component* component) {
        if (component->started_ && component->on_) {
            Guard(component, "LateUpdate", [&] { component->LateUpdate(); });
        }
    });
}

void Lifecycle::Broadcast(void (*call)(Component&, bool), bool value) {
    ForEachRegistered([call, value](Component* component) {
        if (component->on_) {
            Guard(component, "application event", [&] { call(*component, value); });
        }
    });
}

void Lifecycle::MarkForDestroy(Object* object, float delaySeconds) {
    if (!IsAlive(object)) {
        return;
    }
    if (delaySeconds <= 0) {
        object->MarkForDestroy();
    }
    S().destroys.push_back({object->LivenessToken(), Time::timeAsDouble() + delaySeconds});
}

void Lifecycle::ProcessDestroys() {
    auto pending = std::move(S().destroys);
    S().destroys.clear();
    double now = Time::timeAsDouble();
    for (auto& entry : pending) {
        auto token = entry.token.lock();
        if (!token || token->object == nullptr) {
            continue;
        }
        if (entry.dueTime > now) {
            S().destroys.push_back(std::move(entry));
            continue;
        }
        DestroyNow(token->object);
    }
    PruneDead();
}

void Lifecycle::DestroyNow(Object* object) {
    if (!IsAlive(object)) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyObject(gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponent(component);
    }
}

void Lifecycle::DestroyComponent(Component* component) {
    if (dynamic_cast<Transform*>(component) != nullptr) {
        Log::Line("Destroying the transform is not allowed; destroy the object instead.");
        return;
    }
    Ref<Component> ref(component);
    if (component->on_) {
        component->on_ = false;
        Guard(component, "OnDisable", [&] { component->OnDisable(); });
    }
    if (ref && component->awoken_) {
        Guard(component, "OnDestroy", [&] { component->OnDestroy(); });
    }
    if (!ref) {
        return;
    }
    Routines::StopOwnedBy(component);
    component->Kill();
    component->gameObject()->DetachDead();
}

void Lifecycle::DestroyObject(GameObject* object) {
    std::vector<Ref<GameObject>> hierarchy;
    for (GameObject* member : object->Hierarchy(true)) {
        member->dying_ = true;
        hierarchy.emplace_back(member);
    }
    for (const auto& member : hierarchy) {
        if (!member) {
            continue;
        }
        for (const auto& component : member->components()) {
            Component* raw = component.get();
            if (raw->on_) {
                raw->on_ = false;
                Guard(raw, "OnDisable", [&] { raw->OnDisable(); });
            }
        }
    }
    for (const auto& member : hierarchy) {
        if (!member) {
            continue;
        }
        for (const auto& component : member->components()) {
            Component* raw = component.get();
            if (raw->awoken_ && IsAlive(raw)) {
                raw->awoken_ = false;
                Guard(raw, "OnDestroy", [&] { raw->OnDestroy(); });
            }
            Routines::StopOwnedBy(raw);
        }
    }
    if (!IsAlive(object)) {
        return;
    }
    object->transform()->SetParent(nullptr, false);
    std::vector<GameObject*> members;
    for (const auto& member : hierarchy) {
        if (GameObject* alive = member.get()) {
            members.push_back(alive);
        }
    }
    for (GameObject* member : members) {
        for (const auto& component : member->components()) {
            component->Kill();
        }
        member->Kill();
    }
    if (Scene* scene = object->scene()) {
        scene->Free(members);
    }
}

std::vector<Component*> Lifecycle::AllComponents() {
    std::vector<Component*> result;
    result.reserve(S().components.size());
    for (const auto& ref : S().components) {
        if (Component* component = ref.get()) {
            result.push_back(component);
        }
    }
    return result;
}

void Lifecycle::ResetStatics() {
    S() = State();
}

}  // namespace engine
