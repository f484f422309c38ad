#include "platform/engine/Lifecycle.h"

#include <algorithm>
#include <cstdint>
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

// A component that is on (OnEnable called without OnDisable), keyed by its registration order.
// An entry turned off during a pass is emptied in place and dropped once no pass runs.
struct ActiveEntry {
    std::uint64_t order;
    Component* component;
    // The component's idle passes, kept here so a pass skips it without reaching for it.
    std::uint8_t idle = 0;
};

struct State {
    // Every registered component in creation order, for lookups by type.
    std::vector<Ref<Component>> components;
    // Only the components that are on, in creation order: what a frame steps.
    std::vector<ActiveEntry> active;
    // Positions of the passes walking `active`, innermost last; an entry inserted before a
    // pass's position moves that position on, so no component runs twice or is skipped.
    std::vector<std::size_t*> cursors;
    bool activeHoles = false;
    // False once a component was turned on behind others between passes.
    bool activeSorted = true;
    std::uint64_t nextOrder = 0;
    // Some registered component died since the last prune of `components`.
    bool registeredDied = false;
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
    if (!S().registeredDied) {
        return;
    }
    S().registeredDied = false;
    std::erase_if(S().components, [](const Ref<Component>& ref) { return !ref; });
}

}  // namespace

// Gives every entry's component its place in the list again, after entries moved.
void Lifecycle::Reindex(std::size_t from) {
    auto& active = S().active;
    for (std::size_t i = from; i < active.size(); ++i) {
        if (active[i].component != nullptr) {
            active[i].component->activeIndex_ = i;
        }
    }
}

// Between passes: drops emptied entries and puts entries turned on out of order back in creation
// order, in one sweep however many changed since the last pass.
void Lifecycle::Tidy() {
    if (!S().cursors.empty() || (!S().activeHoles && S().activeSorted)) {
        return;
    }
    auto& active = S().active;
    std::erase_if(active, [](const ActiveEntry& entry) { return entry.component == nullptr; });
    if (!S().activeSorted) {
        std::sort(active.begin(), active.end(),
                  [](const ActiveEntry& a, const ActiveEntry& b) { return a.order < b.order; });
    }
    S().activeHoles = false;
    S().activeSorted = true;
    Reindex(0);
}

// Calls fn on each component that is on, in creation order, among those registered when the pass
// began: components added by a callback wait for the next pass; one turned on ahead of the pass's
// position runs in it, one turned off ahead of it does not.
template <class Fn>
void Lifecycle::ForEachActive(Fn&& fn, std::uint8_t skip) {
    Tidy();
    const std::uint64_t limit = S().nextOrder;
    std::size_t next = 0;
    S().cursors.push_back(&next);
    struct Pop {
        ~Pop() {
            S().cursors.pop_back();
            Tidy();
        }
    } pop;
    // The list itself stays put for the pass; callbacks may grow it, so it is indexed afresh.
    const std::vector<ActiveEntry>& active = S().active;
    while (next < active.size()) {
        const ActiveEntry entry = active[next++];
        if (entry.order >= limit) {
            break;
        }
        if (entry.component != nullptr && (entry.idle & skip) == 0) {
            fn(entry.component);
        }
    }
}

void Lifecycle::TurnOn(Component* component) {
    component->on_ = true;
    if (IdleInEveryPass(*component)) {
        return;
    }
    auto& active = S().active;
    const std::uint64_t order = component->order_;
    // Its own emptied entry, not dropped yet, keeps its place.
    if (const std::size_t at = component->activeIndex_;
        at < active.size() && active[at].order == order && active[at].component == nullptr) {
        active[at].component = component;
        active[at].idle = component->idlePasses_;
        return;
    }
    const bool inOrder = active.empty() || active.back().order < order;
    if (inOrder || S().cursors.empty()) {
        // New components come last; one switched back on between passes waits for the next
        // pass's sweep to take its place.
        S().activeSorted = S().activeSorted && inOrder;
        component->activeIndex_ = active.size();
        active.push_back(ActiveEntry{order, component, component->idlePasses_});
        return;
    }
    // During a pass the list stays in order, so the passes under way meet the component in its
    // place.
    auto place = std::lower_bound(
        active.begin(), active.end(), order,
        [](const ActiveEntry& entry, std::uint64_t wanted) { return entry.order < wanted; });
    const auto index = static_cast<std::size_t>(place - active.begin());
    active.insert(place, ActiveEntry{order, component, component->idlePasses_});
    Reindex(index);
    for (std::size_t* cursor : S().cursors) {
        if (index < *cursor) {
            ++*cursor;
        }
    }
}

void Lifecycle::TurnOff(Component* component) {
    component->on_ = false;
    auto& active = S().active;
    // Emptied in place: a scene going away turns off thousands at once, and the next pass drops
    // the emptied entries in one sweep.
    if (const std::size_t at = component->activeIndex_;
        at < active.size() && active[at].component == component) {
        active[at].component = nullptr;
        S().activeHoles = true;
    }
}

void Lifecycle::Forget(Component* component) {
    if (!component->registered_) {
        return;
    }
    component->registered_ = false;
    S().registeredDied = true;
    if (component->on_) {
        TurnOff(component);
    }
}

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
    component->order_ = S().nextOrder++;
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
        TurnOn(component);
        S().startsPending = true;
        Guard(component, "OnEnable", [&] { component->OnEnable(); });
    } else if (!shouldBeOn && component->on_) {
        TurnOff(component);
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
        ForEachActive([](Component* component) {
            if (!component->started_) {
                component->started_ = true;
                Guard(component, "Start", [&] { component->Start(); });
            }
        });
    }
}

void Lifecycle::RunFixedUpdates() {
    ForEachActive(
        [](Component* component) {
            if (component->started_ && component->on_) {
                Guard(component, "FixedUpdate", [&] { component->FixedUpdate(); });
            }
        },
        FixedPass);
}

void Lifecycle::RunUpdates() {
    ForEachActive(
        [](Component* component) {
            if (component->started_ && component->on_) {
                Guard(component, "Update", [&] { component->Update(); });
            }
        },
        UpdatePass);
}

void Lifecycle::RunLateUpdates() {
    ForEachActive(
        [](Component* component) {
            if (component->started_ && component->on_) {
                Guard(component, "LateUpdate", [&] { component->LateUpdate(); });
            }
        },
        LatePass);
}

bool Lifecycle::IdleInEveryPass(const Component& component) {
    constexpr std::uint8_t every = FixedPass | UpdatePass | LatePass;
    return component.started_ && component.idlePasses_ == every;
}

void Lifecycle::MarkIdle(Component* component, Pass pass) {
    component->idlePasses_ |= pass;
    auto& active = S().active;
    const std::size_t at = component->activeIndex_;
    if (at >= active.size() || active[at].component != component) {
        return;
    }
    active[at].idle |= pass;
    // Started and idle in every pass: nothing a frame does reaches it any more.
    if (IdleInEveryPass(*component)) {
        active[at].component = nullptr;
        S().activeHoles = true;
    }
}

void Lifecycle::Broadcast(void (*call)(Component&, bool), bool value) {
    // Every component that is on, also those the frame passes leave out; rare enough to walk
    // all that are registered. Components added by a callback wait for the next broadcast.
    PruneDead();
    const std::vector<Ref<Component>> registered = S().components;
    for (const Ref<Component>& ref : registered) {
        Component* component = ref.get();
        if (component != nullptr && component->on_) {
            Guard(component, "application event", [&] { call(*component, value); });
        }
    }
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
        TurnOff(component);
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
                TurnOff(raw);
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
    // A component outliving the reset is no longer stepped, nor looked for in the lists.
    for (const auto& ref : S().components) {
        if (Component* component = ref.get()) {
            component->registered_ = false;
        }
    }
    S() = State{};
}

}  // namespace engine
