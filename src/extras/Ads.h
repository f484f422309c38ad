#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace services {
class InterstitialAd;
class ConsentForm;
struct FormError;
}  // namespace services

// The ad component: at start it initialises the ad SDK and asks for the user's consent; it
// loads the floor tiers whose unit identifiers CommonGlobals holds, shows the best loaded one
// when an ad is due, and makes the rating popup due after a rating request.
class Ads : public engine::Component {
public:
    // Loaded ads by tier; empty while nothing is loaded or loading.
    std::shared_ptr<services::InterstitialAd> ultraHighInterstitial;
    std::shared_ptr<services::InterstitialAd> highInterstitial;
    std::shared_ptr<services::InterstitialAd> mediumInterstitial;
    // The consent form last loaded.
    std::shared_ptr<services::ConsentForm> _consentForm;

    // Every static field with its default, so that a reset is one assignment.
    struct Statics {
        bool consentFormShown = false;
    };
    static Statics statics;
    // The consent form was put before the user in this run: it is not shown again, even while
    // the consent stays required.
    static inline bool& consentFormShown = statics.consentFormShown;
    static void ResetStatics() { statics = Statics{}; }

    // Seconds a shown ad is kept before it is destroyed.
    static constexpr float ClearDelay = 5.0f;

    // Seconds between the rating request and the rating popup becoming due (scene data).
    float ratingDelay = 0.0f;

    // Binds "General"/"RequestInterstitial", "General"/"ShowInterstitialIfTime" and
    // "General"/"RequestRating", as the scenes that carry the component do.
    void Awake() override;
    // Initialises the ad SDK on devices that get ads, and updates the consent information on
    // every device.
    void Start() override;

    // Loads the ultra-high and high tiers now and the medium one 10 s later.
    void RequestInterstitial();
    // When an ad is due, shows the first loaded tier that can be shown: ultra-high, high,
    // medium. Showing one ends the due time.
    void ShowInterstitialAd();
    // Unless the user has been asked before, makes the rating popup due after seconds.
    void RequestRating(float seconds);
    engine::Routine Rating(float seconds);

    // --- Consent
    void OnConsentInfoUpdated(std::optional<services::FormError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<services::ConsentForm> form,
                           std::optional<services::FormError> error);
    void OnShowForm(std::optional<services::FormError> error);

private:
    void LoadInterstitial(const std::string& interstitialID,
                          std::shared_ptr<services::InterstitialAd> Ads::*slot);
    engine::Routine RequestMediumInterstitial();
    // A failure while showing is logged and the ad stays due.
    void ShowInterstitial(std::shared_ptr<services::InterstitialAd>& slot);
    // Destroys the shown ad after a wait and empties the tier that still holds it.
    engine::Routine ClearInterstitial(std::shared_ptr<services::InterstitialAd> ad);
};

inline Ads::Statics Ads::statics;
