#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace services {
class InterstitialAd;
}

// The interstitial part of the ad component: loads the floor tiers whose unit identifiers
// CommonGlobals holds, and shows the best loaded one when an ad is due.
class Ads : public engine::Component {
public:
    // Loaded ads by tier; empty while nothing is loaded or loading.
    std::shared_ptr<services::InterstitialAd> ultraHighInterstitial;
    std::shared_ptr<services::InterstitialAd> highInterstitial;
    std::shared_ptr<services::InterstitialAd> mediumInterstitial;

    // Seconds between the rating request and the rating popup becoming due (scene data).
    float ratingDelay = 0.0f;

    // Binds "General"/"RequestInterstitial", "General"/"ShowInterstitialIfTime" and
    // "General"/"RequestRating", as the scenes that carry the component do.
    void Awake() override;

    // Loads the ultra-high and high tiers now and the medium one 10 s later.
    void RequestInterstitial();
    // When an ad is due, shows the first loaded tier that can be shown: ultra-high, high,
    // medium. Showing one ends the due time.
    void ShowInterstitialAd();
    // Unless the user has been asked before, makes the rating popup due after seconds.
    void RequestRating(float seconds);
    engine::Routine Rating(float seconds);

private:
    void LoadInterstitial(const std::string& interstitialID,
                          std::shared_ptr<services::InterstitialAd> Ads::*slot);
    engine::Routine RequestMediumInterstitial();
    // A failure while showing is logged and the ad stays due.
    void ShowInterstitial(std::shared_ptr<services::InterstitialAd>& slot);
};
