/*
 * Walks NotificationListener and PushTopicSubscriber through permission, registration and topic
 * subscription, against services whose answers the tests script through their Testing calls. The
 * saved permission has three states, granted, denied and absent, and a saved denial means that
 * nobody is asked. A listener starting for the first time asks on its first frame and looks at
 * subscribing about two seconds later, so the tests run time forward with Seconds and check on
 * both sides of that delay. The permission tables call Fresh before each case, because services,
 * save file and log are shared.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "extras/ExtrasNames.h"
#include "extras/NotificationListener.h"
#include "extras/PushTopicSubscriber.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Ref.h"
#include "platform/services/Dependencies.h"
#include "platform/services/Messaging.h"
#include "platform/services/Notifications.h"
#include "platform/services/ServiceCalls.h"
#include "platform/services/Services.h"
#include "support/AppTest.h"

namespace {

namespace pushkeys = extras::names::keys;
using services::AuthorizationStatus;
using services::Messaging;
using services::Notifications;
using services::ServiceCalls;

// Compared as a whole set, so a stray extra topic fails the test too.
const std::set<std::string> kSubscribed = {extras::names::Topic};

class NotificationsTest : public AppTest {
protected:
    static void Seconds(double seconds) {
        // The cast drops a part frame, so the time run is at most what was asked for.
        for (int frame = 0; frame < static_cast<int>(seconds / kStep); ++frame) {
            engine::Loop::Step();
        }
    }
    NotificationListener* StartListener() {
        auto* listener = Make("Notifications")->AddComponent<NotificationListener>();
        // The listener starts in this frame, so the permission request is already counted when the
        // function returns.
        engine::Loop::Step();
        return listener;
    }
    engine::GameObject* Make(const char* name) {
        made_.emplace_back(engine::GameObject::Create(name));
        return made_.back().get();
    }
    // A fresh device and save file for the next case of a table.
    void Fresh() {
        // Objects go first: a listener left alive could still hear the services in the next case.
        // The log is cleared last, so nothing written during the clean-up counts.
        for (const auto& object : made_) {
            engine::DestroyImmediate(object.get());
        }
        made_.clear();
        services::ResetServices();
        save::DeleteFile();
        log.Clear();
    }

private:
    std::vector<engine::Ref<engine::GameObject>> made_;

protected:
    static std::optional<bool> SavedPermission() {
        // Empty when the key is missing, which tells a user who was never asked from one who
        // refused.
        return LoadSavedSetting<bool>(pushkeys::NotifPermission);
    }
    static size_t Subscriptions() { return ServiceCalls::Count("Messaging", "Subscribe"); }
};

TEST_F(NotificationsTest, FirstStartAsksAndSubscribesTwoSecondsLaterOnlyWhenGranted) {
    struct Case {
        const char* name;
        AuthorizationStatus answer;
        // An undecided answer saves nothing, so the key stays absent instead of reading as a
        // refusal.
        std::optional<bool> saved;
        bool registered;
        bool subscribed;
        const char* line;
    };
    const Case cases[] = {
        {"granted", AuthorizationStatus::Authorized, true, true, true,
         "Notifications enabled - ready to receive"},
        {"denied", AuthorizationStatus::Denied, false, false, false,
         "User denied notification permissions"},
        {"undecided", AuthorizationStatus::NotDetermined, std::nullopt, false, false,
         "Permission status: NotDetermined"},
    };
    for (const Case& c : cases) {
        Fresh();
        // Set before the listener starts, because the first frame already asks.
        Notifications::Testing::SetAuthorizationAnswer(c.answer);
        StartListener();
        EXPECT_EQ(ServiceCalls::Count("Notifications", "RequestAuthorization"), 1u) << c.name;
        Seconds(1.0);
        EXPECT_EQ(SavedPermission(), c.saved) << c.name;
        EXPECT_EQ(Notifications::IsRegisteredForPush(), c.registered) << c.name;
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
        EXPECT_TRUE(Messaging::Topics().empty()) << c.name << ": not before the delay";
        // 1.0 + 1.5 = 2.5 seconds in total, past the two-second delay that the earlier check fell
        // short of.
        Seconds(1.5);
        EXPECT_EQ(Messaging::Topics() == kSubscribed, c.subscribed) << c.name;
        EXPECT_EQ(Subscriptions(), c.subscribed ? 1u : 0u) << c.name;
        // The device token is the service's own.
        EXPECT_FALSE(log.Contains("stand-in-device-token")) << c.name;
    }
}

TEST_F(NotificationsTest, SavedDenialAsksNothingAndSubscribesNothing) {
    save::Save(pushkeys::NotifPermission, false);
    StartListener();
    Make("Push")->AddComponent<PushTopicSubscriber>();
    Seconds(3.0);
    EXPECT_EQ(ServiceCalls::Count("Notifications", "RequestAuthorization"), 0u);
    // With a saved denial the subscriber stops before it even checks its dependencies.
    EXPECT_EQ(ServiceCalls::Count("Dependencies", "CheckAndFixDependencies"), 0u);
    EXPECT_EQ(Subscriptions(), 0u);
    EXPECT_TRUE(Messaging::Topics().empty());
}

TEST_F(NotificationsTest, SavedGrantOnARegisteredDeviceSubscribesWithoutAsking) {
    save::Save(pushkeys::NotifPermission, true);
    // The device finishes registering in its own frame before the listener starts; nothing has to
    // be asked then.
    Notifications::RegisterForPush({});
    engine::Loop::Step();
    StartListener();
    Seconds(3.0);
    EXPECT_EQ(ServiceCalls::Count("Notifications", "RequestAuthorization"), 0u);
    EXPECT_EQ(Messaging::Topics(), kSubscribed);
    EXPECT_TRUE(log.Contains("Subscribed to the push topic weekly_planets"));
}

TEST_F(NotificationsTest, AGrantAfterTheDelayedCheckStillSubscribes) {
    // The answer comes only after the delayed check has found no permission.
    Notifications::Testing::SetAuthorizationAnswer(AuthorizationStatus::NotDetermined);
    NotificationListener* listener = StartListener();
    Seconds(3.0);
    ASSERT_TRUE(Messaging::Topics().empty());
    Notifications::Testing::SetAuthorizationAnswer(AuthorizationStatus::Authorized);
    listener->RequestNotificationPermissions();
    // Half a second is well short of a new two-second delay, so the subscription follows from the
    // grant itself.
    Seconds(0.5);
    EXPECT_EQ(Messaging::Topics(), kSubscribed);
}

TEST_F(NotificationsTest, FailuresEndInLogLines) {
    Notifications::Testing::FailAuthorization("no service");
    StartListener();
    Seconds(0.5);
    EXPECT_TRUE(log.Contains("Permission request failed: no service"));
    // This tests whether a value is present: a failed request must not be saved as a refusal.
    EXPECT_FALSE(SavedPermission());

    Notifications::Testing::FailRegistration("offline");
    Make("Again")->AddComponent<NotificationListener>()->RegisterForPushNotifications();
    Seconds(0.5);
    EXPECT_TRUE(log.Contains("Push registration failed: offline"));
}

TEST_F(NotificationsTest, SubscriberChecksDependenciesAndNeedsPermission) {
    struct Case {
        const char* name;
        std::optional<bool> permission;
        services::DependencyStatus status;
        bool subscribed;
        const char* line;
    };
    const Case cases[] = {
        {"granted", true, services::DependencyStatus::Available, true,
         "Subscribed to the push topic weekly_planets"},
        {"unavailable", true, services::DependencyStatus::UnavailableMissing, false,
         "Error: The push dependencies are unavailable: UnavailableMissing"},
        {"denied", false, services::DependencyStatus::Available, false, "not permitted"},
        {"unasked", std::nullopt, services::DependencyStatus::Available, false, "not permitted"},
    };
    for (const Case& c : cases) {
        Fresh();
        // Unasked leaves the key absent and ends like a refusal, with the same log line.
        if (c.permission) {
            save::Save(pushkeys::NotifPermission, *c.permission);
        }
        // The status has to be in place before the subscriber starts and checks it. In the
        // unavailable case permission is granted, so the status alone stops the subscription.
        services::Dependencies::Testing::SetStatus(c.status);
        Make("Push")->AddComponent<PushTopicSubscriber>();
        Seconds(0.5);
        EXPECT_EQ(Messaging::Topics() == kSubscribed, c.subscribed) << c.name;
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
    }
}

TEST_F(NotificationsTest, AFailedSubscriptionIsAnErrorLine) {
    save::Save(pushkeys::NotifPermission, true);
    Messaging::Testing::FailSubscriptions(true);
    Make("Push")->AddComponent<PushTopicSubscriber>();
    Seconds(0.5);
    EXPECT_TRUE(log.Contains("Error: Could not subscribe to the push topic weekly_planets"));
}

TEST_F(NotificationsTest, TheWeeklySwitchLeavesAndRejoinsTheTopic) {
    save::Save(pushkeys::NotifPermission, true);
    NotificationListener* listener = StartListener();
    listener->WeeklyOn();
    // Still inside the two-second delay, so the topic comes from WeeklyOn and not from the delayed
    // check.
    Seconds(0.5);
    ASSERT_EQ(Messaging::Topics(), kSubscribed);

    // The test writes the switch itself, because a subscriber started later goes by the saved
    // value and not by the earlier call.
    save::Save(pushkeys::Weekly, false);
    listener->WeeklyOff();
    Seconds(0.5);
    EXPECT_TRUE(Messaging::Topics().empty());

    // Switched off, a later start subscribes nothing.
    Make("Push")->AddComponent<PushTopicSubscriber>();
    Seconds(0.5);
    EXPECT_TRUE(Messaging::Topics().empty());

    save::Save(pushkeys::Weekly, true);
    listener->WeeklyOn();
    Seconds(0.5);
    EXPECT_EQ(Messaging::Topics(), kSubscribed);
}

TEST_F(NotificationsTest, AReceivedNotificationClearsTheBadgeAndKeepsItsPayloadOutOfTheLog) {
    struct Case {
        bool launchedApp;
        const char* payload;
    };
    // The second case has no payload, so the custom-data line must be missing while the badge is
    // still cleared.
    const Case cases[] = {{true, "{\"planet\":\"secret-token-42\"}"}, {false, ""}};
    StartListener();
    for (const Case& c : cases) {
        log.Clear();
        Notifications::SetBadgeNumber(3);
        Notifications::Testing::Receive({c.launchedApp, c.payload});
        EXPECT_EQ(Notifications::badgeNumber(), 0) << c.payload;
        EXPECT_EQ(log.Contains("App opened from notification tap"), c.launchedApp);
        // The first character is the terminator just when the payload is empty, so this is true
        // for the first case only.
        EXPECT_EQ(log.Contains("Push notification custom data received"), *c.payload != '\0');
        EXPECT_FALSE(log.Contains("secret-token-42"));
        EXPECT_FALSE(log.Contains("Custom payload"));
    }
}

TEST_F(NotificationsTest, ADestroyedListenerNoLongerHearsNotifications) {
    NotificationListener* listener = StartListener();
    engine::DestroyImmediate(listener->gameObject());
    Notifications::SetBadgeNumber(2);
    Notifications::Testing::Receive({false, ""});
    // Clearing the badge is the listener's work, so a 2 that stays shows that its callback went
    // with it.
    EXPECT_EQ(Notifications::badgeNumber(), 2);
}

TEST_F(NotificationsTest, UnregisteringLeavesPushMessages) {
    NotificationListener* listener = StartListener();
    Seconds(0.5);
    ASSERT_TRUE(Notifications::IsRegisteredForPush());
    listener->UnregisterFromPush();
    // No frame passes in between, so unregistering takes effect within the call.
    EXPECT_FALSE(Notifications::IsRegisteredForPush());
    EXPECT_TRUE(log.Contains("Unregistered from push notifications"));
}

}  // namespace
