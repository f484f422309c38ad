#include "platform/engine/StaticsResets.h"
#include "server/BuildSettings.h"
#include "server/SearchRequest.h"

namespace {

void ResetServerStatics() {
    BuildSettings::ResetStatics();
    SearchRequest::ResetStatics();
}

}  // namespace

// Registered when the library is loaded; a static build links this object in by the name.
extern "C" const bool orvenna_server_statics =
    engine::RegisterStaticsReset(engine::StaticsLayer::App, "server", ResetServerStatics);
