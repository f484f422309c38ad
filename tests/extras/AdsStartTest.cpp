// The ad component's start: the ad SDK's initialisation on devices that get ads, and the
// user-consent form, asked for at most once a run.

#include "extras/Ads.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/services/AdService.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/ConsentInformation.h"
#include "platform/services/ServiceCalls.h"
#include "support/AppTest.h"

namespace {

using services::ConsentForm;
using services::ConsentInformation;
using services::ConsentStatus;
using services::ServiceCalls;

class AdsStartTest : public AppTest {
protected:
    // An ad component started on a device of that memory, and a few frames for the answers.
    Ads* Start(int memoryMB) {
        CommonGlobals::deviceMemory = memoryMB;
        Ads* ads = engine::GameObject::Create("Ads")->AddComponent<Ads>();
        engine::Loop::Run(kAnswerFrames);
        return ads;
    }

    static constexpr int kAnswerFrames = 10;
};

TEST_F(AdsStartTest, TheSdkStartsOnlyOnDevicesThatGetAdsAndSaysHowEachAdapterIs) {
    services::AdService::Testing::SetAdapters(
        {{"Mediation A", {services::AdapterState::Ready, ""}},
         {"Mediation B", {services::AdapterState::NotReady, "timeout"}}});
    Start(3500);
    EXPECT_FALSE(services::AdService::initialized());
    EXPECT_FALSE(log.Contains("Adapter: "));

    Start(3501);
    EXPECT_TRUE(services::AdService::initialized());
    EXPECT_TRUE(log.Contains("Adapter: Mediation A is initialized."));
    EXPECT_TRUE(log.Contains("Adapter: Mediation B not ready."));
}

TEST_F(AdsStartTest, AnSdkThatCannotStartIsLoggedAndTheConsentIsStillAsked) {
    services::AdService::Testing::FailInitialize("no network");
    Start(8192);
    EXPECT_TRUE(log.Contains("Could not initialize no network"));
    EXPECT_EQ(ConsentForm::Testing::TimesShown(), 1);
}

TEST_F(AdsStartTest, TheConsentFormIsAskedOnceARunWhileTheConsentStaysRequired) {
    ConsentForm::Testing::SetStatusAfterShow(ConsentStatus::Required);
    Ads* ads = Start(2000);
    engine::Loop::Run(100);
    EXPECT_EQ(ConsentForm::Testing::TimesShown(), 1);
    EXPECT_NE(ads->_consentForm, nullptr);
    // The form reloads after its dismissal but is not put before the user again.
    EXPECT_GE(ServiceCalls::Count("Consent", "LoadForm"), 2u);

    // A menu started again in the same run does not ask again either.
    Start(2000);
    engine::Loop::Run(100);
    EXPECT_EQ(ConsentForm::Testing::TimesShown(), 1);
}

TEST_F(AdsStartTest, NoFormIsShownWhenNoneIsNeededOrItCannotBeHad) {
    struct Case {
        const char* what;
        void (*script)();
        const char* logged;  // null: nothing to log
    };
    const Case cases[] = {
        {"consent already given",
         [] { ConsentInformation::Testing::SetUpdateAnswer(ConsentStatus::Obtained, true); },
         nullptr},
        {"no form available",
         [] { ConsentInformation::Testing::SetUpdateAnswer(ConsentStatus::Required, false); },
         nullptr},
        {"the update fails", [] { ConsentInformation::Testing::FailUpdate("update refused"); },
         "update refused"},
        {"the form does not load", [] { ConsentForm::Testing::FailLoad("form refused"); },
         "form refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppTest::SetUp();
        c.script();
        Start(2000);
        EXPECT_EQ(ConsentForm::Testing::TimesShown(), 0);
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
}

TEST_F(AdsStartTest, AFormThatFailsToShowIsLoggedAndNotLoadedAgain) {
    ConsentForm::Testing::FailShow("show refused");
    Start(2000);
    engine::Loop::Run(20);
    EXPECT_TRUE(log.Contains("show refused"));
    EXPECT_EQ(ServiceCalls::Count("Consent", "LoadForm"), 1u);
}

}  // namespace
