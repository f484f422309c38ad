#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/ui/Signals.h"

namespace ui {

// Scene data that answers one named signal: while the component is enabled on an active
// object it is bound to (category, signalName) on the signal bus and runs its action with
// itself and the payload. The action reaches the objects it changes through the listener, so
// a copy of a template acts on the copy's own objects. Changing the pair takes effect the next
// time it is enabled. A copy starts unbound and binds itself when it is enabled.
class SignalListener : public engine::Component {
public:
    using Action = std::function<void(SignalListener& listener, const std::string& payload)>;

    SignalListener() = default;
    SignalListener(std::string category, std::string signalName, Action action = {})
        : category(std::move(category)),
          signalName(std::move(signalName)),
          action(std::move(action)) {}
    SignalListener(SignalId signal, Action action = {})
        : SignalListener(signal.category, signal.name, std::move(action)) {}
    SignalListener(const SignalListener& other);

    std::string category;
    std::string signalName;
    Action action;

    bool bound() const { return binding_ != 0; }

    void OnEnable() override;
    void OnDisable() override { Unbind(); }
    void OnDestroy() override { Unbind(); }

private:
    void Unbind();

    BindingId binding_ = 0;
};

}  // namespace ui
