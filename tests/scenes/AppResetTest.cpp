/*
 * Checks that scenes::ResetApp returns the app to its start state: the static fields of many
 * classes, the scenes, the signal history and the CommonGlobals singleton. Cases pairs classes
 * with fields of their Statics; each entry can perturb its class and later compare it with a fresh
 * struct. The last test stands apart and checks that an unreadable save file is logged while
 * saving goes on.
 */
#include "scenes/AppReset.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "extras/Ads.h"
#include "galaxy/Scene1.h"
#include "galaxy/Scene1Globals.h"
#include "model/CoreLinks.h"
#include "model/HalcyraGlobals.h"
#include "model/OrvennaGlobals.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3.h"
#include "sector/Scene3Globals.h"
#include "support/AppTest.h"
#include "support/StaticsCheck.h"

namespace {

using StaticsCase = staticscheck::Case;
using staticscheck::Of;

// The fields are given as pointers to members, so renaming one breaks the build here. A class that
// is not listed is not covered by the test below, so a new one with Statics needs its own entry.
std::vector<StaticsCase> Cases() {
    using C = CommonGlobals::Statics;
    using L = CoreLinks::Statics;
    using H = HalcyraGlobals::Statics;
    using O = OrvennaGlobals::Statics;
    using S = Scene3Globals::Statics;
    using Orvenna::SectorScene::Scene3;
    using G = Orvenna::GalaxyScene::Scene1Globals;
    return {
        Of<CommonGlobals>("CommonGlobals", &C::StellarObjects, &C::mass, &C::sensitivity,
                          &C::AudioTracks, &C::sysTypes, &C::cachedAssetPaths,
                          &C::currentObjectInfo, &C::cipherLoaded),
        Of<CoreLinks>("CoreLinks", &L::serverDown, &L::language, &L::languageDDList),
        Of<HalcyraGlobals>("HalcyraGlobals", &H::showPulsarBG, &H::invincible, &H::planetLog,
                           &H::TerrestrialScale, &H::terrainResolution),
        Of<OrvennaGlobals>("OrvennaGlobals", &O::GalacticObjects, &O::bloomEffect),
        Of<Scene3Globals>("Scene3Globals", &S::OrbitTrails, &S::AllMoons, &S::SystemSpectrum,
                          &S::maxNoAsteroids, &S::displacement, &S::isUIShown, &S::oblateMedian,
                          &S::currentOrientation),
        Of<Scene3>("Scene3", &Scene3::Statics::fibo, &Scene3::Statics::fiboMinus1),
        Of<Orvenna::GalaxyScene::Scene1>("Scene1", &Orvenna::GalaxyScene::Scene1::Statics::fibo,
                                         &Orvenna::GalaxyScene::Scene1::Statics::fiboMinus1),
        Of<Ads>("Ads", &Ads::Statics::consentFormShown),
        Of<G>("Scene1Globals", &G::Statics::foundObj, &G::Statics::SubsetTree,
              &G::Statics::isUIShown, &G::Statics::GalaxyFloatingTargets),
        Of<engine::Device>("Device", &engine::Device::Statics::systemMemorySize,
                           &engine::Device::Statics::locale),
        Of<engine::Screen>("Screen", &engine::Screen::Statics::width,
                           &engine::Screen::Statics::autorotateToPortrait),
        Of<engine::Application>("Application", &engine::Application::Statics::targetFrameRate,
                                &engine::Application::Statics::version),
        Of<engine::QualitySettings>("QualitySettings",
                                    &engine::QualitySettings::Statics::vSyncCount),
    };
}

class AppResetTest : public AppTest {};

TEST_F(AppResetTest, PutsEveryClassStaticsBackToAFreshStruct) {
    const std::vector<StaticsCase> cases = Cases();
    // All classes are disturbed first and then reset by one call, so the check also shows that
    // restoring one class does not upset another.
    for (const StaticsCase& each : cases) {
        each.perturb();
    }
    scenes::ResetApp();
    for (const StaticsCase& each : cases) {
        each.expectFresh();
    }
}

TEST_F(AppResetTest, LeavesNoSceneSignalOrSingletonBehind) {
    // These three calls leave something for the reset to clear: an object, the singleton and an
    // entry in the signal history.
    engine::GameObject::Create("Leftover");
    CommonGlobals::Instance();
    ui::Signals::Send("General", "Anything");
    scenes::ResetApp();
    EXPECT_EQ(engine::SceneManager::sceneCount(), 0);
    EXPECT_TRUE(ui::Signals::History().empty());
    EXPECT_FALSE(CommonGlobals::HasInstance());
}

TEST_F(AppResetTest, SaveFileLinesReachTheLog) {
    save::SaveFile::SetDirectory(saveDir.Path());
    // An ofstream does not create directories, so the folder has to exist before the junk is
    // written.
    std::filesystem::create_directories(saveDir.Path());
    {
        // The inner block closes the stream, so the junk is written out before Save runs.
        std::ofstream junk(saveDir.Path() / "Orvennas6.orv");
        junk << "not a database";
    }
    save::Save("language", std::string("fr"));
    EXPECT_TRUE(log.Contains("Save file Orvennas6.orv cannot be read"));
    // The saved "fr" comes back and not the default "en", so the unreadable file did not stop the
    // save.
    EXPECT_EQ(save::Load("language", "en"), "fr");
}

}  // namespace
