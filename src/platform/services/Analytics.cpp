/*
 * Keeps analytics events and user properties in process-wide memory. Calls that log or change
 * something are first recorded with ServiceCalls and then applied under one mutex, which the
 * readers take as well. The collection switch decides only whether an event is stored.
 */
#include "platform/services/Analytics.h"

#include <map>
#include <mutex>

#include "platform/services/ServiceCalls.h"

namespace services {
namespace {

// The app may set the user property from the SDK's start-up continuation thread.
struct State {
    std::vector<AnalyticsEvent> events;
    std::map<std::string, std::string> properties;
    bool collectionEnabled = true;
};

State& S() {
    // Neither this nor the mutex is ever deleted, so threads still running at exit can use both.
    static auto* state = new State();
    return *state;
}

// Apart from the state, so that a reset can assign a fresh one under the lock.
std::mutex& Mutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

}  // namespace

AnalyticsApp* Analytics::DefaultInstance() {
    static AnalyticsApp app;
    return &app;
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter,
                         const std::string& value) {
    // Recorded before the lock is taken and whatever the switch says, so a call made with
    // collection off shows up there but not in Events.
    ServiceCalls::Record("Analytics", "LogEvent", {name, parameter, value});
    std::lock_guard lock(Mutex());
    if (S().collectionEnabled) {
        S().events.push_back({name, parameter, value});
    }
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    ServiceCalls::Record("Analytics", "SetUserProperty", {name, value});
    std::lock_guard lock(Mutex());
    // Replaces an earlier value of the same name, even while collection is off.
    S().properties[name] = value;
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    ServiceCalls::Record("Analytics", "SetAnalyticsCollectionEnabled",
                         {enabled ? "true" : "false"});
    std::lock_guard lock(Mutex());
    S().collectionEnabled = enabled;
}

std::vector<AnalyticsEvent> Analytics::Events() {
    std::lock_guard lock(Mutex());
    // Copied while the lock is held, so the caller's list is unaffected by later events.
    return S().events;
}

std::optional<std::string> Analytics::UserProperty(const std::string& name) {
    std::lock_guard lock(Mutex());
    // A lookup with [] would add an empty property for an unknown name.
    auto found = S().properties.find(name);
    if (found == S().properties.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool Analytics::collectionEnabled() {
    std::lock_guard lock(Mutex());
    return S().collectionEnabled;
}

void Analytics::ResetStatics() {
    std::lock_guard lock(Mutex());
    // Also turns collection back on, as that is the default.
    S() = State();
}

}  // namespace services
