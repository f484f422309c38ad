/*
 * Keeps at most one signal binding per listener, replacing it on each enable; the action is read
 * at delivery, so it can change while bound.
 */
#include "platform/ui/SignalListener.h"

namespace ui {

// Leaves out binding_: with a copied id, the copy could unbind the original's receiver.
SignalListener::SignalListener(const SignalListener& other)
    : engine::Component(other),
      category(other.category),
      signalName(other.signalName),
      action(other.action) {}

void SignalListener::OnEnable() {
    Unbind();
    binding_ = Signals::Bind(this, category, signalName, [this](const std::string& payload) {
        if (action) {
            action(*this, payload);
        }
    });
}

void SignalListener::Unbind() {
    if (binding_ != 0) {
        Signals::Unbind(binding_);
        binding_ = 0;
    }
}

}  // namespace ui
