#include "extras/Ads.h"
#include "platform/engine/StaticsResets.h"

namespace {

void ResetExtrasStatics() {
    Ads::ResetStatics();
}

}  // namespace

// Registered when the library is loaded; a static build links this object in by the name.
extern "C" const bool orvenna_extras_statics =
    engine::RegisterStaticsReset(engine::StaticsLayer::App, "extras", ResetExtrasStatics);
