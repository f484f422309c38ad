// The galaxy scene's minute counter with the galaxy menu's ad component, over simulated minutes
// at the loop's fixed step: the preload and due times, an ad shown at a natural break, no ad
// ready, the tutorial's pause and the rating request.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/AdPacing.h"
#include "core/CommonGlobals.h"
#include "extras/Ads.h"
#include "galaxy/GalaxySceneFixture.h"
#include "galaxy/Scene1.h"
#include "model/AppSignals.h"
#include "model/SharedKeys.h"
#include "platform/engine/Find.h"
#include "platform/engine/Time.h"
#include "platform/save/SaveFile.h"
#include "platform/services/InterstitialAd.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signals.h"
#include "scenes/OrvennaScene.h"

namespace {

using Orvenna::GalaxyScene::Scene1;
using services::InterstitialAd;

class GalaxyAdPacingTest : public GalaxySceneFixture {
protected:
    void SetUp() override {
        GalaxySceneFixture::SetUp();
        ui::Signals::SetObserver([this](const ui::SignalRecord& signal) {
            if (signal.category == appsignals::General) {
                sent.push_back({signal.name, Counted()});
            }
        });
    }

    // A device that gets ads, with one unit of the high tier (set once the app has started).
    static void WithAds() {
        CommonGlobals::deviceMemory = 8192;
        CommonGlobals::ultraHighInterstitial = std::nullopt;
        CommonGlobals::highInterstitial = "high";
        CommonGlobals::mediumInterstitial = std::nullopt;
    }

    void Open() {
        OpenOn(galaxykeys::MilkyWayGalaxy);
        controller = engine::FindFirstObjectByType<Scene1>();
        ASSERT_NE(controller, nullptr);
    }

    // Counted minutes since the scene opened, over every due time so far.
    double Counted() const { return controller ? total + controller->time : 0.0; }

    // Steps until the ad is due, adding the counted minutes; false past the limit.
    bool RunUntilDue(double limitMinutes) {
        const double start = engine::Time::timeAsDouble();
        while (!CommonGlobals::timeForAd) {
            if (engine::Time::timeAsDouble() - start > limitMinutes * 60.0) {
                return false;
            }
            const float before = controller->time;
            engine::Loop::Step();
            if (CommonGlobals::timeForAd) {
                total += before + kStep / 60.0;
            }
        }
        return true;
    }

    // The minutes counted when each signal of that name was sent.
    std::vector<double> SentAt(const char* name) const {
        std::vector<double> at;
        for (const auto& [signal, minutes] : sent) {
            if (signal == name) {
                at.push_back(minutes);
            }
        }
        return at;
    }

    static void TapDeselect() {
        auto* pin = engine::FindFirstObjectByType<Orvenna::GalaxyScene::S1::WarpPinS1Extra>();
        ASSERT_NE(pin, nullptr);
        pin->DeselectButton->gameObject()->GetComponent<ui::Button>()->Press();
    }

    Scene1* controller = nullptr;
    double total = 0.0;
    std::vector<std::pair<std::string, double>> sent;
};

constexpr double kFrameMinutes = 0.125 / 60.0;

TEST_F(GalaxyAdPacingTest, PreloadPast1Point9DueAt2ThenCountingRestartsAfterTheAd) {
    Open();
    WithAds();
    std::vector<double> dueAt;
    for (int ad = 0; ad < 3; ++ad) {
        SCOPED_TRACE(ad);
        ASSERT_TRUE(RunUntilDue(10));
        dueAt.push_back(total);
        // A break in the app: the loaded ad is shown and the due time ends.
        CommonGlobals::ShowInterstitialIfTime();
        EXPECT_FALSE(CommonGlobals::timeForAd);
        EXPECT_FALSE(CommonGlobals::requestAd);
        EXPECT_EQ(InterstitialAd::Testing::Shown().size(), static_cast<std::size_t>(ad + 1));
        // The shown ad goes, so that the next preload loads a fresh one.
        engine::Loop::Run(static_cast<int>(Ads::ClearDelay / kStep) + 2);
    }
    // Each due time is counted from the previous ad: 2, 2, then 3 minutes.
    ASSERT_EQ(dueAt.size(), 3u);
    const double gaps[] = {dueAt[0], dueAt[1] - dueAt[0], dueAt[2] - dueAt[1]};
    const double thresholds[] = {2, 2, 3};
    const std::vector<double> preloads = SentAt(appsignals::RequestInterstitial.name);
    ASSERT_EQ(preloads.size(), 3u) << "one preload per due time";
    double since = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(gaps[i], thresholds[i]);
        EXPECT_LT(gaps[i], thresholds[i] + kFrameMinutes * 1.5);
        const double lead = preloads[static_cast<std::size_t>(i)] - since;
        EXPECT_GT(lead, thresholds[i] - adpacing::PreloadLead);
        EXPECT_LT(lead, thresholds[i] - adpacing::PreloadLead + kFrameMinutes * 1.5);
        since = dueAt[static_cast<std::size_t>(i)];
    }
    EXPECT_EQ(InterstitialAd::Testing::LoadRequests(),
              (std::vector<std::string>{"high", "high", "high"}));
    EXPECT_EQ(log.Count("Ad Time!"), 3u);
}

TEST_F(GalaxyAdPacingTest, WithNoAdReadyTheAdStaysDueAndTheCountStandsStill) {
    InterstitialAd::Testing::Script("high", {InterstitialAd::Testing::Outcome::Fails});
    Open();
    WithAds();
    ASSERT_TRUE(RunUntilDue(3));
    for (int minute = 0; minute < 4; ++minute) {
        engine::Loop::Run(static_cast<int>(60 / kStep));
        CommonGlobals::ShowInterstitialIfTime();
    }
    EXPECT_TRUE(InterstitialAd::Testing::Shown().empty());
    EXPECT_TRUE(CommonGlobals::timeForAd);
    EXPECT_EQ(controller->time, 0.0f);
    EXPECT_EQ(log.Count("Ad Time!"), 1u);
    EXPECT_EQ(SentAt(appsignals::RequestInterstitial.name).size(), 1u);
}

TEST_F(GalaxyAdPacingTest, ATutorialPausesTheCountAndTheRatingRequest) {
    CommonGlobals::duringTutorial = true;
    Open();
    engine::Loop::Run(static_cast<int>(5 * 60 / kStep));
    EXPECT_EQ(controller->time, 0.0f);
    EXPECT_FALSE(CommonGlobals::timeForAd);
    EXPECT_TRUE(SentAt(appsignals::RequestRating.name).empty());

    CommonGlobals::duringTutorial = false;
    engine::Loop::Step();
    EXPECT_EQ(SentAt(appsignals::RequestRating.name).size(), 1u);
    EXPECT_FLOAT_EQ(controller->time, static_cast<float>(kFrameMinutes));
    engine::Loop::Run(static_cast<int>(60 / kStep));
    EXPECT_EQ(SentAt(appsignals::RequestRating.name).size(), 1u) << "once per scene";
}

TEST_F(GalaxyAdPacingTest, TheRatingPopupComesAtAPauseAfterTheRequest) {
    Open();
    engine::Loop::Run(static_cast<int>(60 / kStep));
    EXPECT_EQ(SentAt(appsignals::RequestRating.name).size(), 1u);
    EXPECT_TRUE(CommonGlobals::itsRatingTime);
    // The user lets go of a target on the pin.
    TapDeselect();
    EXPECT_TRUE(globals->RatingPopup->activeSelf());
    EXPECT_TRUE(save::Load<bool>(sharedkeys::Rating2));
    globals->RatingPopup->GetComponent<ui::Button>()->Press();
    EXPECT_FALSE(globals->RatingPopup->activeSelf());
    TapDeselect();
    EXPECT_FALSE(globals->RatingPopup->activeSelf()) << "asked once";
}

TEST_F(GalaxyAdPacingTest, ARatingGivenBeforeIsNotAskedFor) {
    save::Save(sharedkeys::Rating2, true);
    Open();
    engine::Loop::Run(static_cast<int>(60 / kStep));
    EXPECT_TRUE(SentAt(appsignals::RequestRating.name).empty());
    EXPECT_FALSE(CommonGlobals::itsRatingTime);
    TapDeselect();
    EXPECT_FALSE(globals->RatingPopup->activeSelf());
}

}  // namespace
