/*
 * Keeps one registry of popup templates for the whole program and turns a name into a live
 * instance. Show calls Get, which clones the template under the container and hides the clone,
 * then Popup::Show activates it and comes back through NotifyShown to the observer. All shared
 * state sits in the object behind S(), which ResetStatics overwrites with an empty one.
 */
#include "platform/ui/Popups.h"

#include <map>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Popup.h"

namespace ui {
namespace {

struct State {
    std::map<std::string, engine::Ref<engine::GameObject>> templates;
    engine::Ref<engine::Transform> container;
    Popups::ShownObserver shownObserver;
};

State& S() {
    // Created at first use and never deleted, so it stays usable while other static objects are
    // being destroyed at exit.
    static auto* state = new State();
    return *state;
}

}  // namespace

void Popups::Register(const std::string& name, engine::GameObject* popupTemplate) {
    S().templates[name] = popupTemplate;
}

bool Popups::Has(const std::string& name) {
    auto found = S().templates.find(name);
    // An entry whose template reference has become null counts as unknown, here and in Get.
    return found != S().templates.end() && found->second;
}

void Popups::SetContainer(engine::Transform* container) {
    S().container = container;
}

Popup* Popups::Get(const std::string& name) {
    auto found = S().templates.find(name);
    engine::GameObject* original = found == S().templates.end() ? nullptr : found->second.get();
    if (original == nullptr) {
        engine::Log::Line("Popup not found: " + name);
        return nullptr;
    }
    engine::GameObject* instance = engine::GameObject::Instantiate(original, S().container.get());
    if (instance == nullptr) {
        engine::Log::Line("Popup could not be made: " + name);
        return nullptr;
    }
    auto* popup = instance->GetComponent<Popup>();
    if (popup == nullptr) {
        // A component added here starts with an empty closeButtons list, so whoever asked for the
        // popup must arrange its closing.
        popup = instance->AddComponent<Popup>();
    }
    popup->popupName = name;
    popup->Hide();
    return popup;
}

Popup* Popups::Show(const std::string& name) {
    Popup* popup = Get(name);
    if (popup != nullptr) {
        popup->Show();
    }
    return popup;
}

void Popups::SetShownObserver(ShownObserver observer) {
    S().shownObserver = std::move(observer);
}

void Popups::NotifyShown(const Popup& popup) {
    // Calling an empty std::function would throw, and having no observer is a normal state.
    if (S().shownObserver) {
        S().shownObserver(popup);
    }
}

BindingId Popups::BindShow(engine::Component* owner, const std::string& category,
                           const std::string& name, const std::string& popupName) {
    return Signals::Bind(owner, category, name,
                         [popupName](const std::string&) { Show(popupName); });
}

void Popups::ResetStatics() {
    S() = State();
}

}  // namespace ui
