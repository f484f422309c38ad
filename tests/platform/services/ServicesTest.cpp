/*
 * Drives the service classes the way a game would and checks what comes back. A test scripts an
 * outcome through a service's Testing hooks, makes the call, then steps the engine loop so that
 * the callback or task can finish. Results are read from the callback, from the service's own
 * record of what happened, or from ServiceCalls, which counts the calls made. The audio tests use
 * the same loop as a clock, at 0.125 s a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/services/ApplicationPreferences.h"
#include "platform/services/AudioSource.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/ConsentInformation.h"
#include "platform/services/Dependencies.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/Links.h"
#include "platform/services/Messaging.h"
#include "platform/services/Notifications.h"
#include "platform/services/ServiceCalls.h"
#include "platform/services/Services.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::Loop;
using ::testing::ElementsAre;
using namespace services;

// Service state is static and would leak from one test into the next, so it is reset on both sides
// of each test. Both resets run while the engine fixture is up: after its SetUp and before its
// TearDown.
class ServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetServices();
    }
    void TearDown() override {
        ResetServices();
        EngineTest::TearDown();
    }
};

TEST_F(ServicesTest, AnalyticsRecordsEventsAndPropertiesAndHonoursTheSwitch) {
    Analytics::LogEvent("CommonGlobals", "StartFunction", "ok");
    Analytics::SetUserProperty("allow_personalized_ads", "false");
    // The switch stops events from being recorded, not calls from being counted. "Dropped" is
    // therefore missing from Events(), which holds one entry, while the LogEvent count below is 2.
    Analytics::SetAnalyticsCollectionEnabled(false);
    Analytics::LogEvent("Dropped", "p", "v");

    auto events = Analytics::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "CommonGlobals");
    EXPECT_EQ(events[0].parameter, "StartFunction");
    EXPECT_EQ(events[0].value, "ok");
    EXPECT_EQ(Analytics::UserProperty("allow_personalized_ads"), "false");
    EXPECT_EQ(ServiceCalls::Count("Analytics", "LogEvent"), 2u);
    EXPECT_TRUE(log.Lines().empty());  // nothing reaches the log unless echo is on

    // With echo on, a call is also written to the log as service, method and arguments.
    ServiceCalls::SetEcho(true);
    Analytics::LogEvent("A", "b", "c");
    EXPECT_TRUE(log.Contains("Analytics.LogEvent(A, b, c)"));
}

// The continuation must not run inside ContinueWith, even though the status is already scripted.
// The empty optional before the step proves that, and the value after it proves that one frame is
// enough.
TEST_F(ServicesTest, DependencyCheckContinuesOnALaterFrame) {
    Dependencies::Testing::SetStatus(DependencyStatus::UnavailableMissing);
    std::optional<DependencyStatus> seen;
    auto task = Dependencies::CheckAndFixDependenciesAsync();
    task.ContinueWith([&](const Task<DependencyStatus>& done) { seen = done.Result(); });
    EXPECT_FALSE(seen.has_value());
    Loop::Step();
    EXPECT_EQ(seen, DependencyStatus::UnavailableMissing);
    EXPECT_EQ(DependencyStatusName(*seen), "UnavailableMissing");
}

TEST_F(ServicesTest, TopicSubscriptionSucceedsOrFailsAsScripted) {
    auto ok = Messaging::SubscribeAsync("weekly_planets");
    Loop::Step();
    EXPECT_TRUE(ok.IsDone());
    EXPECT_TRUE(ok.Result());
    EXPECT_THAT(Messaging::Topics(), ElementsAre("weekly_planets"));

    // The failure flag covers unsubscribing as well. A failed request still completes its task,
    // with a false result, and leaves the topic list as it was.
    Messaging::Testing::FailSubscriptions(true);
    auto failed = Messaging::UnsubscribeAsync("weekly_planets");
    Loop::Step();
    EXPECT_FALSE(failed.Result());
    EXPECT_THAT(Messaging::Topics(), ElementsAre("weekly_planets"));
}

TEST_F(ServicesTest, AdTiersScriptedToFailThenLoad) {
    using Outcome = InterstitialAd::Testing::Outcome;
    // Outcomes are used up one per load of the same unit: the first "ultra" request fails and the
    // second one succeeds. "high" has no script at all and loads a ready ad.
    InterstitialAd::Testing::Script("ultra", {Outcome::Fails, Outcome::Loads});
    InterstitialAd::Testing::Script("medium", {Outcome::LoadsNotReady});
    std::map<std::string, std::shared_ptr<InterstitialAd>> slots;
    std::vector<std::string> errors;
    auto load = [&](const std::string& unit) {
        // The callback runs in a later frame, when the parameter of this lambda is gone, so unit
        // is captured by value. The slots and errors containers belong to the test and outlive the
        // step, so references to them are enough.
        InterstitialAd::Load(
            unit, [&, unit](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
                if (error) {
                    errors.push_back(unit);
                    return;
                }
                slots[unit] = ad;
            });
    };
    load("ultra");
    load("high");
    load("medium");
    // Load only queues its answer; no callback has run until the loop steps.
    EXPECT_TRUE(slots.empty());
    Loop::Step();
    EXPECT_THAT(errors, ElementsAre("ultra"));
    ASSERT_TRUE(slots.count("high"));
    EXPECT_TRUE(slots["high"]->CanShowAd());
    // LoadsNotReady reports success and hands over an ad, yet the ad cannot be shown. Callers have
    // to ask CanShowAd as well as check the error.
    EXPECT_FALSE(slots["medium"]->CanShowAd());

    load("ultra");
    Loop::Step();
    ASSERT_TRUE(slots.count("ultra"));
    slots["ultra"]->Show();
    // Showing uses the ad up, so a further show needs a fresh load.
    EXPECT_FALSE(slots["ultra"]->CanShowAd());
    EXPECT_THAT(InterstitialAd::Testing::Shown(), ElementsAre("ultra"));
    // Requests are recorded in call order whatever their outcome, so the failed "ultra" load is
    // listed too.
    EXPECT_THAT(InterstitialAd::Testing::LoadRequests(),
                ElementsAre("ultra", "high", "medium", "ultra"));
}

TEST_F(ServicesTest, AdShowCanThrowAndInitialisationReportsAdapters) {
    // Here the load itself succeeds and the failure appears only when Show is called.
    InterstitialAd::Testing::Script("high", {InterstitialAd::Testing::Outcome::LoadsShowThrows});
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::Load("high", [&](auto loaded, auto) { ad = loaded; });
    std::map<std::string, AdapterStatus> adapters;
    AdService::Testing::SetAdapters({{"A", {AdapterState::NotReady, ""}}});
    AdService::Initialize([&](const auto& states) { adapters = states; });
    // One step delivers both pending callbacks, the ad's and the adapter report.
    Loop::Step();
    ASSERT_NE(ad, nullptr);
    EXPECT_THROW(ad->Show(), std::runtime_error);
    EXPECT_EQ(adapters.at("A").state, AdapterState::NotReady);

    // A scripted initialisation failure is thrown from the call itself, so no step is needed and
    // no callback has to be given.
    AdService::Testing::FailInitialize("no network stack");
    EXPECT_THROW(AdService::Initialize(nullptr), std::runtime_error);
}

TEST_F(ServicesTest, ConsentFlowLoadsAndShowsTheFormWhileRequired) {
    std::vector<std::string> steps;
    // Each stage is requested from inside the callback of the one before: update, then load, then
    // show. The form is shown only while consent is still required.
    ConsentInformation::Update({}, [&](std::optional<FormError> error) {
        steps.push_back(error ? "update failed" : "updated");
        ConsentForm::Load([&](std::shared_ptr<ConsentForm> form, std::optional<FormError>) {
            steps.push_back("loaded");
            if (ConsentInformation::consentStatus() == ConsentStatus::Required) {
                form->Show([&](std::optional<FormError>) { steps.push_back("dismissed"); });
            }
        });
    });
    // The nested requests cannot all finish in the frame that starts them; four frames are enough
    // for the three steps.
    Loop::Run(4);
    EXPECT_THAT(steps, ElementsAre("updated", "loaded", "dismissed"));
    // Dismissing the form is what moves the status on from Required.
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(ConsentForm::Testing::TimesShown(), 1);

    ConsentInformation::Testing::FailUpdate("offline");
    std::optional<FormError> failure;
    ConsentInformation::Update({}, [&](std::optional<FormError> error) { failure = error; });
    Loop::Step();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message, "offline");
}

TEST_F(ServicesTest, NotificationPermissionRegistrationAndBadge) {
    Notifications::Testing::SetAuthorizationAnswer(AuthorizationStatus::Denied);
    std::optional<AuthorizationResult> answer;
    Notifications::RequestAuthorization({"alert", "badge", "sound"},
                                        [&](const AuthorizationResult& r) { answer = r; });
    EXPECT_FALSE(answer.has_value());
    Loop::Step();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->status, AuthorizationStatus::Denied);

    // A failed registration still answers through the callback, carrying the error text, and
    // leaves the device unregistered.
    Notifications::Testing::FailRegistration("no token");
    std::optional<PushRegistrationResult> registration;
    Notifications::RegisterForPush([&](const PushRegistrationResult& r) { registration = r; });
    Loop::Step();
    EXPECT_EQ(registration->error, "no token");
    EXPECT_FALSE(Notifications::IsRegisteredForPush());

    Notifications::SetBadgeNumber(3);
    int received = 0;
    // The listener clears the badge, so the final 0 shows that it ran after the badge was set to
    // 3.
    int id = Notifications::AddReceivedListener([&](const ReceivedNotification& n) {
        ++received;
        EXPECT_EQ(n.customData, "planet=Kepler-22 b");
        Notifications::SetBadgeNumber(0);
    });
    // Receive calls listeners at once, without a loop step. The second notification arrives after
    // removal; had the listener still been there, the count would be 2.
    Notifications::Testing::Receive({true, "planet=Kepler-22 b"});
    Notifications::RemoveReceivedListener(id);
    Notifications::Testing::Receive({false, ""});
    EXPECT_EQ(received, 1);
    EXPECT_EQ(Notifications::badgeNumber(), 0);
}

TEST_F(ServicesTest, LinksAreRecordedAndScriptedFailuresThrow) {
    // Failure is matched on the start of the link. The refused link is counted as a call but is
    // not listed as opened, hence a count of 2 against one entry.
    Links::Testing::FailLinksStartingWith("instagram://");
    EXPECT_THROW(Links::OpenURL("instagram://user?username=x"), std::runtime_error);
    Links::OpenURL("mailto:help@example.org?subject=Hi%20there");
    EXPECT_THAT(Links::Opened(), ElementsAre("mailto:help@example.org?subject=Hi%20there"));
    EXPECT_EQ(ServiceCalls::Count("Links", "OpenURL"), 2u);
}

TEST_F(ServicesTest, PreferencesReadTheDevicesApplicationPreferences) {
    EXPECT_EQ(ApplicationPreferences::GetString("IABTCF_PurposeConsents", "absent"), "absent");
    ApplicationPreferences::SetString("IABTCF_PurposeConsents", "00000000000");
    // Both classes work on one store: a value written through ApplicationPreferences is visible
    // through Device.
    EXPECT_EQ(engine::Device::GetPreference("IABTCF_PurposeConsents"), "00000000000");
    ApplicationPreferences::DeleteKey("IABTCF_PurposeConsents");
    EXPECT_FALSE(ApplicationPreferences::HasKey("IABTCF_PurposeConsents"));
}

class AudioSourceTest : public ServicesTest {
protected:
    // The source is returned idle; assigning a clip does not start it.
    AudioSource* MakeSource(float length, bool loop) {
        auto* source = engine::GameObject::Create("Orbit LOOP")->AddComponent<AudioSource>();
        source->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"Orbit LOOP", length});
        source->loop = loop;
        return source;
    }
};

TEST_F(AudioSourceTest, TimeAdvancesWithTheClockAndAClipEnds) {
    AudioSource* source = MakeSource(0.5f, false);
    Loop::Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time, 0.0f);

    source->Play();
    // Two frames of 0.125 s give 0.25 s, half of the clip.
    Loop::Run(2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time, 0.25f);

    source->Pause();
    Loop::Run(2);
    EXPECT_FLOAT_EQ(source->time, 0.25f);
    source->UnPause();
    engine::Time::SetTimeScale(0);  // sound keeps real time
    // From 0.25 s another 0.25 s reaches the clip's 0.5 s length, which stops the source and
    // rewinds its time to 0.
    Loop::Run(2);
    EXPECT_FALSE(source->isPlaying());  // reached its end
    EXPECT_FLOAT_EQ(source->time, 0.0f);
}

TEST_F(AudioSourceTest, LoopingWrapsAndSwitchingOffStops) {
    AudioSource* source = MakeSource(0.375f, true);
    source->Play();
    Loop::Run(4);  // 0.5 s into a 0.375 s clip
    EXPECT_TRUE(source->isPlaying());
    // The overshoot is kept when looping: 0.5 - 0.375 = 0.125 s, not a restart from 0.
    EXPECT_FLOAT_EQ(source->time, 0.125f);
    EXPECT_FLOAT_EQ(source->length(), 0.375f);

    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    source->clip = nullptr;
    // The object is made active again first, so the refusal to play comes from the missing clip
    // and not from an inactive object.
    source->gameObject()->SetActive(true);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
