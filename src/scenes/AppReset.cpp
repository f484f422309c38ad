#include "scenes/AppReset.h"

#include "core/CommonGlobals.h"
#include "core/FrameClock.h"
#include "core/Languages.h"
#include "extras/Ads.h"
#include "flight/StopRotation.h"
#include "flight/WarpPinExtra.h"
#include "galaxy/Scene1.h"
#include "galaxy/Scene1Globals.h"
#include "model/CoreLinks.h"
#include "model/HalcyraGlobals.h"
#include "model/OrvennaGlobals.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/save/SaveFile.h"
#include "platform/services/Services.h"
#include "platform/space/Space.h"
#include "platform/ui/UiStatics.h"
#include "platform/web/Transfers.h"
#include "platform/web/WebRequest.h"
#include "search/SearchSystem.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/Scene3.h"
#include "sector/Scene3Globals.h"
#include "server/BuildSettings.h"
#include "server/SearchRequest.h"

namespace scenes {

void ResetApp() {
    // Scenes go first: their components' OnDestroy may still read the statics below.
    engine::ResetEngine();
    ui::UiStatics::ResetAll();
    web::Transfers::ResetStatics();
    web::WebRequest::ResetStatics();
    assets::ResetAssets();
    services::ResetServices();
    space::ResetStatics();
    input::ResetStatics();
    save::SaveFile::ResetStatics();
    save::SaveFile::SetLogger([](const std::string& line) { engine::Log::Line(line); });
    BuildSettings::ResetStatics();
    CoreLinks::ResetStatics();
    CommonGlobals::ResetStatics();
    FrameClock::ResetStatics();
    SearchRequest::ResetStatics();
    Languages::ResetStatics();
    Scene3Globals::ResetStatics();
    Orvenna::SectorScene::WarpPinExtra::ResetStatics();
    StopRotation::ResetStatics();
    FloatingSpawnerSystem::ResetStatics();
    Orvenna::SectorScene::Scene3::ResetStatics();
    HalcyraGlobals::ResetStatics();
    OrvennaGlobals::ResetStatics();
    Orvenna::GalaxyScene::Scene1Globals::ResetStatics();
    Orvenna::GalaxyScene::Scene1::ResetStatics();
    Ads::ResetStatics();
    Orvenna::SearchSystem::SearchSystem::ResetStatics();
}

}  // namespace scenes
