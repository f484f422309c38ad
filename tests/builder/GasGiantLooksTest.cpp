/*
 * Checks how ConfigureJovian dresses a gas giant cloned from the template: texture, tint, axial
 * tilt, tail, auroras, dust layer and name label. A test first prepares the shared state that the
 * builder reads, such as SubStellarOrbits, the texture pack flag or the dust settings, then calls
 * Dress, then reads results back from the giant, its pivot and Scene3Globals. That order matters,
 * because the look is chosen during the call. Textures are requested rather than set at once, so a
 * texture check has to let the engine loop run first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BuilderTest.h"
#include "builder/HtmlColor.h"
#include "core/CommonGlobals.h"
#include "extras/ScalableText.h"
#include "model/HalcyraGlobals.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Random.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/GasGiant.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Image.h"

namespace {

using engine::Color;
using engine::GameObject;

using buildertest::Html;

// Dress replaces builder->PlanetParent on each call, so a test that loops over cases must fetch
// the pivot again after dressing and not keep one from an earlier case.
class GasGiantLooksTest : public BuilderTest {
protected:
    // A gas giant fresh from the template under a new planet pivot, dressed.
    GameObject* Dress(const std::string& name, NullableString planetType, NullableString subtype,
                      NullableString color = std::nullopt, bool tail = false,
                      float axialTilt = 0.0f) {
        // Tests read tilt and spin back through this field, so it has to name the pivot of this
        // call before the giant is configured, not the one left by the call before.
        builder->PlanetParent =
            GameObject::Instantiate(builder->PlanetParentPrefab.get(), ShipRoot());
        GameObject* giant = GameObject::Instantiate(builder->JovianPrefab.get(),
                                                    builder->PlanetParent->transform());
        builder->ConfigureJovian(name, planetType, subtype, color, giant, axialTilt, tail);
        return giant;
    }

    // The texture the giant wears once its request had time to arrive.
    static std::string Texture(GameObject* giant) {
        // Reading straight after Dress could still show the template's texture, since the request
        // needs loop time to complete. A giant that made no request keeps the template's name, and
        // a null texture becomes "(none)", so a comparison fails with a readable message instead
        // of dereferencing null.
        engine::Loop::Run(3);
        auto* jovian = giant->GetComponent<space::GasGiant>();
        return jovian->mainTex ? jovian->mainTex->name : "(none)";
    }

    // Samples both ends of the star gradient, at 0 and 1. Relies on child order: the starfield is
    // child 1 of the inner object, while child 0 is the dust layer that the dust test checks. Call
    // it only after Dress.
    static std::pair<Color, Color> InnerStarfieldColours() {
        GameObject* inner = Scene3Globals::JovianStarfield.get();
        auto* field =
            inner->transform()->GetChild(1)->gameObject()->GetComponent<space::Starfield>();
        return {field->starColors.Evaluate(0), field->starColors.Evaluate(1)};
    }

    // Reads the prefab rather than a clone, which makes it the expected value wherever no texture
    // should have been requested.
    std::string TemplateTexture() const {
        return builder->JovianPrefab->GetComponent<space::GasGiant>()->mainTex->name;
    }

    // Registers an orbit whose object carries the planet's name, which is what ties it to the
    // giant in the tail tests. It must run before Dress, as the tail is picked there from the
    // angle, in degrees.
    GameObject* Orbit(const std::string& name, double angle) {
        GameObject* object = GameObject::Create(name);
        auto* orbit = object->AddComponent<space::FloatingOrbit>();
        orbit->angle = angle;
        Scene3Globals::SubStellarOrbits.emplace_back(orbit);
        return object;
    }

    static float Saturation(Color color) {
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(color, h, s, v);
        return s;
    }
};

// Passes the same 26.7 for all four planets, so this shows that the axialTilt argument reaches the
// pivot, not that each planet has a tilt of its own. The pivot must also lose both PitchYaw
// components, whose rotation would otherwise disturb the fixed tilt.
TEST_F(GasGiantLooksTest, TheSolarSystemsGiantsKeepTheirRealTilt) {
    struct Case {
        const char* name;
        const char* texture;  // null: the template's
        const char* first;
        const char* second;
    };
    const Case cases[] = {{"Jupiter", "Jupiter", "#8c8471", "#866007"},
                          {"Saturn", "Saturn", "#c8b48e", "#e0d2b9"},
                          {"Neptune", nullptr, "#4775fe", "#3241a9"},
                          {"Uranus", "Uranus", "#d2f9fa", "#d2f9fa"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* giant = Dress(c.name, "Giant planet", "Gas giant", std::nullopt, false, 26.7f);
        GameObject* pivot = builder->PlanetParent.get();
        EXPECT_EQ(pivot->GetComponent<input::PitchYawAutoRotate>(), nullptr);
        EXPECT_EQ(pivot->GetComponent<input::PitchYaw>(), nullptr);
        EXPECT_NEAR(pivot->transform()->localEulerAngles().x, 26.7f, 1e-3f);
        EXPECT_EQ(giant->name, c.name);
        EXPECT_EQ(Texture(giant), c.texture ? c.texture : TemplateTexture());
        const auto [first, second] = InnerStarfieldColours();
        EXPECT_EQ(first, Html(c.first));
        EXPECT_EQ(second, Html(c.second));
        // The outer core repeats the first starfield colour with a fixed alpha of 0.6. For
        // Jupiter, #8c8471 gives a red of 140 / 255, about 0.549, in both places.
        const Color core = Scene3Globals::OuterCore->color;
        EXPECT_EQ(core, Color(first.r, first.g, first.b, 0.6f));
    }
}

TEST_F(GasGiantLooksTest, SaturnHasTwoAurorasAndNoSurfaceLayer) {
    // Counted on the template instead of written as a number, so adding a layer to the prefab does
    // not break the sum at the end. Five layers, for instance, would give 5 - 1 + 1 + 2 = 7.
    const int layers = builder->JovianPrefab->transform()->childCount();
    GameObject* giant = Dress("Saturn", "Giant planet", "Gas giant");
    std::vector<space::Aurora*> auroras = giant->GetComponentsInChildren<space::Aurora>(true);
    // Stops the test on a wrong count, because the indexing below would read past the end of a
    // shorter vector. The order counts too: index 0 is the magenta aurora that starts at the top,
    // index 1 the red one.
    ASSERT_EQ(auroras.size(), 2u);
    EXPECT_EQ(auroras[0]->startAtTop, 1.0f);
    EXPECT_EQ(auroras[0]->colors.Evaluate(0.5f), Color::magenta());
    EXPECT_EQ(auroras[1]->startAtTop, 0.0f);
    EXPECT_EQ(auroras[1]->colors.Evaluate(0.5f), Color::red());
    // The template's layers less the surface, plus the hidden label and the two auroras.
    EXPECT_EQ(giant->transform()->childCount(), layers - 1 + 1 + 2);
}

// The name is none of the four Solar System giants, so type, subtype, colour and texture pack
// decide. A set lists the textures a random draw may give; one run checks a single draw and does
// not prove that each name can come up.
TEST_F(GasGiantLooksTest, GeneratedGiantsRequestATextureBySubtypeAndColour) {
    struct Case {
        const char* what;
        const char* planetType;
        const char* subtype;
        const char* color;  // null: none
        bool pack;
        std::set<std::string> textures;  // empty: no request
    };
    // Colour can override subtype: a blue hot Jupiter gets "Cold Jovian 5", while a pink one ends
    // with the same "Hot Jupiter 5" as one with no colour. The hot and ultra hot sets overlap at
    // "Hot Jupiter 3", so that name alone does not tell them apart.
    const Case cases[] = {
        {"a green hot Jupiter", "Giant planet", "Hot Jupiter", "Green", false, {}},
        {"a hot Jupiter without the pack",
         "Giant planet",
         "Hot Jupiter",
         nullptr,
         false,
         {"Hot Jupiter 5"}},
        {"an ultra hot Neptune with the pack",
         "Giant planet",
         "Ultra hot Neptune",
         nullptr,
         true,
         {"Hot Jupiter 1", "Hot Jupiter 2", "Hot Jupiter 3"}},
        {"a hot Neptune with the pack",
         "Giant planet",
         "Hot Neptune",
         nullptr,
         true,
         {"Hot Jupiter 3", "Hot Jupiter 4", "Hot Jupiter 5", "Hot Jupiter 6", "Hot Jupiter 7"}},
        {"a blue hot Jupiter", "Giant planet", "Hot Jupiter", "Blue", false, {"Cold Jovian 5"}},
        {"a pink one", "Giant planet", "Hot Jupiter", "Pink", false, {"Hot Jupiter 5"}},
        {"a dark red one", "Giant planet", "Hot Jupiter", "Dark red", false, {"Dark Red Jovian 2"}},
        {"a dark red one with the pack",
         "Giant planet",
         "Hot Jupiter",
         "Dark red",
         true,
         {"Dark Red Jovian 1"}},
        {"a dark one", "Giant planet", "Hot Jupiter", "Dark", false, {"Dark Red Jovian 2"}},
        {"a Jupiter-like", "Giant planet", "Jupiter-like", nullptr, false, {"Jovian 1"}},
        {"an ice giant", "Giant planet", "Ice giant", nullptr, false, {"Cold Jovian 5"}},
        {"an unknown planet", "Unknown", nullptr, nullptr, false, {"Jovian 1"}},
        {"a super-Earth is no giant", "Giant planet", "Super-Earth", nullptr, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigned for every case, so a case with the pack cannot leak into the next one without
        // it.
        CommonGlobals::downloadedExtraTextures = c.pack;
        // A null pointer has to become nullopt here, since building a string from null is
        // undefined behaviour.
        GameObject* giant =
            Dress("HD 209458 b", c.planetType, c.subtype ? NullableString(c.subtype) : std::nullopt,
                  c.color ? NullableString(c.color) : std::nullopt);
        const std::string texture = Texture(giant);
        if (c.textures.empty()) {
            EXPECT_EQ(texture, TemplateTexture());
        } else {
            EXPECT_EQ(c.textures.count(texture), 1u) << texture;
        }
    }
}

// Which texture an ice giant gets depends on the random state, so the test walks through 60 seeds
// and checks the tint only when one of the three pale textures comes up.
TEST_F(GasGiantLooksTest, PaleIceGiantTexturesAlwaysGetAStrongTint) {
    CommonGlobals::downloadedExtraTextures = true;
    int pale = 0;
    for (int ms = 0; ms < 60; ++ms) {
        // Seeding just before Dress makes each draw repeatable, and the failure message names the
        // seed to replay.
        engine::Random::InitState(ms);
        GameObject* giant = Dress("Ice", "Giant planet", "Ice giant");
        const std::string texture = Texture(giant);
        if (texture == "Cold Jovian 1" || texture == "Cold Jovian 2" ||
            texture == "Cold Jovian 7") {
            ++pale;
            const float saturation = Saturation(giant->GetComponent<space::GasGiant>()->color);
            // The slack of 1e-4 absorbs rounding from turning the stored RGB colour back into HSV;
            // the intended range is 0.5 to 0.8.
            EXPECT_GE(saturation, 0.5f - 1e-4f) << texture << " at seed " << ms;
            EXPECT_LE(saturation, 0.8f + 1e-4f) << texture << " at seed " << ms;
        }
    }
    // Without this count the test would pass having checked nothing if no seed ever led to a pale
    // texture.
    EXPECT_GT(pale, 0) << "no seed drew a pale texture";
}

// No subtype is given, so the planet type alone selects the tint. Tint and ambient colour are
// compared exactly, but flow speed only against the range 5 to 10.
TEST_F(GasGiantLooksTest, DwarfsAndRoguesGetTheirTintAndAGreyNightSide) {
    struct Case {
        const char* planetType;
        Color tint;
        const char* texture;
    };
    const Case cases[] = {{"TDwarf", Color::magenta(), "Cold Jovian 5"},
                          {"YDwarf", Html("#4E4EFF"), "Jovian 1"},
                          {"Rogue", Html("#4E4EFF"), "Jovian 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.planetType);
        GameObject* giant = Dress("Dwarf", c.planetType, std::nullopt);
        auto* jovian = giant->GetComponent<space::GasGiant>();
        EXPECT_EQ(jovian->color, c.tint);
        EXPECT_GE(jovian->flowSpeed, 5.0f);
        EXPECT_LE(jovian->flowSpeed, 10.0f);
        EXPECT_EQ(jovian->sourceMaterial->GetColor(space::GasGiant::kAmbientColor),
                  Color(0.5f, 0.5f, 0.5f, 1.0f));
        EXPECT_EQ(Texture(giant), c.texture);
    }
    // Checked after three dressings: had the grey been written to the shared material, the
    // property would now exist there and reach other giants using it. Its absence shows that each
    // giant's sourceMaterial is separate.
    EXPECT_FALSE(globals->JovianMat->HasProperty(space::GasGiant::kAmbientColor))
        << "the shared gas-giant material is left alone";
}

TEST_F(GasGiantLooksTest, ATailedGiantGrowsTheTailOfItsOrbitsSide) {
    struct Case {
        double angle;
        const char* tail;
    };
    // 390 is 30 degrees past a full turn and takes the same model as 250, while 100 falls on the
    // other side.
    const Case cases[] = {{390.0, "JovianTailPlus(Clone)"},
                          {100.0, "JovianTail(Clone)"},
                          {250.0, "JovianTailPlus(Clone)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // The cases reuse one planet name, so an orbit left from the previous case could be found
        // first, with the wrong angle.
        Scene3Globals::SubStellarOrbits.clear();
        Orbit("WASP-107 b", c.angle);
        // A decoy: taking this orbit for the giant's would give "JovianTail(Clone)" and fail the
        // cases at 390 and 250 degrees.
        Orbit("Another planet", 100.0);
        const float spin =
            builder->PlanetParentPrefab->GetComponent<input::PitchYawAutoRotate>()->speed;
        GameObject* giant = Dress("WASP-107 b", "Giant planet", "Hot Neptune", "Green", true);
        EXPECT_NE(giant->transform()->Find(c.tail), nullptr);
        EXPECT_EQ(giant->GetComponentsInChildren<space::AtmosphereDepthTex>(true).size(), 1u);
        // A tailed giant hides its normal look by disabling the GasGiant component and child 2,
        // while the giant's own object and its tail remain.
        EXPECT_FALSE(giant->GetComponent<space::GasGiant>()->enabled());
        EXPECT_FALSE(giant->transform()->GetChild(2)->gameObject()->activeSelf());
        // The tail slows the pivot to the prefab's speed divided by 2.5, so a speed of 5 would
        // become 2.
        EXPECT_FLOAT_EQ(builder->PlanetParent->GetComponent<input::PitchYawAutoRotate>()->speed,
                        spin / 2.5f);
    }
}

// The tail flag is left false here, so the tail comes from the "Super-puff" subtype alone. Unlike
// a giant with the flag set, it keeps the full spin, hence the exact comparison at the end.
TEST_F(GasGiantLooksTest, ASuperPuffKeepsItsSpinAndLosesItsTailsDust) {
    Orbit("Kepler-51 b", 10.0);
    const float spin =
        builder->PlanetParentPrefab->GetComponent<input::PitchYawAutoRotate>()->speed;
    GameObject* giant = Dress("Kepler-51 b", "Giant planet", "Super-puff");
    engine::Transform* tail = giant->transform()->Find("JovianTailPlus(Clone)");
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(tail->childCount(), 1) << "the dust layer is gone";
    auto* depth = tail->GetChild(0)->gameObject()->GetComponent<space::AtmosphereDepthTex>();
    ASSERT_NE(depth, nullptr);
    // The tail is coloured from the giant itself: the inner colour is its tint and the horizon
    // colour the first starfield colour. Only the saturation of the outer colour is pinned.
    EXPECT_EQ(depth->innerColor, giant->GetComponent<space::GasGiant>()->color);
    EXPECT_EQ(depth->horizonColor, InnerStarfieldColours().first);
    EXPECT_FLOAT_EQ(Saturation(depth->outerColor), 0.15f);
    EXPECT_EQ(builder->PlanetParent->GetComponent<input::PitchYawAutoRotate>()->speed, spin);
}

// No orbit is registered, so there is no angle to choose a side with. The flag still disables the
// GasGiant component, so its absence from view does not depend on a tail having grown.
TEST_F(GasGiantLooksTest, ATailedGiantWithoutAnOrbitGrowsNoTail) {
    GameObject* giant = Dress("Lonely", "Giant planet", "Jupiter-like", std::nullopt, true);
    EXPECT_TRUE(giant->GetComponentsInChildren<space::AtmosphereDepthTex>(true).empty());
    EXPECT_FALSE(giant->GetComponent<space::GasGiant>()->enabled());
}

TEST_F(GasGiantLooksTest, TheDustLayerFollowsTheSettingAndTheGraphicsProfile) {
    struct Case {
        const char* what;
        bool dust;
        int profile;
        bool savedKey;
        bool shown;
    };
    // At profile 1 the layer needs both the setting and a saved key, at profile 2 the setting is
    // enough, and with the setting off it stays hidden even at profile 3 with a key saved.
    const Case cases[] = {{"low profile, never set", true, 1, false, false},
                          {"low profile, set on", true, 1, true, true},
                          {"a higher profile", true, 2, false, true},
                          {"switched off", false, 3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HalcyraGlobals::jovianDust = c.dust;
        HalcyraGlobals::GraphicsProfile = c.profile;
        if (c.savedKey) {
            save::Save("JovianDust", 1);
        } else {
            // The key written by an earlier case would otherwise persist and make a "never set"
            // case look as if the player had chosen.
            save::DeleteKey("JovianDust");
        }
        Dress("Giant", "Giant planet", "Gas giant");
        GameObject* inner = Scene3Globals::JovianStarfield.get();
        ASSERT_NE(inner, nullptr);
        EXPECT_FALSE(inner->activeSelf()) << "the inner starfield starts off";
        EXPECT_EQ(inner->transform()->parent(), builder->DustParent->transform());
        // activeSelf is the layer's own flag, so it can be true while the inner starfield above it
        // is still switched off.
        EXPECT_EQ(inner->transform()->GetChild(0)->gameObject()->activeSelf(), c.shown);
    }
}

TEST_F(GasGiantLooksTest, TheGiantCarriesAHiddenNameLabel) {
    GameObject* giant = Dress("HD 80606 b", "Giant planet", "Jupiter-like");
    ASSERT_EQ(Scene3Globals::FlightModeTexts.size(), 1u);
    // The list holds a more general type, so the cast also proves that the entry is a
    // ScalableText. Note that the label's object is called "HiddenText", and the giant's name is
    // in objectName.
    auto* label = dynamic_cast<ScalableText*>(Scene3Globals::FlightModeTexts[0].get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject()->name, "HiddenText");
    EXPECT_FALSE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->objectName, "HD 80606 b");
    EXPECT_EQ(label->parent, giant);
    EXPECT_EQ(label->transform()->parent(), giant->transform());
}

}  // namespace
