#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"

namespace engine {

class Component;
class GameObject;
class Object;

// The engine's bookkeeping of component callbacks: waking, enabling, starting,
// stepping and destroying, in creation order.
class Lifecycle {
public:
    static void Attached(Component* component);
    // A registered component going away without the engine's destroy path (its scene freed).
    static void Forget(Component* component);
    // Brings every component under root in line with its object's activity.
    static void Refresh(GameObject* root);
    static void SetEnabled(Component* component, bool value);

    // While deferred, new components wait to wake until the outermost End, so a
    // scene or a copied hierarchy is whole before any Awake runs.
    static void BeginDeferred();
    static void EndDeferred();

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void Broadcast(void (*call)(Component&, bool), bool value);

    static void MarkForDestroy(Object* object, float delaySeconds);
    static void DestroyNow(Object* object);
    static void ProcessDestroys();

    // Every living, registered component in creation order.
    static std::vector<Component*> AllComponents();
    static void ResetStatics();

    // Calls fn, logging instead of letting an exception leave a callback.
    template <class Fn>
    static void Guard(Component* component, const char* callback, Fn&& fn);

private:
    friend class Component;

    static void Wake(Component* component);
    // Sets the component's on mark and keeps the list of components that are on in step.
    static void TurnOn(Component* component);
    static void TurnOff(Component* component);
    static void Reindex(std::size_t from);
    static void Tidy();
    // The per-frame passes, as marks of the passes a component has no callback for.
    enum Pass : std::uint8_t { FixedPass = 1, UpdatePass = 2, LatePass = 4 };
    // Called by the base callbacks: the component is left out of that pass from now on.
    static void MarkIdle(Component* component, Pass pass);
    static bool IdleInEveryPass(const Component& component);
    // Calls fn on the components that are on, leaving out those idle in `skip`.
    template <class Fn>
    static void ForEachActive(Fn&& fn, std::uint8_t skip = 0);
    static void Apply(Component* component);
    static void DestroyObject(GameObject* object);
    static void DestroyComponent(Component* component);
    static void ReportException(Component* component, const char* callback);
};

}  // namespace engine
