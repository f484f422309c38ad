/*
 * Calls from any thread are appended to one list under one mutex. The readers return copies taken
 * under that lock, so a caller can walk its result while others record.
 */
#include "platform/services/ServiceCalls.h"

#include <mutex>

#include "platform/engine/Log.h"

namespace services {
namespace {

// SDK continuations may record from another thread.
struct State {
    std::vector<ServiceCall> calls;
    bool echo = false;
};

State& S() {
    // Never deleted, so it stays usable during static destruction at exit.
    static auto* state = new State();
    return *state;
}

// Apart from the state, so that a reset can assign a fresh one under the lock.
std::mutex& Mutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

}  // namespace

void ServiceCalls::Record(std::string service, std::string call, std::vector<std::string> args) {
    std::string line;
    {
        std::lock_guard lock(Mutex());
        if (S().echo) {
            // Built before the strings are moved into the list below. Service "Links", call
            // "OpenURL" and arguments "a" and "b" give "Links.OpenURL(a, b)".
            line = service + "." + call + "(";
            for (size_t i = 0; i < args.size(); ++i) {
                line += (i ? ", " : "") + args[i];
            }
            line += ")";
        }
        S().calls.push_back({std::move(service), std::move(call), std::move(args)});
    }
    // Logged after the lock is released: the mutex is not recursive, so logging code that recorded
    // a call would deadlock under it.
    if (!line.empty()) {
        engine::Log::Line(line);
    }
}

std::vector<ServiceCall> ServiceCalls::All() {
    std::lock_guard lock(Mutex());
    return S().calls;
}

std::vector<ServiceCall> ServiceCalls::Of(std::string_view service) {
    std::lock_guard lock(Mutex());
    std::vector<ServiceCall> found;
    for (const auto& call : S().calls) {
        if (call.service == service) {
            found.push_back(call);
        }
    }
    return found;
}

size_t ServiceCalls::Count(std::string_view service, std::string_view call) {
    std::lock_guard lock(Mutex());
    size_t count = 0;
    for (const auto& recorded : S().calls) {
        // The comparison adds 1 for a match and 0 otherwise.
        count += recorded.service == service && recorded.call == call;
    }
    return count;
}

void ServiceCalls::SetEcho(bool on) {
    std::lock_guard lock(Mutex());
    S().echo = on;
}

void ServiceCalls::ResetStatics() {
    std::lock_guard lock(Mutex());
    // Turns echo off as well as dropping the calls.
    S() = State();
}

}  // namespace services
