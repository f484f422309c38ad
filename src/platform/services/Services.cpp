/*
 * Resets the services one after another through their ResetStatics, so that a following run starts
 * from their default state. A service that keeps static state needs its own call in this list;
 * otherwise its records and scripted answers carry over from one run to the next.
 */
#include "platform/services/Services.h"

#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/ConsentInformation.h"
#include "platform/services/Deferred.h"
#include "platform/services/Dependencies.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/Links.h"
#include "platform/services/Messaging.h"
#include "platform/services/Notifications.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/services/ServiceCalls.h"

namespace services {

void ResetServices() {
    Deferred::ResetStatics();
    ServiceCalls::ResetStatics();
    Dependencies::ResetStatics();
    Analytics::ResetStatics();
    Messaging::ResetStatics();
    Notifications::ResetStatics();
    AdService::ResetStatics();
    InterstitialAd::ResetStatics();
    ConsentInformation::ResetStatics();
    ConsentForm::ResetStatics();
    ReviewPrompt::ResetStatics();
    Links::ResetStatics();
}

}  // namespace services
