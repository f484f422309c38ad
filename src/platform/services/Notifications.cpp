/*
 * Requests with a completion take their answer from the scripted state when called and deliver it
 * through Deferred, while the other calls act on the state at once. All of it sits in one State
 * object, which the Testing methods script and ResetStatics replaces. Received notifications
 * bypass Deferred and reach the listeners directly.
 */
#include "platform/services/Notifications.h"

#include <map>

#include "platform/services/Deferred.h"
#include "platform/services/ServiceCalls.h"

namespace services {
namespace {

struct State {
    AuthorizationStatus answer = AuthorizationStatus::Authorized;
    std::optional<std::string> authorizationError;
    std::optional<std::string> registrationError;
    bool registered = false;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    int nextId = 1;
    int badge = 0;
    std::map<int, Notifications::ReceivedListener> listeners;
    int nextListener = 1;
};

State& S() {
    static auto* state = new State();
    return *state;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const auto& part : parts) {
        // The comma depends on the text so far, not on the index: "alert" and "badge" give
        // "alert,badge", while a leading empty part leaves no comma.
        joined += (joined.empty() ? "" : ",") + part;
    }
    return joined;
}

}  // namespace

void Notifications::RequestAuthorization(
    const std::vector<std::string>& options,
    std::function<void(const AuthorizationResult&)> completion) {
    ServiceCalls::Record("Notifications", "RequestAuthorization", {Joined(options)});
    // Copied now, so scripting a new answer before the deferred call runs does not change this
    // one. With an error set, the status is still passed along beside it.
    AuthorizationResult result{S().answer, S().authorizationError};
    Deferred::Post([completion = std::move(completion), result] {
        if (completion) {
            completion(result);
        }
    });
}

void Notifications::RegisterForPush(std::function<void(const PushRegistrationResult&)> completion) {
    ServiceCalls::Record("Notifications", "RegisterForPush");
    PushRegistrationResult result;
    result.error = S().registrationError;
    if (!result.error) {
        result.deviceToken = "stand-in-device-token";
    }
    // The flag is set before the completion runs, so IsRegisteredForPush() is already true inside
    // it. A missing completion still registers.
    Deferred::Post([completion = std::move(completion), result] {
        if (!result.error) {
            S().registered = true;
        }
        if (completion) {
            completion(result);
        }
    });
}

void Notifications::UnregisterForPush() {
    ServiceCalls::Record("Notifications", "UnregisterForPush");
    S().registered = false;
}

bool Notifications::IsRegisteredForPush() {
    return S().registered;
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    ServiceCalls::Record("Notifications", "RegisterChannel", {channel.id, channel.name});
    // Registering a known id again replaces that channel in place, so ids stay unique and the
    // order of first registration is kept.
    for (auto& known : S().channels) {
        if (known.id == channel.id) {
            known = channel;
            return;
        }
    }
    S().channels.push_back(channel);
}

std::vector<NotificationChannel> Notifications::Channels() {
    return S().channels;
}

int Notifications::Schedule(ScheduledNotification notification) {
    // Overwrites any id the caller filled in. The first is 1, and CancelAll does not restart the
    // count, so an id is not handed out twice between resets.
    notification.id = S().nextId++;
    ServiceCalls::Record("Notifications", "Schedule",
                         {notification.channelId, notification.title, notification.text,
                          std::to_string(notification.fireTimeSeconds)});
    S().scheduled.push_back(notification);
    return notification.id;
}

std::vector<ScheduledNotification> Notifications::Scheduled() {
    return S().scheduled;
}

void Notifications::CancelAll() {
    ServiceCalls::Record("Notifications", "CancelAll");
    S().scheduled.clear();
}

void Notifications::SetBadgeNumber(int number) {
    ServiceCalls::Record("Notifications", "SetBadgeNumber", {std::to_string(number)});
    S().badge = number;
}

int Notifications::badgeNumber() {
    return S().badge;
}

int Notifications::AddReceivedListener(ReceivedListener listener) {
    int id = S().nextListener++;
    S().listeners[id] = std::move(listener);
    return id;
}

// An id that is unknown or already removed is ignored.
void Notifications::RemoveReceivedListener(int id) {
    S().listeners.erase(id);
}

void Notifications::ResetStatics() {
    // Both id counters restart at 1 too, so a listener id kept from before a reset must not be
    // used after it: it may name a new listener.
    S() = State();
}

void Notifications::Testing::SetAuthorizationAnswer(AuthorizationStatus status) {
    S().answer = status;
    // Without this, an error from an earlier FailAuthorization would still accompany the new
    // status.
    S().authorizationError.reset();
}

void Notifications::Testing::FailAuthorization(const std::string& error) {
    S().authorizationError = error;
}

void Notifications::Testing::FailRegistration(const std::string& error) {
    // Stays in force for later registrations until ResetStatics.
    S().registrationError = error;
}

void Notifications::Testing::Receive(const ReceivedNotification& notification) {
    // A listener may remove itself while it runs.
    auto listeners = S().listeners;
    // Walking the copy keeps the iteration valid when listeners are added or removed meanwhile.
    // The lookup in the live map skips those removed during this round: if listener 1 removes
    // listener 2, 2 is not called. One added meanwhile waits for the next notification.
    for (const auto& [id, listener] : listeners) {
        if (listener && S().listeners.count(id)) {
            listener(notification);
        }
    }
}

}  // namespace services
