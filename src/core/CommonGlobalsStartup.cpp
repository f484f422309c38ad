/*
 * Sets up the app's shared state when the component starts: it measures the device, settles the
 * edition from the active scene, and derives the ad units, the frame rate and the saved options.
 * Start runs the file-local helpers in a fixed order, because later ones read static fields that
 * earlier ones wrote, above all the memory size and the edition number. The saved-key check, the
 * launch of analytics and the rotation rules catch their own exceptions, so a failure there leaves
 * start-up running. The rotation rules are applied again on each return from a pause.
 */
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/SharedKeys.h"
#include "core/ShipKeys.h"
#include "core/SavedSetting.h"
#include "model/HalcyraGlobals.h"
#include "model/SettingsKeys.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/services/Analytics.h"
#include "platform/services/Dependencies.h"
#include "platform/text/Case.h"
#include "server/BuildSettings.h"

namespace {

constexpr int kHighFrameRateMemoryMB = 2200;
constexpr const char* kNoPurposeConsented = "00000000000";
constexpr const char* kPersonalisedAdsProperty = "allow_personalized_ads";

// A store that throws counts as not holding the key, so Start keeps the default instead of
// stopping.
bool SavedKeyExists(const std::string& key) {
    try {
        return save::KeyExists(key);
    } catch (const std::exception& error) {
        engine::Log::Line(error.what());
        return false;
    }
}

// Edition from the main-menu scene's name; another name leaves it as it is.
void SetEditionFromScene() {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (active == nullptr) {
        return;
    }
    const std::string& name = active->name();
    // The names are compared whole. The numbers 0, 1 and 2 set here choose the ad units below and,
    // later, the version field read from the statistics reply.
    if (name == "Main Menu - Halcyra") {
        CommonGlobals::scene = 1;
    } else if (name == "Main Menu - Orvenna") {
        CommonGlobals::scene = 0;
    } else if (name == "Main Menu - Orvenna Vantor") {
        CommonGlobals::scene = 2;
    }
}

// prefix + the build's unit number; a tier without a number in the build stays as it was.
void SetAdUnit(NullableString& field, const std::string& prefix, const std::string& setting) {
    const std::string number = BuildSettings::Get(setting);
    // Without this return the field would become the bare prefix. With prefix "p/" and number "12"
    // it becomes "p/12".
    if (number.empty()) {
        return;
    }
    field = prefix + number;
}

// Reads CommonGlobals::scene, so SetEditionFromScene has to run first. For scene 1 the high tier
// reads the setting "ad_unit_halcyra_high".
void SetInterstitialAdUnits(const std::string& prefix) {
    std::string edition;
    if (CommonGlobals::scene == 0) {
        edition = "orvenna";
    } else if (CommonGlobals::scene == 1) {
        edition = "halcyra";
    } else {
        return;  // the edition without interstitials
    }
    SetAdUnit(CommonGlobals::ultraHighInterstitial, prefix, "ad_unit_" + edition + "_ultra_high");
    SetAdUnit(CommonGlobals::highInterstitial, prefix, "ad_unit_" + edition + "_high");
    SetAdUnit(CommonGlobals::mediumInterstitial, prefix, "ad_unit_" + edition + "_medium");
}

// May run off the main thread on a real device: it only records the instance and sets the
// user property.
void OnAnalyticsDependencies(services::DependencyStatus status) {
    if (status != services::DependencyStatus::Available) {
        engine::Log::Line("Could not resolve all analytics dependencies: " +
                          std::string(services::DependencyStatusName(status)));
        return;
    }
    CommonGlobals::app = services::Analytics::DefaultInstance();
    const std::optional<std::string> consents =
        engine::Device::GetPreference("IABTCF_PurposeConsents");
    // Only a stored string equal to the constant counts as a refusal; a missing string or a
    // different one sets the property to "true".
    const bool refused = consents && *consents == kNoPurposeConsented;
    services::Analytics::SetUserProperty(kPersonalisedAdsProperty, refused ? "false" : "true");
}

void StartAnalytics() {
    // A device exactly at the limit is left out too. The memory size must already be measured when
    // this runs.
    if (CommonGlobals::deviceMemory <= CommonGlobals::AnalyticsMemoryMB) {
        return;
    }
    try {
        services::Dependencies::CheckAndFixDependenciesAsync().ContinueWith(
            [](const services::Task<services::DependencyStatus>& check) {
                OnAnalyticsDependencies(check.Result());
            });
    } catch (const std::exception& error) {
        engine::Log::Line(error.what());
    }
}

// A saved false turns an option off; a saved true never turns it back on.
void LoadWarpOptions() {
    // The optional itself is compared: an empty one is not equal to false, so an option that was
    // not saved keeps its value.
    if (LoadSavedSetting<bool>(settingskeys::WarpFlashOption) == false) {
        HalcyraGlobals::WarpFlashOption = false;
    }
    if (LoadSavedSetting<bool>(settingskeys::WarpOption) == false) {
        HalcyraGlobals::WarpOption = false;
    }
}

int SearchPageSize() {
    const engine::ScreenOrientation orientation = engine::Screen::orientation;
    const bool landscape = orientation == engine::ScreenOrientation::LandscapeLeft ||
                           orientation == engine::ScreenOrientation::LandscapeRight;
    // Portrait, upside-down portrait and any other orientation give 10.
    return landscape ? 5 : 10;
}

// A saved rate wins over the memory rule. Without one, 2199 MB gives 30 and 2200 MB gives 60.
int StartFrameRate() {
    if (std::optional<int> saved = LoadSavedSetting<int>(settingskeys::FPS)) {
        return *saved;
    }
    return CommonGlobals::deviceMemory < kHighFrameRateMemoryMB ? 30 : 60;
}

void LoadGravity() {
    const std::optional<int> saved = LoadSavedSetting<int>(settingskeys::Gravity);
    if (!saved) {
        return;
    }
    CommonGlobals::gravity = *saved;
    // A saved 1 is stored but not passed to SetGravity; other values are both stored and applied.
    if (*saved != 1) {
        CommonGlobals::SetGravity(*saved);
    }
}

bool IsHighEndDevice() {
    // The limits are exclusive: exactly 4000 MB of memory, 2000 MB of graphics memory or 5
    // processors fails the test.
    return CommonGlobals::deviceMemory > 4000 && engine::Device::graphicsMemorySize > 2000 &&
           engine::Device::processorCount > 5;
}

}  // namespace

std::vector<std::string> CommonGlobals::DefaultSysTypes() {
    return {"Single Star",    "Binary system", "Ternary system",   "Quaternary system",
            "Quinary system", "Senary system", "Septenary system", "Single Planet"};
}

void CommonGlobals::Start() {
    // Comes first because analytics, the frame rate and the high-end test read this field.
    deviceMemory = engine::Device::systemMemorySize;
    SetEditionFromScene();
    // The prefix is a setting of the build; scene data may name its own.
    if (adUnitPrefix.empty()) {
        adUnitPrefix = BuildSettings::Get("ad_unit_prefix");
    }
    SetInterstitialAdUnits(adUnitPrefix);
    try {
        InitLandscapeSupport();
    } catch (const std::exception&) {
        // The rotation rules are a nicety; start-up goes on without them.
    }
    engine::Screen::sleepTimeout = engine::Screen::NeverSleep;
    StartAnalytics();
    // The presence of the key is enough to turn the option off; its value is not read.
    if (SavedKeyExists(shipkeys::ShowTwistRoll)) {
        showTwistRoll = false;
    }
    LoadWarpOptions();
    searchResultsShown = SearchPageSize();
    StartFrameLimiter();
    LoadGravity();
    for (const engine::MaterialPtr& material : ForceFields) {
        if (material) {
            material->SetFloat("_FresnelPower", 2.97f);
        }
    }
    if (std::optional<std::vector<std::string>> visited =
            LoadSavedSetting<std::vector<std::string>>(sharedkeys::VisitedPlanets)) {
        visitedPlanets = std::move(*visited);
    }
    // The flag is only raised here, so a device that fails the test keeps the value it had.
    if (IsHighEndDevice()) {
        isHighEndDevice = true;
    }
}

// Works out the rate anew on each call, so calling it again after a rate has been saved applies
// that rate and replaces the running limiter.
void CommonGlobals::StartFrameLimiter() {
    const int rate = StartFrameRate();
    engine::QualitySettings::vSyncCount = 0;
    engine::Application::targetFrameRate = rate;
    // Two limiters would add to the same target twice a frame and halve the rate.
    coroutine.Stop();
    coroutine = StartCoroutine(WaitForNextFrame(rate));
}

void CommonGlobals::OnApplicationPause(bool pause) {
    // Acts only on the return to the app, since the device's rotation setting may have changed in
    // the meantime.
    if (pause) {
        return;
    }
    try {
        InitLandscapeSupport();
    } catch (const std::exception& error) {
        engine::Log::Line(error.what());
    }
}

void CommonGlobals::InitLandscapeSupport() {
    const bool allowed = engine::Device::autoRotationAllowed;
    // Lower-casing the model first makes the match independent of letter case.
    if (text::ToLowerAscii(engine::Device::deviceModel).find("xiaomi") != std::string::npos) {
        lowRes = true;
    }
    // Portrait stays allowed even when the device forbids rotation, so one orientation is left in
    // every case.
    engine::Screen::autorotateToPortrait = true;
    engine::Screen::autorotateToPortraitUpsideDown = allowed;
    engine::Screen::autorotateToLandscapeLeft = allowed;
    engine::Screen::autorotateToLandscapeRight = allowed;
}
