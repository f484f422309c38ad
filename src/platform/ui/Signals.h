#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Component;
}

namespace ui {

using BindingId = std::size_t;

// A signal's category and name, so that an app can name each pair once.
struct SignalId {
    const char* category;
    const char* name;
};

// One signal as it was sent.
struct SignalRecord {
    std::string category;
    std::string name;
    std::string payload;
};

// The named-signal bus. A signal (category, name, payload) goes at once, in binding order,
// to every receiver bound to that pair whose component lives in a loaded scene. Like the
// bindings that scene data sets up, a receiver gets its signals whether or not its object
// is active or its component enabled; it stops receiving when its component is destroyed
// (already from the Destroy call, before the end of the frame). A sender never waits for a
// result. Receivers may send signals (delivered at once, nested) and bind or unbind
// receivers; a receiver bound while a signal is being delivered waits for the next one.
class Signals {
public:
    using Receiver = std::function<void(const std::string& payload)>;
    using Observer = std::function<void(const SignalRecord& signal)>;

    // How deep receivers may send signals from inside receivers before the bus refuses,
    // so that two receivers that answer each other cannot overflow the stack.
    static constexpr int kMaxNesting = 32;
    // How many of the last signals History keeps.
    static constexpr std::size_t kHistoryLimit = 256;

    // 0 (and a log line) without a component or a receiver.
    static BindingId Bind(engine::Component* owner, std::string category, std::string name,
                          Receiver receiver);
    static BindingId Bind(engine::Component* owner, SignalId signal, Receiver receiver) {
        return Bind(owner, signal.category, signal.name, std::move(receiver));
    }
    static bool Unbind(BindingId id);
    static void Send(const std::string& category, const std::string& name,
                     const std::string& payload = "");
    static void Send(SignalId signal, const std::string& payload = "") {
        Send(signal.category, signal.name, payload);
    }

    // Told of every signal as it is sent, before its receivers (a log of what the app raised);
    // one observer at a time, none after a reset.
    static void SetObserver(Observer observer);
    // The last signals sent, oldest first.
    static std::vector<SignalRecord> History();
    static bool WasSent(const std::string& category, const std::string& name);
    static bool WasSent(SignalId signal) { return WasSent(signal.category, signal.name); }
    static void ClearHistory();
    // Bindings whose component is still alive.
    static std::size_t BindingCount();
    static void ResetStatics();
};

}  // namespace ui
