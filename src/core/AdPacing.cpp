/*
 * Counts minutes towards the next interstitial and raises the shared flags and signals that lead
 * up to it. Counter holds references, so although it is passed by value, changes land in the
 * calling scene's fields.
 */
#include "core/AdPacing.h"

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "model/SharedKeys.h"
#include "platform/engine/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"

namespace adpacing {

void CountFrame(Counter counter, float deltaSeconds) {
    if (CommonGlobals::timeForAd || CommonGlobals::duringTutorial) {
        return;
    }
    counter.time += deltaSeconds / 60.0f;
    if (!counter.sendOnce) {
        if (!save::KeyExists(sharedkeys::Rating2)) {
            ui::Signals::Send(appsignals::RequestRating);
        }
        counter.sendOnce = true;
    }
    if (counter.time >= static_cast<float>(counter.fibo)) {
        CommonGlobals::timeForAd = true;
        counter.time = 0.0f;
        engine::Log::Line("Ad Time!");
        NextThreshold(counter);
        return;
    }
    // With a threshold of 2 the request goes out once the count passes 1.9 minutes; requestAd
    // keeps later frames from repeating it.
    if (counter.time + PreloadLead > static_cast<float>(counter.fibo) &&
        !CommonGlobals::requestAd) {
        ui::Signals::Send(appsignals::RequestInterstitial);
        CommonGlobals::requestAd = true;
    }
}

void NextThreshold(Counter counter) {
    if (counter.doubleFibo) {
        counter.doubleFibo = false;
        return;
    }
    const int previous = counter.fibo;
    // From 2 and 1 the threshold becomes 3 with 2 behind it, then 5 with 3.
    counter.fibo += counter.fiboMinus1;
    counter.fiboMinus1 = previous;
    counter.doubleFibo = true;
}

}  // namespace adpacing
