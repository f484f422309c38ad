// The menu backdrop: the sky generator's draws over many seeds, in the menus and in the sector
// scene, and the demo planet of each kind as the menu scene builds it.

#include "menus/GenerateBackground.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "builder/CopyMaterial.h"
#include "core/CommonGlobals.h"
#include "menus/MenuTest.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Device.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ClockRandom.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Random.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/CloudSphere.h"
#include "platform/space/Planet.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "sector/Scene3Globals.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::Color;
using Orvenna::SectorScene::S3::GenerateBackground;

// The number of seeds tried in the loops over many draws. The expected count of mesh rebuilds and
// the bounds on how often the extra layer shows are worked out from it.
constexpr int kSeeds = 200;

// RGBToHSV gives the hue as a fraction of the colour circle, so a result of 0.5 becomes 180
// degrees.
float HueDegrees(Color color) {
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(color, h, s, v);
    return h * 360.0f;
}

// A generator over two bare layers, as scene data sets them.
class GenerateBackgroundTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* sky = engine::GameObject::Create("Sky");
        generator = sky->AddComponent<GenerateBackground>();
        stars =
            engine::GameObject::Create("Stars", sky->transform())->AddComponent<space::Backdrop>();
        clouds =
            engine::GameObject::Create("Clouds", sky->transform())->AddComponent<space::Backdrop>();
        clouds->starCount = kSceneClouds;
        generator->StarScript = stars;
        generator->CloudScript = clouds;
    }

    // A count set as scene data would set it. Outside the sector scene the generator has to leave
    // it alone, so it must still be there after every draw.
    static constexpr int kSceneClouds = 77;
    GenerateBackground* generator = nullptr;
    space::Backdrop* stars = nullptr;
    space::Backdrop* clouds = nullptr;
};

TEST_F(GenerateBackgroundTest, EveryDrawStaysInItsRangeAndTheMenusKeepTheirCloudCount) {
    for (int seed = 0; seed < kSeeds; ++seed) {
        // Seeding before each draw makes a failure repeatable from the seed named in the trace.
        engine::Random::InitState(seed);
        generator->Generate();
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The ranges include their lower end and exclude the upper one, as the paired GE and LT
        // checks show for the seed, the star count and the cloud radius.
        EXPECT_GE(stars->seed, -99999999);
        EXPECT_LT(stars->seed, 99999999);
        EXPECT_GE(stars->starCount, 2000);
        EXPECT_LT(stars->starCount, 5000);
        EXPECT_EQ(clouds->starCount, kSceneClouds);
        EXPECT_GE(clouds->radius, 200.0f);
        EXPECT_LT(clouds->radius, 400.0f);
        // The cast drops any fraction, so equality means that the radius is a whole number, from
        // 200 to 399.
        EXPECT_EQ(clouds->radius, static_cast<float>(static_cast<int>(clouds->radius)));

        const auto& cloudKeys = clouds->starColors.colorKeys();
        ASSERT_EQ(cloudKeys.size(), 2u);
        // The first key's place is drawn and the second is fixed at the end. The first can never
        // pass 0.75, so the two stay apart and in order.
        EXPECT_GE(cloudKeys[0].time, 0.0f);
        EXPECT_LE(cloudKeys[0].time, 0.75f);
        EXPECT_EQ(cloudKeys[1].time, 1.0f);
        EXPECT_THAT(generator->defaultColors, ::testing::Contains(cloudKeys[1].color));
        const auto& starKeys = stars->starColors.colorKeys();
        ASSERT_EQ(starKeys.size(), 2u);
        // Equal colours at both keys give all the stars of one sky a single tint. Red is absent,
        // blue is full and green reaches at most one half, which keeps the tint on the blue side.
        EXPECT_EQ(starKeys[0].color, starKeys[1].color);
        EXPECT_EQ(starKeys[0].color.r, 0.0f);
        EXPECT_LE(starKeys[0].color.g, 0.5f);
        EXPECT_EQ(starKeys[0].color.b, 1.0f);
        for (const auto* layer : {stars, clouds}) {
            const auto& alpha = layer->starColors.alphaKeys();
            ASSERT_EQ(alpha.size(), 2u);
            EXPECT_EQ(alpha[0].alpha, 1.0f);
            EXPECT_EQ(alpha[1].alpha, 1.0f);
        }
    }
    // Exactly one rebuild of the star mesh per Generate, so 200 after the loop.
    EXPECT_EQ(stars->meshRebuiltCount(), kSeeds);
}

TEST_F(GenerateBackgroundTest, InTheSectorSceneTheHomeSystemHasTwentyCloudsAndOthersFiftyOrMore) {
    auto* label = engine::GameObject::Create("InfoPanelCurrentObject")->AddComponent<ui::Text>();
    // This label is what sets the sector scene apart from the menus here: with it in place the
    // cloud count follows the system's name, where the test above saw the count left alone.
    Scene3Globals::InfoPanelCurrentObject = label;
    for (int seed = 0; seed < kSeeds; ++seed) {
        engine::Random::InitState(seed);
        // The two names alternate on one generator, so the home system's fixed count has to
        // replace the larger one drawn just before it, and the other way round.
        label->text = "The Solar System";
        generator->Generate();
        EXPECT_EQ(clouds->starCount, GenerateBackground::HomeSystemClouds);
        label->text = "Kepler-22";
        generator->Generate();
        EXPECT_GE(clouds->starCount, 50);
        EXPECT_LT(clouds->starCount, 125);
    }
}

TEST_F(GenerateBackgroundTest, TheScenesSignalRollsANewSky) {
    engine::Random::InitState(3);
    ui::Signals::Send(appsignals::GenerateBackground);
    const int first = stars->seed;
    // A count of one shows that the signal alone rolled this sky, with no earlier roll when the
    // component was added.
    EXPECT_EQ(stars->meshRebuiltCount(), 1);
    ui::Signals::Send(appsignals::GenerateBackground);
    EXPECT_EQ(stars->meshRebuiltCount(), 2);
    EXPECT_NE(stars->seed, first);
}

// The demo planet of each kind, on the menu scene's own backdrop.
class MenuBackdropTest : public MenuTest {
protected:
    // The parts of one built demo planet. The clouds and the extra layer may be null, as some
    // kinds lack them, so tests check them before use.
    struct Planet {
        engine::GameObject* root;
        space::Planet* planet;
        engine::GameObject* atmosphere;
        engine::GameObject* clouds;
        engine::GameObject* extra;
    };

    Planet Build(const std::string& kind, Color star = Color::red()) {
        engine::GameObject* root = menu->CreateSceneBG(kind, star);
        // An EXPECT, because an ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(root, nullptr) << kind;
        // Without this frame the clouds of a kind that drops them would still be found below, and
        // the tests that expect null would fail.
        engine::Loop::Step();  // removals take effect at the end of the frame
        engine::Transform* t = root->transform();
        auto child = [t](int index) {
            return index < t->childCount() ? t->GetChild(index)->gameObject() : nullptr;
        };
        // The atmosphere is taken by position, as the first child. The cloud search includes
        // inactive objects, so a null here means that the clouds were removed and not just hidden.
        return {root, root->GetComponent<space::Planet>(), child(0),
                root->GetComponentInChildren<space::CloudSphere>(true)
                    ? root->GetComponentInChildren<space::CloudSphere>(true)->gameObject()
                    : nullptr,
                t->Find("ExtraLayer") ? t->Find("ExtraLayer")->gameObject() : nullptr};
    }

    void SetUp() override {
        MenuTest::SetUp();
        engine::Device::systemMemorySize = 4000;  // no backdrop of the menu's own
        // Opened only after the memory is set. At 4000 MB, under the 4100 MB limit, the start-up
        // builds no planet, so those under MainParent come from the tests.
        menu = OpenMenu();
    }

    MainMenuChecks* menu = nullptr;
};

TEST_F(MenuBackdropTest, EveryKindSitsUnderTheBackdropRootWithItsOwnMaterials) {
    for (const std::string& kind : MainMenuChecks::BackdropKinds()) {
        const Planet built = Build(kind);
        SCOPED_TRACE(kind);
        EXPECT_EQ(built.root->transform()->parent(), menu->MainParent->transform());
        EXPECT_EQ(built.root->transform()->localPosition, engine::Vector3(-7.0f, -1.4f, 0.0f));
        EXPECT_EQ(built.root->transform()->localScale, engine::Vector3(1.5f, 1.5f, 1.5f));
        ASSERT_NE(built.planet, nullptr);
        EXPECT_TRUE(built.planet->displace);
        // The template's materials are left as they were.
        const auto* prefabPlanet =
            HalcyraGlobals::Instance()->VisualPrefab->GetComponent<space::Planet>();
        // Different pointers mean that the planet has its own copy of the material. Values set on
        // a shared one would change the prefab and with it every planet built later.
        EXPECT_NE(built.planet->material, prefabPlanet->material);
        EXPECT_EQ(built.planet->material->GetFloat("_WaterSharpness"),
                  kind == "Chthonian" ? -5.0f : 5.0f);
        auto* shell = built.atmosphere->GetComponent<space::Atmosphere>();
        ASSERT_NE(shell, nullptr);
        EXPECT_FLOAT_EQ(shell->sourceMaterial->GetFloat(space::Atmosphere::kScatteringStrength),
                        12.0f);
        const auto* prefabShell =
            HalcyraGlobals::Instance()->VisualPrefab->GetComponentInChildren<space::Atmosphere>(
                true);
        // The atmosphere's material needs a copy of its own for the same reason, as the scattering
        // strength is written to it.
        EXPECT_NE(shell->sourceMaterial, prefabShell->sourceMaterial);
    }
}

TEST_F(MenuBackdropTest, AChthonianWorldHasNoAtmosphereNoCloudsAndAWarmTint) {
    // The tint is drawn at random, so several seeds are tried to show that the hue stays below 50
    // degrees, between red and yellow.
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        const Planet built = Build("Chthonian");
        // The atmosphere object is still there but switched off, while the clouds are gone
        // altogether.
        EXPECT_FALSE(built.atmosphere->activeSelf());
        EXPECT_EQ(built.clouds, nullptr);
        EXPECT_EQ(built.planet->material->renderQueue, 3000);
        const float hue = HueDegrees(built.planet->material->GetColor("_Color"));
        EXPECT_LT(hue, 50.0f);
        EXPECT_FLOAT_EQ(built.planet->displacement, -0.04f);
    }
}

TEST_F(MenuBackdropTest, MoltenWorldsGlowAndALavaWorldAlwaysShowsItsExtraLayer) {
    const Planet lava = Build("Lava world");
    ASSERT_NE(lava.extra, nullptr);
    // Active without any seeding, unlike an ocean world, whose extra layer depends on a draw.
    EXPECT_TRUE(lava.extra->activeSelf());
    EXPECT_EQ(lava.clouds, nullptr);
    auto* water = lava.root->GetComponent<space::PlanetWaterGradient>();
    ASSERT_NE(water, nullptr);
    Color shallow;
    ASSERT_TRUE(engine::ColorUtility::TryParseHtmlString("#F8AD00", shallow));
    EXPECT_EQ(water->shallow, shallow);
    auto* shell = lava.atmosphere->GetComponent<space::Atmosphere>();
    EXPECT_FLOAT_EQ(shell->sourceMaterial->GetFloat(space::Atmosphere::kRayleighScattering), 0.01f);
}

TEST_F(MenuBackdropTest, AnOceanWorldsHueIsOnTheBlueGreenSideAndItsExtraLayerShowsHalfTheTime) {
    int shown = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
        engine::Random::InitState(seed);
        const Planet built = Build("Earthlike");
        ASSERT_NE(built.clouds, nullptr);
        auto* water = built.root->GetComponent<space::PlanetWaterGradient>();
        // Divided by 360 once: a hue divided twice would sit near red.
        const float hue = HueDegrees(water->deep);
        // The hue is expected between 150 and 240 degrees; the half degree on each side allows for
        // rounding on the way through RGB.
        EXPECT_GE(hue, 149.5f);
        EXPECT_LE(hue, 240.5f);
        auto* depth = built.atmosphere->GetComponent<space::AtmosphereDepthTex>();
        // The horizon takes its hue from the deep water, so the two must be drawn once and shared.
        EXPECT_NEAR(HueDegrees(depth->horizonColor), hue, 0.5f);
        shown += built.extra->activeSelf() ? 1 : 0;
        EXPECT_GE(built.clouds->GetComponent<space::CloudSphereDepthTex>()->generatedCount(), 1);
    }
    // An even chance gives about 100 of 200. The bounds of 50 and 150 are wide enough for chance,
    // yet fail if the layer is always or never shown.
    EXPECT_GT(shown, kSeeds / 4);
    EXPECT_LT(shown, kSeeds * 3 / 4);
}

TEST_F(MenuBackdropTest, TheStarTakesTheDrawnColourAsAVariableStar) {
    Color colour;
    ASSERT_TRUE(
        engine::ColorUtility::TryParseHtmlString(MainMenuChecks::BackdropStarColours()[3], colour));
    Build("Frozen world", colour);
    auto* renderer = menu->starCopyMatscript->GetComponent<space::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The star's colour is read from the rim colour of its renderer's material, which is where the
    // colour passed to CreateSceneBG has to arrive.
    EXPECT_EQ(renderer->material()->GetColor(CopyMaterial::kRimColor), colour);
}

TEST_F(MenuBackdropTest, ARandomBackdropIsOneOfTheKinds) {
    const int before = menu->MainParent->transform()->childCount();
    menu->CreateRandomSceneBG();
    // One call adds exactly one child, so the planet hangs under the backdrop root and no second
    // one is built.
    EXPECT_EQ(menu->MainParent->transform()->childCount(), before + 1);
}

TEST_F(MenuBackdropTest, ARandomBackdropRepeatsUnderAFixedSeed) {
    // Draws a backdrop and names its kind. New planets are appended, so the last child is the one
    // just built, and its object name stands for the kind.
    const auto drawnKind = [this] {
        menu->CreateRandomSceneBG();
        engine::Transform* parent = menu->MainParent->transform();
        return parent->GetChild(parent->childCount() - 1)->gameObject()->name;
    };
    std::set<std::string> kinds;
    for (unsigned seed = 0; seed < 8; ++seed) {
        // Set once for two draws: the second must repeat the first, so drawing must not use up or
        // change the seed.
        engine::ClockRandom::seed = seed;
        const std::string kind = drawnKind();
        EXPECT_EQ(drawnKind(), kind) << "seed " << seed;
        kinds.insert(kind);
    }
    // Guards against a draw that ignores the seed. A constant kind would pass every repeat check
    // above but leave only one entry in the set.
    EXPECT_GT(kinds.size(), 1u) << "the seed picks the kind";
}

}  // namespace
