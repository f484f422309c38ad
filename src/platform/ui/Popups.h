#pragma once

#include <functional>
#include <string>

#include "platform/ui/Signals.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace ui {

class Popup;

// Popup templates by name. Every Get makes a fresh instance of the template, hidden until
// it is shown, so that each caller fills and shows its own; instances are independent of
// each other and of the template.
class Popups {
public:
    // A template made with GameObject::CreateTemplate; registering a name again replaces it.
    static void Register(const std::string& name, engine::GameObject* popupTemplate);
    static bool Has(const std::string& name);
    // Where instances go (a canvas of the scene); the scene root when none is set.
    static void SetContainer(engine::Transform* container);

    // A new hidden instance; null (and a log line) when the name is unknown.
    static Popup* Get(const std::string& name);
    // A new instance, shown.
    static Popup* Show(const std::string& name);

    // Told of every popup as it is shown (a log of what the user is shown); one observer at a
    // time, none after a reset.
    using ShownObserver = std::function<void(const Popup& popup)>;
    static void SetShownObserver(ShownObserver observer);
    static void NotifyShown(const Popup& popup);

    // Scene data: a signal that shows a fresh instance of a named popup.
    static BindingId BindShow(engine::Component* owner, const std::string& category,
                              const std::string& name, const std::string& popupName);

    static void ResetStatics();
};

}  // namespace ui
