/*
 * Answers the GenerateBackground signal by rolling a new sky and writing it into two backdrop
 * layers, one of stars and one of clouds. Generate draws the random values first, taking the cloud
 * colours from CloudRamp, and only then touches the layers. A missing layer is skipped without
 * stopping the other, and each mesh is rebuilt after its fields are set.
 */
#include "menus/GenerateBackground.h"

#include <optional>
#include <string>

#include "core/CommonGlobals.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "platform/maths/Random.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene::S3 {
namespace {

using engine::Random;

constexpr int kSeedLimit = 99999999;
constexpr int kLeastStars = 2000;
constexpr int kStarsBelow = 5000;
constexpr int kLeastClouds = 50;
constexpr int kCloudsBelow = 125;
constexpr int kLeastCloudRadius = 200;
constexpr int kCloudRadiusBelow = 400;
// The random end of the cloud ramp sits in its first three quarters.
constexpr float kLatestCloudColour = 0.75f;
// Stars run from blue to a pale cyan at most.
constexpr float kMostStarGreen = 0.5f;

}  // namespace

void GenerateBackground::Awake() {
    ui::Signals::Bind(this, appsignals::GenerateBackground,
                      [this](const std::string&) { Generate(); });
}

void GenerateBackground::Generate() {
    // Every draw is made in the same order whichever layer is missing.
    const int starSeed = Random::Range(-kSeedLimit, kSeedLimit);
    const int cloudSeed = Random::Range(-kSeedLimit, kSeedLimit);
    const int starCount = Random::Range(kLeastStars, kStarsBelow);
    std::optional<int> cloudCount;
    // Outside the sector scene the cloud count stays as the scene set it.
    if (const ui::Text* shown = Scene3Globals::InfoPanelCurrentObject.get()) {
        // The home system takes its fixed count without a draw, so the draws after it come one
        // step earlier in the random sequence than for another object.
        cloudCount = shown->text == menus::HomeSystem ? HomeSystemClouds
                                                      : Random::Range(kLeastClouds, kCloudsBelow);
    }
    const auto cloudRadius =
        static_cast<float>(Random::Range(kLeastCloudRadius, kCloudRadiusBelow));
    const CommonGlobals::GradientKeys cloudRamp = CloudRamp();
    // One green value is drawn and the same colour goes to both ends, so the star ramp is a single
    // flat shade: a draw of 0.25 gives (0, 0.25, 1) throughout.
    const engine::Color blue(0.0f, Random::Range(0.0f, kMostStarGreen), 1.0f, 1.0f);
    const CommonGlobals::GradientKeys starRamp =
        CommonGlobals::CreateGradient(blue, blue, 0, 1, 1, 1, 0, 1);
    if (space::Backdrop* stars = StarScript.get()) {
        stars->seed = starSeed;
        stars->starCount = starCount;
        stars->starColors.SetKeys(starRamp.first, starRamp.second);
        stars->RebuildMesh();
    }
    if (space::Backdrop* clouds = CloudScript.get()) {
        clouds->seed = cloudSeed;
        // With no count chosen above, the layer's current value is written back unchanged.
        clouds->starCount = cloudCount.value_or(clouds->starCount);
        clouds->radius = cloudRadius;
        clouds->starColors.SetKeys(cloudRamp.first, cloudRamp.second);
        clouds->RebuildMesh();
    }
}

CommonGlobals::GradientKeys GenerateBackground::CloudRamp() const {
    const float r = Random::Range(0.0f, 1.0f);
    const float g = Random::Range(0.0f, 1.0f);
    const float b = Random::Range(0.0f, 1.0f);
    const float at = Random::Range(0.0f, kLatestCloudColour);
    // The index draw relies on the integer range leaving out its upper bound: three colours give
    // 0, 1 or 2. An empty list has nothing to index, so the ramp ends on white.
    const engine::Color end =
        defaultColors.empty()
            ? engine::Color::white()
            : defaultColors[Random::Range(0, static_cast<int>(defaultColors.size()))];
    return CommonGlobals::CreateGradient(engine::Color(r, g, b, 1.0f), end, at, 1, 1, 1, 0, 1);
}

}  // namespace Orvenna::SectorScene::S3
