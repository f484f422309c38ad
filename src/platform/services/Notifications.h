#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

enum class AuthorizationStatus { NotDetermined, Denied, Authorized };

// The answer to a permission request: a status, or an error description.
struct AuthorizationResult {
    AuthorizationStatus status = AuthorizationStatus::NotDetermined;
    std::optional<std::string> error;
};

// The answer to a push registration: the device token, or an error description.
struct PushRegistrationResult {
    std::string deviceToken;
    std::optional<std::string> error;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    double fireTimeSeconds = 0;  // seconds from now
};

// A notification that reached the app.
struct ReceivedNotification {
    bool launchedApp = false;
    std::string customData;
};

// The device's notification service: permission, push registration, channels, scheduled
// notifications, the app icon's badge and the received-notification event. Requests answer
// on a later frame.
class Notifications {
public:
    using ReceivedListener = std::function<void(const ReceivedNotification&)>;

    // options: "alert", "badge", "sound".
    static void RequestAuthorization(const std::vector<std::string>& options,
                                     std::function<void(const AuthorizationResult&)> completion);
    static void RegisterForPush(std::function<void(const PushRegistrationResult&)> completion);
    static void UnregisterForPush();
    static bool IsRegisteredForPush();

    static void RegisterChannel(const NotificationChannel& channel);
    static std::vector<NotificationChannel> Channels();
    // Returns the notification's id.
    static int Schedule(ScheduledNotification notification);
    static std::vector<ScheduledNotification> Scheduled();
    static void CancelAll();

    static void SetBadgeNumber(int number);
    static int badgeNumber();

    // Listeners of received notifications; the id removes it again.
    static int AddReceivedListener(ReceivedListener listener);
    static void RemoveReceivedListener(int id);

    static void ResetStatics();

    class Testing {
    public:
        static void SetAuthorizationAnswer(AuthorizationStatus status);
        static void FailAuthorization(const std::string& error);
        static void FailRegistration(const std::string& error);
        // A notification arrives now, on the calling (main) thread.
        static void Receive(const ReceivedNotification& notification);
    };
};

}  // namespace services
