#include "platform/engine/StaticsResets.h"
#include "search/SearchSystem.h"

namespace {

void ResetSearchStatics() {
    Orvenna::SearchSystem::SearchSystem::ResetStatics();
}

}  // namespace

// Registered when the library is loaded; a static build links this object in by the name.
extern "C" const bool orvenna_search_statics =
    engine::RegisterStaticsReset(engine::StaticsLayer::App, "search", ResetSearchStatics);
