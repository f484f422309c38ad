#include "galaxy/Scene1.h"
#include "galaxy/Scene1Globals.h"
#include "platform/engine/StaticsResets.h"

namespace {

void ResetGalaxyStatics() {
    Orvenna::GalaxyScene::Scene1Globals::ResetStatics();
    Orvenna::GalaxyScene::Scene1::ResetStatics();
}

}  // namespace

// Registered when the library is loaded; a static build links this object in by the name.
extern "C" const bool orvenna_galaxy_statics =
    engine::RegisterStaticsReset(engine::StaticsLayer::App, "galaxy", ResetGalaxyStatics);
