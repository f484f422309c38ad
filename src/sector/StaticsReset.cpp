#include "platform/engine/StaticsResets.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/Scene3.h"
#include "sector/Scene3Globals.h"

namespace {

void ResetSectorStatics() {
    Scene3Globals::ResetStatics();
    FloatingSpawnerSystem::ResetStatics();
    Orvenna::SectorScene::Scene3::ResetStatics();
}

}  // namespace

// Registered when the library is loaded; a static build links this object in by the name.
extern "C" const bool orvenna_sector_statics =
    engine::RegisterStaticsReset(engine::StaticsLayer::App, "sector", ResetSectorStatics);
