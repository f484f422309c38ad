/*
 * Connects the app to the notification service, from the permission question to received messages.
 * Start looks at the saved permission and either asks the user, schedules the topic subscription,
 * or does neither, and in each case begins listening. The answer arrives later through a callback,
 * so the delayed check and a grant can come in either order; pushChecked_ settles which of them
 * subscribes. The weekly switch subscribes and unsubscribes the same topic directly.
 */
#include "extras/NotificationListener.h"

#include <string>
#include <vector>

#include "core/SavedSetting.h"
#include "extras/PushTopic.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"

namespace {

using services::AuthorizationStatus;
using services::Notifications;

const std::vector<std::string> kPermissionOptions = {"alert", "badge", "sound"};

const char* StatusName(AuthorizationStatus status) {
    switch (status) {
        case AuthorizationStatus::Denied:
            return "Denied";
        case AuthorizationStatus::Authorized:
            return "Authorized";
        case AuthorizationStatus::NotDetermined:
            break;
    }
    return "NotDetermined";
}

// A failed save is logged and goes no further, so registration and subscription still follow a
// grant.
void SavePermission(bool granted) {
    try {
        save::Save(extras::names::keys::NotifPermission, granted);
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot save the notification permission: ") +
                          failure.what());
    }
}

}  // namespace

void NotificationListener::Start() {
    const std::optional<bool> permission =
        LoadSavedSetting<bool>(extras::names::keys::NotifPermission);
    // No saved answer means the user has not decided yet, so the question is asked while the delay
    // runs. A saved refusal does neither, and a saved grant needs the push registration to be in
    // place too.
    if (!permission) {
        StartCoroutine(DelayedPushCheck());
        RequestNotificationPermissions();
    } else if (*permission && Notifications::IsRegisteredForPush()) {
        StartCoroutine(DelayedPushCheck());
    }
    // The callback holds a Ref and tests it on each call, because a notification may arrive after
    // the component is gone.
    engine::Ref<NotificationListener> self(this);
    receivedListener_ =
        Notifications::AddReceivedListener([self](const services::ReceivedNotification& received) {
            if (NotificationListener* live = self.get()) {
                live->OnNotificationReceived(received);
            }
        });
}

void NotificationListener::OnDestroy() {
    // Zero stands for no listener, so a second call removes nothing.
    if (receivedListener_ != 0) {
        Notifications::RemoveReceivedListener(receivedListener_);
        receivedListener_ = 0;
    }
}

engine::Routine NotificationListener::DelayedPushCheck() {
    co_await engine::WaitForSeconds{kPushCheckDelay};
    // Set before subscribing and whatever the permission is: from here on, a grant has to
    // subscribe by itself.
    pushChecked_ = true;
    pushtopic::Subscribe(false);
}

void NotificationListener::RequestNotificationPermissions() {
    engine::Ref<NotificationListener> self(this);
    Notifications::RequestAuthorization(kPermissionOptions,
                                        [self](const services::AuthorizationResult& answer) {
                                            if (NotificationListener* live = self.get()) {
                                                live->OnPermissionAnswer(answer);
                                            }
                                        });
}

void NotificationListener::OnPermissionAnswer(const services::AuthorizationResult& answer) {
    // An error saves nothing, so the next start finds no answer and asks again. The same holds for
    // a status that is still undetermined.
    if (answer.error) {
        engine::Log::Line("Permission request failed: " + *answer.error);
        return;
    }
    engine::Log::Line(std::string("Permission status: ") + StatusName(answer.status));
    if (answer.status == AuthorizationStatus::Denied) {
        SavePermission(false);
        engine::Log::Line("Warning: User denied notification permissions");
    } else if (answer.status == AuthorizationStatus::Authorized) {
        SavePermission(true);
        RegisterForPushNotifications();
        engine::Log::Line("Notifications enabled - ready to receive");
        // The delayed check found no permission yet; the topic follows the grant now.
        if (pushChecked_) {
            pushtopic::Subscribe(false);
        }
    }
}

void NotificationListener::RegisterForPushNotifications() {
    // The device token stays with the service: it is neither logged nor stored.
    Notifications::RegisterForPush([](const services::PushRegistrationResult& result) {
        if (result.error) {
            engine::Log::Line("Push registration failed: " + *result.error);
        }
    });
}

void NotificationListener::UnregisterFromPush() {
    Notifications::UnregisterForPush();
    engine::Log::Line("Unregistered from push notifications");
}

void NotificationListener::OnNotificationReceived(
    const services::ReceivedNotification& notification) {
    if (notification.launchedApp) {
        engine::Log::Line("App opened from notification tap");
        engine::Log::Line("Navigate player based on launch notification.");
    }
    // The payload is the sender's and may carry anything: only its arrival is logged.
    if (!notification.customData.empty()) {
        engine::Log::Line("Push notification custom data received");
    }
    // Clears the badge for every notification, whether or not it launched the app or carried data.
    Notifications::SetBadgeNumber(0);
}

void NotificationListener::WeeklyOn() {
    pushtopic::Subscribe(false);
}

void NotificationListener::WeeklyOff() {
    pushtopic::Unsubscribe();
}
