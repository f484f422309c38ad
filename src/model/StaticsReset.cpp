#include <string>

#include "model/CoreLinks.h"
#include "model/HalcyraGlobals.h"
#include "model/OrvennaGlobals.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticsResets.h"
#include "platform/input/Input.h"
#include "platform/save/SaveFile.h"
#include "platform/services/Services.h"
#include "platform/space/Space.h"
#include "platform/ui/UiStatics.h"
#include "platform/web/Transfers.h"
#include "platform/web/WebRequest.h"

namespace {

// The platform as the app runs on it. Registered here, by the folder every app library builds
// on, because the web and save libraries stand below the engine that keeps the registry.
void ResetPlatformStatics() {
    ui::UiStatics::ResetAll();
    web::Transfers::ResetStatics();
    web::WebRequest::ResetStatics();
    assets::ResetAssets();
    services::ResetServices();
    space::ResetStatics();
    input::ResetStatics();
    save::SaveFile::ResetStatics();
    // The app's save file reports what it cannot read through the app's log.
    save::SaveFile::SetLogger([](const std::string& line) { engine::Log::Line(line); });
}

void ResetModelStatics() {
    CoreLinks::ResetStatics();
    HalcyraGlobals::ResetStatics();
    OrvennaGlobals::ResetStatics();
}

// The platform goes before any app library's statics, whatever order the libraries load in.
const bool platformRegistered =
    engine::RegisterStaticsReset(engine::StaticsLayer::Platform, "platform", ResetPlatformStatics);

}  // namespace

// Registered when the library is loaded; a static build links this object in by the name.
extern "C" const bool orvenna_model_statics =
    engine::RegisterStaticsReset(engine::StaticsLayer::App, "model", ResetModelStatics);
