#include "core/CommonGlobals.h"
#include "core/FrameClock.h"
#include "core/Languages.h"
#include "platform/engine/StaticsResets.h"

namespace {

void ResetCoreStatics() {
    CommonGlobals::ResetStatics();
    FrameClock::ResetStatics();
    Languages::ResetStatics();
}

}  // namespace

// Registered when the library is loaded; a static build links this object in by the name.
extern "C" const bool orvenna_core_statics =
    engine::RegisterStaticsReset(engine::StaticsLayer::App, "core", ResetCoreStatics);
