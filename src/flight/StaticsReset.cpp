#include "flight/StopRotation.h"
#include "flight/WarpPinExtra.h"
#include "platform/engine/StaticsResets.h"

namespace {

void ResetFlightStatics() {
    Orvenna::SectorScene::WarpPinExtra::ResetStatics();
    StopRotation::ResetStatics();
}

}  // namespace

// Registered when the library is loaded; a static build links this object in by the name.
extern "C" const bool orvenna_flight_statics =
    engine::RegisterStaticsReset(engine::StaticsLayer::App, "flight", ResetFlightStatics);
