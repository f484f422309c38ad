/*
 * Binds app signals to ad and rating requests, loads interstitials into one slot per tier and
 * shows the first slot that is ready. RequestInterstitial fills the slots, ShowInterstitialAd
 * picks one, and ClearInterstitial empties it after the show so that the tier can load again.
 * CommonGlobals carries the state shared with the app: timeForAd gates showing and itsRatingTime
 * announces the rating popup. Consent runs as its own chain of callbacks: update, load, show, and
 * load again after dismissal. The load and consent callbacks hold an engine::Ref and do nothing
 * once the component is gone.
 */
#include "extras/Ads.h"

#include <exception>
#include <map>
#include <optional>
#include <utility>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "model/AppSignals.h"
#include "model/SharedKeys.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/services/AdService.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/ConsentInformation.h"
#include "platform/services/InterstitialAd.h"
#include "platform/ui/Signals.h"

namespace {

constexpr int kAdMemoryMB = 3500;
constexpr float kMediumDelaySeconds = 10.0f;

// The limit itself is excluded: a deviceMemory of 3500 gets no ads, 3501 does.
bool DeviceShowsAds() {
    return CommonGlobals::deviceMemory > kAdMemoryMB;
}

// Guards the dereference of the optional identifier; no value and an empty text both mean that the
// tier is not used.
bool IsSet(const NullableString& id) {
    return id.has_value() && !id->empty();
}

bool Ready(const std::shared_ptr<services::InterstitialAd>& ad) {
    return ad && ad->CanShowAd();
}

void LogAdapters(const std::map<std::string, services::AdapterStatus>& adapters) {
    for (const auto& [name, status] : adapters) {
        engine::Log::Line(
            "Adapter: " + name +
            (status.state == services::AdapterState::Ready ? " is initialized." : " not ready."));
    }
}

}  // namespace

void Ads::Awake() {
    ui::Signals::Bind(this, appsignals::RequestInterstitial,
                      [this](const std::string&) { RequestInterstitial(); });
    ui::Signals::Bind(this, appsignals::ShowInterstitialIfTime,
                      [this](const std::string&) { ShowInterstitialAd(); });
    ui::Signals::Bind(this, appsignals::RequestRating,
                      [this](const std::string&) { RequestRating(ratingDelay); });
}

void Ads::RequestRating(float seconds) {
    if (IsSettingSaved(sharedkeys::Rating2)) {
        return;
    }
    StartCoroutine(Rating(seconds));
}

// The wait is a coroutine, so RequestRating returns at once and the flag is raised only if the
// component's routine gets to run on.
engine::Routine Ads::Rating(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    CommonGlobals::itsRatingTime = true;
}

void Ads::RequestInterstitial() {
    if (IsSet(CommonGlobals::ultraHighInterstitial)) {
        LoadInterstitial(*CommonGlobals::ultraHighInterstitial, &Ads::ultraHighInterstitial);
    }
    if (IsSet(CommonGlobals::highInterstitial)) {
        LoadInterstitial(*CommonGlobals::highInterstitial, &Ads::highInterstitial);
        // The medium tier is tied to the high one: without a high identifier its delayed request
        // is never started from here.
        StartCoroutine(RequestMediumInterstitial());
    }
}

// The slot is a pointer to member, not a reference, so that the callback can apply it to the
// component it finds still alive. A slot that already holds an ad is left alone, which makes
// repeated requests harmless once the tier has loaded.
void Ads::LoadInterstitial(const std::string& interstitialID,
                           std::shared_ptr<services::InterstitialAd> Ads::*slot) {
    if (!DeviceShowsAds() || this->*slot) {
        return;
    }
    // The answer comes on a later frame; the component may be gone by then.
    engine::Ref<Ads> self(this);
    services::InterstitialAd::Load(
        interstitialID, [self, slot](std::shared_ptr<services::InterstitialAd> ad,
                                     std::optional<services::AdError> error) {
            Ads* ads = self.get();
            if (ads == nullptr || error || !ad) {
                return;  // a failed load is silent; a lower tier may serve
            }
            ads->*slot = std::move(ad);
        });
}

engine::Routine Ads::RequestMediumInterstitial() {
    co_await engine::WaitForSeconds{kMediumDelaySeconds};
    // Everything is tested after the wait, because the identifier and the slots may have changed
    // in those 10 s. A high ad that can be shown makes the medium one needless.
    if (!IsSet(CommonGlobals::mediumInterstitial) || mediumInterstitial ||
        Ready(highInterstitial)) {
        co_return;
    }
    LoadInterstitial(*CommonGlobals::mediumInterstitial, &Ads::mediumInterstitial);
}

void Ads::ShowInterstitialAd() {
    if (!CommonGlobals::timeForAd) {
        return;
    }
    for (auto* slot : {&ultraHighInterstitial, &highInterstitial, &mediumInterstitial}) {
        // A tier that is loaded but can no longer be shown is passed over, so a lower one can
        // still take its place.
        if (Ready(*slot)) {
            ShowInterstitial(*slot);
            return;
        }
    }
}

void Ads::ShowInterstitial(std::shared_ptr<services::InterstitialAd>& slot) {
    try {
        if (DeviceShowsAds()) {
            slot->Show();
        }
    } catch (const std::exception& error) {
        engine::Log::Line(std::string("Error + ") + error.what());
        return;
    }
    // Reached only when no exception was thrown; clearing timeForAd here makes further show
    // requests do nothing until it is set again.
    CommonGlobals::timeForAd = false;
    CommonGlobals::requestAd = false;
    StartCoroutine(ClearInterstitial(slot));
}

// The ad is taken by value so that the coroutine keeps it alive through the wait. Slots are
// compared with that very ad: if the tier has been given another one meanwhile, nothing is
// destroyed.
engine::Routine Ads::ClearInterstitial(std::shared_ptr<services::InterstitialAd> ad) {
    co_await engine::WaitForSeconds{ClearDelay};
    for (auto* slot : {&ultraHighInterstitial, &highInterstitial, &mediumInterstitial}) {
        if (*slot == ad) {
            (*slot)->Destroy();
            slot->reset();
            co_return;
        }
    }
}

void Ads::Start() {
    if (DeviceShowsAds()) {
        // Set before Initialize, so that ad events arrive on the main thread, where touching
        // engine objects is allowed.
        services::AdService::SetRaiseAdEventsOnMainThread(true);
        try {
            services::AdService::Initialize(LogAdapters);
        } catch (const std::exception& error) {
            engine::Log::Line(std::string("Could not initialize ") + error.what());
        }
    }
    engine::Ref<Ads> self(this);
    services::ConsentInformation::Update(
        services::ConsentRequestParameters{.tagForUnderAgeOfConsent = false},
        [self](std::optional<services::FormError> error) {
            if (Ads* ads = self.get()) {
                ads->OnConsentInfoUpdated(std::move(error));
            }
        });
}

void Ads::OnConsentInfoUpdated(std::optional<services::FormError> error) {
    if (error) {
        engine::Log::Line(error->message);
        return;
    }
    if (services::ConsentInformation::IsConsentFormAvailable()) {
        LoadConsentForm();
    }
}

void Ads::LoadConsentForm() {
    engine::Ref<Ads> self(this);
    services::ConsentForm::Load([self](std::shared_ptr<services::ConsentForm> form,
                                       std::optional<services::FormError> error) {
        if (Ads* ads = self.get()) {
            ads->OnLoadConsentForm(std::move(form), std::move(error));
        }
    });
}

void Ads::OnLoadConsentForm(std::shared_ptr<services::ConsentForm> form,
                            std::optional<services::FormError> error) {
    if (error) {
        engine::Log::Line(error->message);
        return;
    }
    _consentForm = std::move(form);
    // Asked once a run: a user who dismisses the form is not asked again at once, however
    // often the form reloads while the consent stays required.
    if (!_consentForm || consentFormShown ||
        services::ConsentInformation::consentStatus() != services::ConsentStatus::Required) {
        return;
    }
    // Set before Show, so a form that fails to show also counts as shown for this run. It also
    // ends the cycle in which OnShowForm loads the form again: the reloaded form is kept in
    // _consentForm but not displayed.
    consentFormShown = true;
    engine::Ref<Ads> self(this);
    _consentForm->Show([self](std::optional<services::FormError> dismissed) {
        if (Ads* ads = self.get()) {
            ads->OnShowForm(std::move(dismissed));
        }
    });
}

void Ads::OnShowForm(std::optional<services::FormError> error) {
    if (error) {
        engine::Log::Line(error->message);
        return;
    }
    LoadConsentForm();
}
