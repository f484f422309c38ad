#pragma once

#include "extras/ExtrasNames.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/Notifications.h"

// The app's side of notifications: asks for permission on the first start, registers for
// push messages once granted, subscribes the weekly topic a moment after start, follows the
// weekly switch, and clears the app icon's badge when a notification arrives.
class NotificationListener : public engine::Component {
public:
    static constexpr const char* TOPIC = extras::names::Topic;
    // Seconds after start before the topic is subscribed.
    static constexpr float kPushCheckDelay = 2.0f;

    void Start() override;
    void OnDestroy() override;

    engine::Routine DelayedPushCheck();
    void RequestNotificationPermissions();
    void RegisterForPushNotifications();
    void UnregisterFromPush();
    void OnNotificationReceived(const services::ReceivedNotification& notification);

    // Receivers of the weekly switch: the topic follows it.
    void WeeklyOn();
    void WeeklyOff();

private:
    void OnPermissionAnswer(const services::AuthorizationResult& answer);

    int receivedListener_ = 0;
    // The delayed check has run; a grant that comes later subscribes on its own.
    bool pushChecked_ = false;
};
