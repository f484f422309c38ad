/*
 * Runs the menu start-up of CommonGlobals under different devices, saved settings, scene names and
 * build settings, and checks the state it leaves behind. A test puts its inputs in place first,
 * because OpenMenu loads the scene and steps one frame, and start-up reads them during that call.
 * Analytics needs one more step, as the dependency check answers on a later frame. Results land in
 * statics, which outlive a scene, so several tests open a second menu in the same run to see what
 * is kept and what is replaced.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/startup/StartupFixture.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Material.h"
#include "platform/save/SaveFile.h"
#include "platform/services/Analytics.h"
#include "platform/services/Dependencies.h"
#include "platform/services/ServiceCalls.h"
#include "server/BuildSettings.h"

namespace {

using engine::Device;
using engine::Screen;
using engine::ScreenOrientation;

// The mass of level 2, which is also the default mass. Start-up leaves it in place when no gravity
// is saved.
constexpr std::int64_t kLevel2Mass = 1'000'000'000'000;

// --- Device class: memory, graphics memory, cores and model name.
struct DeviceCase {
    const char* label;
    int memory;
    int graphicsMemory;
    int cores;
    const char* model;
    // True when start-up should run the dependency check and end up with an app. Both follow from
    // memory alone.
    bool analytics;
    int frameRate;
    bool highEnd;
    bool lowRes;
};

// The rows sit on both sides of each limit. Analytics needs more than 3500 of memory, and 60
// frames a second needs at least 2200. A high-end device needs memory above 4000, graphics memory
// above 2000 and more than five cores, all at once: 4001, 2001 and 6 pass, while 4000, 2000 or 5
// in any one place fails. Low resolution comes from the model name, in any letter case and at any
// position.
const DeviceCase kDevices[] = {
    {"Memory3500NoAnalytics", 3500, 1024, 4, "Pixel 6", false, 60, false, false},
    {"Memory3501Analytics", 3501, 1024, 4, "Pixel 6", true, 60, false, false},
    {"Memory2199Runs30", 2199, 512, 4, "Pixel 3", false, 30, false, false},
    {"Memory2200Runs60", 2200, 512, 4, "Pixel 3", false, 60, false, false},
    {"HighEndAllAboveLimits", 4001, 2001, 6, "Pixel 8", true, 60, true, false},
    {"HighEndMemoryAtLimit", 4000, 2001, 6, "Pixel 8", true, 60, false, false},
    {"HighEndGraphicsAtLimit", 4001, 2000, 6, "Pixel 8", true, 60, false, false},
    {"HighEndFiveCores", 4001, 2001, 5, "Pixel 8", true, 60, false, false},
    {"XiaomiCapitalsThenWords", 3000, 1024, 8, "XIAOMI Redmi Note 8", false, 60, false, true},
    {"XiaomiMixedCaseInside", 3000, 1024, 8, "Phone by XiaoMi 12", false, 60, false, true},
};

class DeviceClassTest : public StartupTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceClassTest, StartUpReadsTheDevice) {
    const DeviceCase& device = GetParam();
    Device::systemMemorySize = device.memory;
    Device::graphicsMemorySize = device.graphicsMemory;
    Device::processorCount = device.cores;
    Device::deviceModel = device.model;

    OpenMenu();
    engine::Loop::Step();  // the dependency check answers on a later frame

    EXPECT_EQ(CommonGlobals::deviceMemory, device.memory);
    EXPECT_EQ(services::ServiceCalls::Count("Dependencies", "CheckAndFixDependencies"),
              device.analytics ? 1u : 0u);
    EXPECT_EQ(CommonGlobals::app.load() != nullptr, device.analytics);
    EXPECT_EQ(engine::Application::targetFrameRate, device.frameRate);
    EXPECT_EQ(engine::QualitySettings::vSyncCount, 0);
    EXPECT_TRUE(CommonGlobals::coroutine.IsRunning());
    EXPECT_EQ(CommonGlobals::isHighEndDevice, device.highEnd);
    EXPECT_EQ(CommonGlobals::lowRes, device.lowRes);
    EXPECT_EQ(Screen::sleepTimeout, Screen::NeverSleep);
}

// The labels become part of the test names, so they have to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Devices, DeviceClassTest, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.label); });

// --- Saved settings.
struct SavedCase {
    const char* label;
    // Runs in the test body, after the fixture's SetUp, and not while the table is built. The
    // saved values thus belong to the test that uses them.
    std::function<void()> save;
    int memory;
    int frameRate;
    int gravity;
    std::int64_t mass;
};

// Memory of 2000 gives 30 frames a second unless a rate is saved, so the second row reaches 120. A
// saved level 1 keeps the default mass, although SetGravity(1) on its own would give
// 100'000'000'000. Levels 0 and 3 do bring their own mass, and 7 falls back to level 0 with none.
const SavedCase kSaved[] = {
    {"NothingSaved", [] {}, 2000, 30, 1, kLevel2Mass},
    {"SavedFrameRateBeatsMemory", [] { save::Save("FPS", 120); }, 2000, 120, 1, kLevel2Mass},
    {"SavedFrameRateOnBigDevice", [] { save::Save("FPS", 30); }, 8192, 30, 1, kLevel2Mass},
    {"SavedGravity1KeepsLevel2Mass", [] { save::Save("Gravity", 1); }, 8192, 60, 1, kLevel2Mass},
    {"SavedGravity3", [] { save::Save("Gravity", 3); }, 8192, 60, 3, 10'000'000'000'000},
    {"SavedGravity0", [] { save::Save("Gravity", 0); }, 8192, 60, 0, 0},
    {"SavedGravityAbove3", [] { save::Save("Gravity", 7); }, 8192, 60, 0, 0},
    // A value that cannot be read is logged and the default stays in force.
    {"UnreadableFrameRate", [] { save::Save("FPS", std::string("fast")); }, 8192, 60, 1,
     kLevel2Mass},
    {"UnreadableGravity", [] { save::Save("Gravity", std::string("high")); }, 8192, 60, 1,
     kLevel2Mass},
};

class SavedSettingsTest : public StartupTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedSettingsTest, StartUpRestoresThem) {
    const SavedCase& saved = GetParam();
    // Has to come before OpenMenu, since the settings are read once the component starts.
    saved.save();
    Device::systemMemorySize = saved.memory;

    OpenMenu();

    EXPECT_EQ(engine::Application::targetFrameRate, saved.frameRate);
    EXPECT_EQ(CommonGlobals::gravity, saved.gravity);
    EXPECT_EQ(CommonGlobals::mass, saved.mass);
}

INSTANTIATE_TEST_SUITE_P(Saved, SavedSettingsTest, ::testing::ValuesIn(kSaved),
                         [](const auto& info) { return std::string(info.param.label); });

// A failed read must not delete or overwrite the entry. The log names the key, and the text can
// still be loaded as a string afterwards.
TEST_F(StartupTest, UnreadableValueIsLoggedAndLeftInTheFile) {
    save::Save("FPS", std::string("fast"));
    OpenMenu();
    EXPECT_TRUE(log.Contains("FPS"));
    EXPECT_EQ(save::Load<std::string>("FPS"), "fast");
}

TEST_F(StartupTest, SavedFlagsAndLists) {
    // This flag works in the opposite sense: saving true turns showTwistRoll off, while with
    // nothing saved it stays on.
    save::Save("ShowTwistRoll2", true);
    save::Save("VisitedPlanets", std::vector<std::string>{"Earth", "Kepler-22 b"});
    OpenMenu();
    EXPECT_FALSE(CommonGlobals::showTwistRoll);
    EXPECT_EQ(CommonGlobals::visitedPlanets, (std::vector<std::string>{"Earth", "Kepler-22 b"}));
}

TEST_F(StartupTest, NothingSavedKeepsTheDefaults) {
    OpenMenu();
    EXPECT_TRUE(CommonGlobals::showTwistRoll);
    EXPECT_TRUE(CommonGlobals::visitedPlanets.empty());
    EXPECT_TRUE(HalcyraGlobals::WarpOption);
    EXPECT_TRUE(HalcyraGlobals::WarpFlashOption);
}

// Saved values can only switch these options off. The second menu start reads true for both, yet
// the false left in the statics by the first start remains.
TEST_F(StartupTest, SavedFalseTurnsWarpOptionsOffAndSavedTrueNeverBackOn) {
    save::Save("WarpOption", false);
    save::Save("WarpFlashOption", false);
    OpenMenu();
    EXPECT_FALSE(HalcyraGlobals::WarpOption);
    EXPECT_FALSE(HalcyraGlobals::WarpFlashOption);

    save::Save("WarpOption", true);
    save::Save("WarpFlashOption", true);
    OpenMenu("Main Menu - Orvenna");
    EXPECT_FALSE(HalcyraGlobals::WarpOption);
    EXPECT_FALSE(HalcyraGlobals::WarpFlashOption);
}

// --- Edition from the scene name, and its ad units.
struct EditionCase {
    const char* sceneName;
    // The edition number expected after start-up: 0 for Orvenna, 1 for Halcyra and 2 for Orvenna
    // Vantor.
    int scene;
    const char* ultraHigh;  // nullptr: none set
};

class EditionTest : public StartupTest, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(EditionTest, SceneNameGivesEditionAndAdUnits) {
    const EditionCase& edition = GetParam();
    // The numbers are made up so that the first digit tells the edition and the last one the tier.
    // A unit taken from the wrong edition or tier then shows at once.
    BuildSettings::Set("ad_unit_orvenna_ultra_high", "111");
    BuildSettings::Set("ad_unit_orvenna_high", "112");
    BuildSettings::Set("ad_unit_orvenna_medium", "113");
    BuildSettings::Set("ad_unit_halcyra_ultra_high", "211");
    BuildSettings::Set("ad_unit_halcyra_high", "212");
    BuildSettings::Set("ad_unit_halcyra_medium", "213");
    CommonGlobals::scene = 1;  // an unknown name keeps what an earlier scene set

    // The setup callback runs while the scene is being built, before the component starts, so the
    // prefix is there when the units are put together.
    OpenMenu(edition.sceneName, [](CommonGlobals& globals) { globals.adUnitPrefix = "unit/"; });

    EXPECT_EQ(CommonGlobals::scene, edition.scene);
    // Units for both other editions are in the build settings, yet Vantor picks up neither and
    // leaves the optional empty.
    if (edition.ultraHigh == nullptr) {
        EXPECT_FALSE(CommonGlobals::ultraHighInterstitial.has_value());
        return;
    }
    EXPECT_EQ(CommonGlobals::ultraHighInterstitial, std::string("unit/") + edition.ultraHigh);
    // With "211" this is "2", so the other tiers must be "unit/212" and "unit/213". The unknown
    // scene name expects the same, because the units follow the kept edition number 1.
    const std::string first(1, edition.ultraHigh[0]);
    EXPECT_EQ(CommonGlobals::highInterstitial, "unit/" + first + "12");
    EXPECT_EQ(CommonGlobals::mediumInterstitial, "unit/" + first + "13");
}

// No name function is given here, so the cases are numbered; the scene names contain spaces and
// could not serve as test names.
INSTANTIATE_TEST_SUITE_P(Editions, EditionTest,
                         ::testing::Values(EditionCase{"Main Menu - Orvenna", 0, "111"},
                                           EditionCase{"Main Menu - Halcyra", 1, "211"},
                                           EditionCase{"Main Menu - Orvenna Vantor", 2, nullptr},
                                           EditionCase{"Some Other Scene", 1, "211"}));

// Vantor sets no units of its own and does not clear the statics either, so a menu opened after
// Orvenna still has that edition's units. No prefix is set here, which leaves the bare "111".
TEST_F(StartupTest, VantorKeepsAdUnitsSetEarlierInTheRun) {
    BuildSettings::Set("ad_unit_orvenna_ultra_high", "111");
    OpenMenu("Main Menu - Orvenna");
    ASSERT_EQ(CommonGlobals::ultraHighInterstitial, "111");
    OpenMenu("Main Menu - Orvenna Vantor");
    EXPECT_EQ(CommonGlobals::scene, 2);
    EXPECT_EQ(CommonGlobals::ultraHighInterstitial, "111");
}

// The first menu leaves adUnitPrefix empty, and start-up fills it from the build. The second names
// "scene/" in its setup, and that wins although the build's prefix is still set.
TEST_F(StartupTest, TheBuildsPrefixHeadsEveryAdUnitUnlessSceneDataNamesOne) {
    BuildSettings::Set("ad_unit_prefix", "ca-app-pub-7/");
    BuildSettings::Set("ad_unit_halcyra_ultra_high", "211");
    BuildSettings::Set("ad_unit_halcyra_medium", "213");
    CommonGlobals* globals = OpenMenu("Main Menu - Halcyra");
    EXPECT_EQ(globals->adUnitPrefix, "ca-app-pub-7/");
    EXPECT_EQ(CommonGlobals::ultraHighInterstitial, "ca-app-pub-7/211");
    EXPECT_EQ(CommonGlobals::mediumInterstitial, "ca-app-pub-7/213");

    BuildSettings::Set("ad_unit_orvenna_high", "112");
    OpenMenu("Main Menu - Orvenna", [](CommonGlobals& scene) { scene.adUnitPrefix = "scene/"; });
    EXPECT_EQ(CommonGlobals::highInterstitial, "scene/112");
}

// A prefix alone must not produce a unit. Without a number the optional stays empty and does not
// become "p/".
TEST_F(StartupTest, BuildWithoutUnitNumbersSetsNoAdUnits) {
    OpenMenu("Main Menu - Orvenna", [](CommonGlobals& globals) { globals.adUnitPrefix = "p/"; });
    EXPECT_FALSE(CommonGlobals::ultraHighInterstitial.has_value());
    EXPECT_FALSE(CommonGlobals::mediumInterstitial.has_value());
}

// --- Rotation, page size and the pause rule.
TEST_F(StartupTest, RotationFollowsTheSystemSettingAndIsReappliedOnResume) {
    // With the system setting off, upright portrait is the one rotation left. The setting is read
    // at start-up and again on resume, so the change below takes effect only with
    // OnApplicationPause(false).
    Device::autoRotationAllowed = false;
    CommonGlobals* globals = OpenMenu();
    EXPECT_TRUE(Screen::autorotateToPortrait);
    EXPECT_FALSE(Screen::autorotateToPortraitUpsideDown);
    EXPECT_FALSE(Screen::autorotateToLandscapeLeft);
    EXPECT_FALSE(Screen::autorotateToLandscapeRight);

    Device::autoRotationAllowed = true;
    globals->OnApplicationPause(true);
    EXPECT_FALSE(Screen::autorotateToLandscapeLeft) << "going to the background changes nothing";
    globals->OnApplicationPause(false);
    EXPECT_TRUE(Screen::autorotateToPortrait);
    EXPECT_TRUE(Screen::autorotateToPortraitUpsideDown);
    EXPECT_TRUE(Screen::autorotateToLandscapeLeft);
    EXPECT_TRUE(Screen::autorotateToLandscapeRight);
}

TEST_F(StartupTest, LowResolutionIsNeverSetBack) {
    Device::deviceModel = "Xiaomi Mi 9";
    CommonGlobals* globals = OpenMenu();
    ASSERT_TRUE(CommonGlobals::lowRes);
    Device::deviceModel = "Pixel 7";
    // Resuming runs the pause rule with a model that no longer matches. Low resolution can be
    // switched on but not off again, so the flag stays.
    globals->OnApplicationPause(false);
    EXPECT_TRUE(CommonGlobals::lowRes);
}

TEST_F(StartupTest, PageSizeByOrientation) {
    const std::pair<ScreenOrientation, int> cases[] = {
        {ScreenOrientation::Portrait, 10},
        {ScreenOrientation::PortraitUpsideDown, 10},
        {ScreenOrientation::LandscapeLeft, 5},
        {ScreenOrientation::LandscapeRight, 5},
    };
    // The page size is worked out at each menu start, so every pass opens the menu again after
    // turning the screen. Both portrait directions give 10 results and both landscape ones 5.
    for (const auto& [orientation, pageSize] : cases) {
        Screen::orientation = orientation;
        OpenMenu();
        EXPECT_EQ(CommonGlobals::searchResultsShown, pageSize) << static_cast<int>(orientation);
    }
}

TEST_F(StartupTest, ShieldMaterialsGetTheirFresnelPower) {
    auto shield = std::make_shared<engine::Material>("Shield");
    OpenMenu("Main Menu - Halcyra", [shield](CommonGlobals& globals) {
        // The null entry stands for an unfilled slot in the scene data. Start-up has to skip it
        // and still set the power on the real material.
        globals.ForceFields = {shield, nullptr};
    });
    EXPECT_FLOAT_EQ(shield->GetFloat("_FresnelPower"), 2.97f);
}

// --- Analytics start and consent.
struct ConsentCase {
    const char* label;
    // No value means the preference is never written, which differs from a string of zeros.
    std::optional<std::string> consents;
    const char* personalised;
};

class ConsentTest : public StartupTest, public ::testing::WithParamInterface<ConsentCase> {};

// Personalised ads are refused only when the consent string is there and holds nothing but zeros.
// A single 1, even in the last place, allows them, and so does an absent string.
TEST_P(ConsentTest, PersonalisationFollowsThePurposeConsents) {
    Device::systemMemorySize = 8192;
    if (GetParam().consents) {
        Device::preferences["IABTCF_PurposeConsents"] = *GetParam().consents;
    }
    OpenMenu();
    // The user property is set only after the dependency check has answered, which takes this
    // second frame.
    engine::Loop::Step();
    ASSERT_NE(CommonGlobals::app.load(), nullptr);
    EXPECT_EQ(services::Analytics::UserProperty("allow_personalized_ads"), GetParam().personalised);
}

INSTANTIATE_TEST_SUITE_P(Consents, ConsentTest,
                         ::testing::Values(ConsentCase{"ElevenZeros", "00000000000", "false"},
                                           ConsentCase{"OneConsented", "00000000001", "true"},
                                           ConsentCase{"AllConsented", "11111111111", "true"},
                                           ConsentCase{"Absent", std::nullopt, "true"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StartupTest, MissingDependenciesLeaveAnalyticsOff) {
    Device::systemMemorySize = 8192;
    // With memory of 8192 the check does run, so its answer is what keeps the app null here. The
    // consent step is not reached either, and the user property stays unset.
    services::Dependencies::Testing::SetStatus(services::DependencyStatus::UnavailableMissing);
    OpenMenu();
    engine::Loop::Step();
    EXPECT_EQ(CommonGlobals::app.load(), nullptr);
    EXPECT_TRUE(log.Contains("UnavailableMissing"));
    EXPECT_FALSE(services::Analytics::UserProperty("allow_personalized_ads").has_value());
}

// --- One limiter at a time.
TEST_F(StartupTest, SecondMenuStartReplacesTheLimiter) {
    // Enough memory for 60 frames a second, the rate that the last expectation counts on.
    Device::systemMemorySize = 8192;
    OpenMenu();
    // A second copy in an additive scene starts up too.
    engine::SceneManager::RegisterScene("Second", [](engine::Scene& scene) {
        engine::GameObject::Create("CommonGlobals", &scene)->AddComponent<CommonGlobals>();
    });
    engine::SceneManager::LoadSceneNow("Second", engine::LoadSceneMode::Additive);
    // Lets the second copy start and take over the limiter before the target time is noted.
    engine::Loop::Step();
    const float before = CommonGlobals::currentFrameTime;
    engine::Loop::Run(6);
    // The target moves on by 1/60 s a frame for each running limiter. Six frames give 0.1 s with
    // one, while two side by side would add up to 0.2 s.
    EXPECT_NEAR(CommonGlobals::currentFrameTime - before, 6.0f / 60.0f, 1e-5f);
}

}  // namespace
