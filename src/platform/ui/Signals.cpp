/*
 * Delivers named signals synchronously to the receivers bound to them, with all state in one
 * shared object. Send records the signal, tells the observer, collects the matching bindings and
 * then calls those that may still receive. Unbinding only marks a binding; the entry is erased
 * later, when a Bind or the end of an outermost Send finds no delivery under way. Nothing here
 * takes a lock, so calls must not overlap between threads.
 */
#include "platform/ui/Signals.h"

#include <deque>
#include <exception>
#include <memory>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"

namespace ui {
namespace {

struct Binding {
    BindingId id = 0;
    engine::Ref<engine::Component> owner;
    std::string category;
    std::string name;
    Signals::Receiver receiver;
    // Set instead of erasing the entry, so a Send that already holds this binding sees that it
    // must skip it.
    bool removed = false;
};

struct State {
    std::vector<std::shared_ptr<Binding>> bindings;
    std::deque<SignalRecord> history;
    BindingId lastId = 0;
    // Deliveries now under way, one inside another; dead bindings are erased only when this is 0.
    int depth = 0;
    Signals::Observer observer;
};

State& S() {
    // Allocated once and not deleted, so the bus can still be used while other static objects are
    // destroyed at exit.
    static auto* state = new State();
    return *state;
}

void PruneDead() {
    std::erase_if(S().bindings, [](const std::shared_ptr<Binding>& binding) {
        return binding->removed || !binding->owner;
    });
}

// Looks at the component, its object and each parent, because a mark on any ancestor counts for
// everything below it.
bool BeingDestroyed(const engine::Component* component) {
    if (component->IsMarkedForDestroy()) {
        return true;
    }
    for (const engine::GameObject* object = component->gameObject(); object != nullptr;
         object = object->Parent()) {
        if (object->IsMarkedForDestroy()) {
            return true;
        }
    }
    return false;
}

// A template or an object outside a loaded scene is passed over but keeps its binding, so it can
// receive later signals once that changes.
bool CanReceive(const Binding& binding) {
    engine::Component* owner = binding.owner.get();
    if (binding.removed || owner == nullptr || owner->gameObject() == nullptr) {
        return false;
    }
    engine::GameObject* object = owner->gameObject();
    if (object->IsTemplate() || object->scene() == nullptr || !object->scene()->isLoaded()) {
        return false;
    }
    return !BeingDestroyed(owner);
}

void Record(const std::string& category, const std::string& name, const std::string& payload) {
    auto& history = S().history;
    history.push_back({category, name, payload});
    // With 256 records kept, the 257th signal pushes out the first.
    while (history.size() > Signals::kHistoryLimit) {
        history.pop_front();
    }
    if (S().observer) {
        S().observer(history.back());
    }
}

// Exceptions stop here, so the remaining receivers still get the signal and Send still reaches the
// line that lowers the depth.
void Deliver(const Binding& binding, const std::string& payload) {
    try {
        binding.receiver(payload);
    } catch (const std::exception& error) {
        engine::Log::Line("Exception in signal receiver " + binding.category + "/" + binding.name +
                          ": " + error.what());
    } catch (...) {
        engine::Log::Line("Exception in signal receiver " + binding.category + "/" + binding.name);
    }
}

}  // namespace

BindingId Signals::Bind(engine::Component* owner, std::string category, std::string name,
                        Receiver receiver) {
    if (owner == nullptr || !receiver) {
        engine::Log::Line("Signal binding without a receiver: " + category + "/" + name);
        return 0;
    }
    if (S().depth == 0) {
        PruneDead();
    }
    auto binding = std::make_shared<Binding>();
    // Incremented before use, so the first id is 1 and 0 can stand for no binding, as
    // SignalListener relies on.
    binding->id = ++S().lastId;
    binding->owner = owner;
    binding->category = std::move(category);
    binding->name = std::move(name);
    binding->receiver = std::move(receiver);
    S().bindings.push_back(binding);
    return binding->id;
}

bool Signals::Unbind(BindingId id) {
    for (auto& binding : S().bindings) {
        if (binding->id == id && !binding->removed) {
            binding->removed = true;
            return true;
        }
    }
    return false;
}

void Signals::Send(const std::string& category, const std::string& name,
                   const std::string& payload) {
    Record(category, name, payload);
    // Tested after recording: with 32 deliveries already nested, another signal still shows in the
    // history and reaches the observer, but no receiver.
    if (S().depth >= kMaxNesting) {
        engine::Log::Line("Signal " + category + "/" + name +
                          " not delivered: receivers send signals too deep");
        return;
    }
    // A separate list, because receivers may bind others and so grow the vector being searched.
    // The shared pointers also keep each receiver alive while it runs.
    std::vector<std::shared_ptr<Binding>> targets;
    for (const auto& binding : S().bindings) {
        if (binding->category == category && binding->name == name) {
            targets.push_back(binding);
        }
    }
    ++S().depth;
    for (const auto& binding : targets) {
        // Checked again for each receiver: an earlier one may have destroyed or unbound it.
        if (CanReceive(*binding)) {
            Deliver(*binding, payload);
        }
    }
    --S().depth;
    if (S().depth == 0) {
        PruneDead();
    }
}

void Signals::SetObserver(Observer observer) {
    S().observer = std::move(observer);
}

std::vector<SignalRecord> Signals::History() {
    return {S().history.begin(), S().history.end()};
}

bool Signals::WasSent(const std::string& category, const std::string& name) {
    for (const auto& record : S().history) {
        if (record.category == category && record.name == name) {
            return true;
        }
    }
    return false;
}

void Signals::ClearHistory() {
    S().history.clear();
}

std::size_t Signals::BindingCount() {
    std::size_t count = 0;
    for (const auto& binding : S().bindings) {
        if (!binding->removed && binding->owner) {
            ++count;
        }
    }
    return count;
}

void Signals::ResetStatics() {
    // Marks the bindings before the list is dropped, since a Send under way may still hold some of
    // them.
    for (auto& binding : S().bindings) {
        binding->removed = true;
    }
    // Ids keep counting, so that a handle kept from before the reset names no new binding.
    const BindingId lastId = S().lastId;
    S() = State();
    S().lastId = lastId;
}

}  // namespace ui
