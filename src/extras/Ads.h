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

    // Binds "General"/"RequestInterstitial" and "General"/"ShowInterstitialIfTime", as the
    // scenes that carry the component do.
    void Awake() override;

    // Loads the ultra-high and high tiers now and the medium one 10 s later.
    void RequestInterstitial();
    // When an ad is due, shows the first loaded tier that can be shown: ultra-high, high,
    // medium. Showing one ends the due time.
    void ShowInterstitialAd();

private:
    void LoadInterstitial(const std::string& interstitialID,
                          std::shared_ptr<services::InterstitialAd> Ads::*slot);
    engine::Routine RequestMediumInterstitial();
    // A failure while showing is logged and the ad stays due.
    void ShowInterstitial(std::shared_ptr<services::InterstitialAd>& slot);
};
