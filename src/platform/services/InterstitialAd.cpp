/*
 * Simulates interstitial ads whose load results can be scripted per ad unit. Load picks the
 * outcome at once and hands over the ad or an error later through Deferred. The ad then carries
 * its own flags, which decide what Show does, while requests and successful shows are listed in
 * shared state.
 */
#include "platform/services/InterstitialAd.h"

#include <deque>
#include <map>
#include <stdexcept>

#include "platform/services/Deferred.h"
#include "platform/services/ServiceCalls.h"

namespace services {
namespace {

using Outcome = InterstitialAd::Testing::Outcome;

struct State {
    std::map<std::string, std::deque<Outcome>> scripts;
    std::vector<std::string> requests;
    std::vector<std::string> shown;
};

State& S() {
    static auto* state = new State();
    return *state;
}

// Uses up one scripted outcome per load: after a script of Fails and Loads, the first load fails,
// the second succeeds, and later ones succeed by default.
Outcome NextOutcome(const std::string& unit) {
    auto& script = S().scripts[unit];
    if (script.empty()) {
        return Outcome::Loads;
    }
    Outcome next = script.front();
    script.pop_front();
    return next;
}

}  // namespace

void InterstitialAd::Load(const std::string& adUnitId, LoadCallback completion) {
    ServiceCalls::Record("Ads", "LoadInterstitial", {adUnitId});
    S().requests.push_back(adUnitId);
    // Chosen before posting, so outcomes follow the order of the requests, and a load without a
    // completion still uses one up.
    Outcome outcome = NextOutcome(adUnitId);
    Deferred::Post([adUnitId, outcome, completion = std::move(completion)] {
        if (!completion) {
            return;
        }
        if (outcome == Outcome::Fails) {
            completion(nullptr, AdError{"No fill for " + adUnitId});
            return;
        }
        auto ad = std::make_shared<InterstitialAd>();
        ad->adUnitId_ = adUnitId;
        // An ad scripted as LoadsShowThrows is ready too, so CanShowAd returns true and the
        // failure appears only in Show.
        ad->ready_ = outcome != Outcome::LoadsNotReady;
        ad->showThrows_ = outcome == Outcome::LoadsShowThrows;
        completion(ad, std::nullopt);
    });
}

bool InterstitialAd::CanShowAd() const {
    return ready_ && !shown_ && !destroyed_;
}

void InterstitialAd::Show() {
    ServiceCalls::Record("Ads", "ShowInterstitial", {adUnitId_});
    // Checked before CanShowAd, so such an ad throws on every call and is never listed as shown.
    if (showThrows_) {
        throw std::runtime_error("The ad " + adUnitId_ + " could not be shown");
    }
    // An ad that is not ready, already shown or destroyed is ignored, though the call was
    // recorded.
    if (!CanShowAd()) {
        return;
    }
    shown_ = true;
    S().shown.push_back(adUnitId_);
}

void InterstitialAd::Destroy() {
    ServiceCalls::Record("Ads", "DestroyInterstitial", {adUnitId_});
    destroyed_ = true;
}

void InterstitialAd::ResetStatics() {
    S() = State();
}

void InterstitialAd::Testing::Script(const std::string& adUnitId, std::vector<Outcome> outcomes) {
    // Replaces whatever was left of an earlier script for this unit.
    S().scripts[adUnitId] = std::deque<Outcome>(outcomes.begin(), outcomes.end());
}

std::vector<std::string> InterstitialAd::Testing::LoadRequests() {
    return S().requests;
}

std::vector<std::string> InterstitialAd::Testing::Shown() {
    return S().shown;
}

}  // namespace services
