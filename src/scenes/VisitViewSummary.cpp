/*
 * Writes the state of the orbit view as lines of text, read from the first warp pin found and from
 * the shared scene globals. The pin is required; without a scene globals instance or main camera,
 * just the distance line is left out.
 */
#include "scenes/VisitViewSummary.h"

#include <cmath>

#include "flight/WarpPinExtra.h"
#include "platform/engine/Find.h"
#include "platform/text/NumberFormat.h"
#include "scenes/SceneShared.h"
#include "sector/Scene3Globals.h"

namespace scenes {

namespace {

using Orvenna::SectorScene::WarpPinExtra;

}  // namespace

std::string VisitViewSummary() {
    const WarpPinExtra* pin = engine::FindFirstObjectByType<WarpPinExtra>();
    if (pin == nullptr) {
        return "";
    }
    std::string out = "In orbit around: ";
    out += Scene3Globals::go ? Scene3Globals::go->name : "nothing (the visit found no body)";
    out += "\nVisit depth: " + std::to_string(pin->warpIndex);
    out += "\nHost star dimming factor: " + Number(pin->calculatedMultiplier);
    const Scene3Globals* globals = Scene3Globals::Instance();
    if (globals != nullptr && globals->mainCamera) {
        // The camera's local z may be negative: -12 counts as a distance of 12.
        out += "\nCamera distance: " + Number(std::fabs(globals->mainCamera->localPosition.z)) +
               " scene units";
    }
    return out + '\n';
}

}  // namespace scenes
