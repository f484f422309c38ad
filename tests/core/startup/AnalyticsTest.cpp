/*
 * Checks what CommonGlobals sends to analytics and how the Ads component answers the interstitial
 * signals. AnalyticsTest sets the memory and the analytics app by hand, so its tests can log
 * without a menu start-up. AdsTest goes on from there: it opens the menu, names three ad units and
 * creates the component. A request signal followed by a loop step fills the tiers, and raising the
 * due flags before the trigger makes the component show the best ready ad. CommonGlobals holds the
 * shared flags, which a shown ad clears and a failed attempt leaves raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/startup/StartupFixture.h"
#include "extras/Ads.h"
#include "model/AppSignals.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/services/Analytics.h"
#include "platform/services/InterstitialAd.h"
#include "platform/ui/Signals.h"

namespace {

using services::Analytics;
using services::InterstitialAd;

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

class AnalyticsTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        CommonGlobals::deviceMemory = 8192;
        CommonGlobals::app = Analytics::DefaultInstance();
    }
};

TEST_F(AnalyticsTest, LongValuesAreReplaced) {
    struct Case {
        std::string value;
        bool replaced;
    };
    const Case cases[] = {
        {"", false},
        {Repeat("a", 100), false},
        {Repeat("a", 101), true},
        // Characters, not bytes: 100 two-byte letters still fit.
        {Repeat("\xC3\xA9", 100), false},
        {Repeat("\xC3\xA9", 101), true},
    };
    // All values are logged before the list is read, so the events come back in case order and
    // index i pairs each one with its case.
    for (const Case& c : cases) {
        CommonGlobals::LogAnalyticsEvent("Panel", "Open", c.value);
    }
    const std::vector<services::AnalyticsEvent> events = Analytics::Events();
    ASSERT_EQ(events.size(), std::size(cases));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].name, "Panel");
        EXPECT_EQ(events[i].parameter, "Open");
        // A long value is not cut to 100 characters. The whole text gives way to a fixed message,
        // while name and parameter stay.
        EXPECT_EQ(events[i].value, cases[i].replaced ? "Value larger than 100" : cases[i].value)
            << i;
    }
}

// Each half leaves one condition unmet. The first call has an app but sits exactly at 3500, and
// the later ones have the memory back but no app. The 200-character value shows that the
// replacement text is not sent either.
TEST_F(AnalyticsTest, NothingIsSentAtTheMemoryLimitOrBeforeTheServiceStarted) {
    CommonGlobals::deviceMemory = 3500;
    CommonGlobals::LogAnalyticsEvent("A", "B", "c");
    CommonGlobals::deviceMemory = 8192;
    CommonGlobals::app = nullptr;
    CommonGlobals::LogAnalyticsEvent("A", "B", "c");
    CommonGlobals::LogAnalyticsEvent("A", "B", Repeat("x", 200));
    EXPECT_TRUE(Analytics::Events().empty());
}

TEST_F(AnalyticsTest, DeviceAt3500NeverSendsAfterStartUp) {
    // Start-up copies this into CommonGlobals::deviceMemory, overwriting the 8192 from SetUp, so
    // the limit has to be set on the device here.
    engine::Device::systemMemorySize = 3500;
    OpenMenu();
    engine::Loop::Step();
    CommonGlobals::LogAnalyticsEvent("A", "B", "c");
    EXPECT_TRUE(Analytics::Events().empty());
}

TEST_F(AnalyticsTest, InterstitialSignalOnlyWhenAnAdIsDue) {
    CommonGlobals::ShowInterstitialIfTime();
    EXPECT_FALSE(ui::Signals::WasSent(appsignals::ShowInterstitialIfTime));
    EXPECT_TRUE(Analytics::Events().empty());

    CommonGlobals::timeForAd = true;
    CommonGlobals::ShowInterstitialIfTime();
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::ShowInterstitialIfTime));
    const auto events = Analytics::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "CommonGlobals");
    EXPECT_EQ(events[0].parameter, "ShowInterstitialIfTime");
    EXPECT_EQ(events[0].value, "true");
    EXPECT_TRUE(CommonGlobals::timeForAd) << "the ad component clears the flag, not the trigger";
}

// --- The ad component that serves the signal.
class AdsTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        OpenMenu();
        // Opening the menu has just overwritten deviceMemory with the device's own value, so it is
        // raised again. The unit names also come after the menu and before the component exists.
        CommonGlobals::deviceMemory = 8192;
        CommonGlobals::ultraHighInterstitial = "ultra";
        CommonGlobals::highInterstitial = "high";
        CommonGlobals::mediumInterstitial = "medium";
        ads = engine::GameObject::Create("Ads")->AddComponent<Ads>();
    }

    // The loads are answered on a loop step, not inside Send, so the tiers can be relied on only
    // after the step.
    void RequestAndLoad() {
        ui::Signals::Send(appsignals::RequestInterstitial);
        engine::Loop::Step();
    }

    // Both flags go up before the trigger, which sends nothing unless timeForAd is set. The signal
    // is served inside the call, so tests read the result without a step.
    void Due() {
        CommonGlobals::timeForAd = true;
        CommonGlobals::requestAd = true;
        CommonGlobals::ShowInterstitialIfTime();
    }

    Ads* ads = nullptr;
};

TEST_F(AdsTest, BestReadyTierIsShownAndEndsTheDueTime) {
    // The ultra ad arrives but is not ready, so the choice falls to the next tier, high.
    InterstitialAd::Testing::Script("ultra", {InterstitialAd::Testing::Outcome::LoadsNotReady});
    RequestAndLoad();
    Due();
    EXPECT_EQ(InterstitialAd::Testing::Shown(), std::vector<std::string>{"high"});
    EXPECT_FALSE(CommonGlobals::timeForAd);
    EXPECT_FALSE(CommonGlobals::requestAd);
    // The shown ad stays in its tier for a while, then is destroyed and the tier emptied.
    const std::shared_ptr<InterstitialAd> shown = ads->highInterstitial;
    ASSERT_NE(shown, nullptr);
    // Stops about two frames short of the delay, and the four frames below carry it past. The
    // local shared_ptr keeps the ad alive, so destroyed() can still be asked once the tier is
    // empty.
    engine::Loop::Run(static_cast<int>(Ads::ClearDelay / kStep) - 2);
    EXPECT_EQ(ads->highInterstitial, shown);
    EXPECT_FALSE(shown->destroyed());
    engine::Loop::Run(4);
    EXPECT_EQ(ads->highInterstitial, nullptr);
    EXPECT_TRUE(shown->destroyed());
}

TEST_F(AdsTest, NoAdWhenNoneIsDue) {
    RequestAndLoad();
    // Calls the component directly, past the trigger's own check, with loaded tiers and timeForAd
    // still false. The component therefore has to test the flag itself.
    ads->ShowInterstitialAd();
    EXPECT_TRUE(InterstitialAd::Testing::Shown().empty());
}

TEST_F(AdsTest, NothingReadyKeepsTheAdDue) {
    // No request was sent, so the signal finds empty tiers.
    Due();
    EXPECT_TRUE(InterstitialAd::Testing::Shown().empty());
    EXPECT_TRUE(CommonGlobals::timeForAd);
    EXPECT_TRUE(CommonGlobals::requestAd);
}

TEST_F(AdsTest, FailureWhileShowingIsLoggedAndTheAdStaysDue) {
    InterstitialAd::Testing::Script("ultra", {InterstitialAd::Testing::Outcome::LoadsShowThrows});
    RequestAndLoad();
    Due();
    EXPECT_TRUE(log.Contains("Error + "));
    EXPECT_TRUE(CommonGlobals::timeForAd);
}

TEST_F(AdsTest, MediumTierLoadsLaterOnlyWithoutAReadyHighAd) {
    InterstitialAd::Testing::Script("high", {InterstitialAd::Testing::Outcome::Fails});
    RequestAndLoad();
    engine::Loop::Run(82);  // 10 s at 0.125 s a frame, and the answer
    EXPECT_NE(ads->mediumInterstitial, nullptr);

    // Clears the recorded requests, so the list below covers the second round alone. Medium and
    // high are emptied by hand, while ultra-high stays filled.
    InterstitialAd::ResetStatics();
    ads->mediumInterstitial = nullptr;
    ads->highInterstitial = nullptr;
    RequestAndLoad();
    engine::Loop::Run(82);
    EXPECT_NE(ads->highInterstitial, nullptr);
    EXPECT_EQ(ads->mediumInterstitial, nullptr);
    EXPECT_EQ(InterstitialAd::Testing::LoadRequests(), (std::vector<std::string>{"high"}))
        << "the filled ultra-high tier is not loaded again";
}

TEST_F(AdsTest, SmallDevicesLoadNothing) {
    // Lowered after the component was created with 8192, so the limit has to be read when a
    // request is served.
    CommonGlobals::deviceMemory = 3500;
    RequestAndLoad();
    engine::Loop::Run(82);
    EXPECT_TRUE(InterstitialAd::Testing::LoadRequests().empty());
}

}  // namespace
