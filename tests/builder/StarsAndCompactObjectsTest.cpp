/*
 * Builds stars, cool dwarfs, black holes, galactic nuclei, magnetars and pulsars through the
 * fixture's Build and inspects the finished objects. A test fills in a body's type, spectral class
 * or pulse word, builds it and reads components at fixed child positions: surface or ring at 0,
 * nebula or black hole at 1, jets at 2 and 3. The build also reports through globals such as
 * RocketStarVisuals, which piles up inside the loops, and HalcyraGlobals. Some looks are drawn
 * from the build's millisecond seed, and some removals and textures are checked only after
 * engine::Loop has advanced.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BuilderTest.h"
#include "builder/CopyMaterial.h"
#include "builder/HtmlColor.h"
#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/ColorUtility.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/Effects.h"
#include "platform/space/GasGiant.h"
#include "platform/space/ParticleSystem.h"
#include "platform/space/Renderer.h"
#include "platform/space/Ring.h"
#include "platform/space/Starfield.h"
#include "sector/RotateAxisTilt.h"
#include "sector/StarPulseAnimation.h"

namespace {

using engine::Color;

using buildertest::Html;

class StarsTest : public BuilderTest {
protected:
    // The ring texture of the accretion ring, by its entry among the scene's textures.
    int RingEntry(engine::GameObject* hole) const {
        // Textures are matched by pointer. A result of -1 means that the ring shows none of the
        // listed ones, which the cases use for a template texture left in place.
        const auto& textures = globals->AccretionColors;
        const engine::TexturePtr& texture = At<space::Ring>(hole, 0)->mainTex;
        for (std::size_t i = 0; i < textures.size(); ++i) {
            if (textures[i] == texture) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Compact objects recolour the builder's starfield, so the background is part of the look that
    // their tests compare.
    engine::Gradient Background() const { return builder->starfield->starColors; }
    static engine::Gradient Ramp(Color first, Color second) {
        engine::Gradient gradient;
        gradient.SetKeys({{first, 0}, {second, 1}}, {{1, 0}, {1, 1}});
        return gradient;
    }
};

TEST_F(StarsTest, AStarIsBuiltInactiveUnderTheShipAndListed) {
    engine::GameObject* star = Build(Body("Vega", "Star"));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name, "Vega");
    EXPECT_EQ(star->transform()->parent(), ShipRoot());
    EXPECT_FALSE(star->activeSelf());
    ASSERT_EQ(Scene3Globals::RocketStarVisuals.size(), 1u);
    EXPECT_EQ(Scene3Globals::RocketStarVisuals[0], star);
    // Removal waits for the end of the frame, so the child count is read only after a step.
    engine::Loop::Step();
    EXPECT_EQ(star->transform()->childCount(), 1) << "the nebula of young stars goes at frame end";
}

TEST_F(StarsTest, AYoungStarShowsItsNebulaInItsOwnColour) {
    engine::GameObject* star = Build(Body("HD 163296", "Herbig Ae/Be star"));
    engine::Loop::Step();
    // The step is the one that removes an ordinary star's nebula, so finding child 1 afterwards
    // proves that this type keeps it.
    engine::GameObject* nebula = ChildAt(star, 1);
    ASSERT_NE(nebula, nullptr);
    EXPECT_TRUE(nebula->activeSelf());
    const engine::Gradient& colors = nebula->GetComponent<space::StarfieldNebula>()->starColors;
    EXPECT_EQ(colors.Evaluate(0), colors.Evaluate(1));
}

TEST_F(StarsTest, ThePulseWordSetsTheProminencePulse) {
    struct Case {
        const char* pulse;
        float max;
        float duration;
        bool erratic;
    };
    const StarPulseAnimation defaults;
    // Erruption and Erratic share the size 1.8 and the duration 3.5 and differ in the erratic flag
    // alone. Spots does not touch the prominence pulse, so the component keeps its default values.
    const Case cases[] = {{"Short", 1.8f, 0.3f, false},
                          {"Erruption", 1.8f, 3.5f, false},
                          {"Erratic", 1.8f, 3.5f, true},
                          {"Spots", defaults.pr1Rmax, defaults.duration, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pulse);
        ComponentPtr body = Body("Variable", "Star");
        body->PULSE = c.pulse;
        auto* pulse = At<StarPulseAnimation>(Build(body), 0);
        ASSERT_NE(pulse, nullptr);
        EXPECT_EQ(pulse->pr1Rmax, c.max);
        EXPECT_EQ(pulse->duration, c.duration);
        EXPECT_EQ(pulse->erratic, c.erratic);
        EXPECT_TRUE(pulse->Prominence1) << "the copy pulses its own prominences";
    }
}

// The style word shows in the sunspot texture the star's look picks.
TEST_F(StarsTest, TheStyleWordFollowsTheNameThePulseAndTheClass) {
    // Builds a star and names the sunspot texture on its surface, child 0. A null pulse leaves the
    // field untouched, and a null texture gives a name of its own so that a wrong look fails a
    // comparison instead of crashing.
    auto sunspots = [this](const char* name, const char* base1, const char* pulse) {
        ComponentPtr body = Body(name, "Star");
        body->BASE1 = base1;
        if (pulse != nullptr) {
            body->PULSE = pulse;
        }
        engine::GameObject* star = Build(body);
        auto* renderer = ChildAt(star, 0)->GetComponent<space::MeshRenderer>();
        const engine::TexturePtr texture =
            renderer->material()->GetTexture(CopyMaterial::kSunspotsTex);
        return texture ? texture->name : std::string("(none)");
    };
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    auto inverse = [](const std::string& texture) { return texture.rfind("Inverse", 0) == 0; };
    std::set<std::string> ordinary;
    // The millisecond seeds the draw of the style. Rules that hold whatever is drawn are checked
    // on each pass, while the ordinary star must show both outcomes somewhere in the 24.
    for (int ms = 0; ms < 24; ++ms) {
        SCOPED_TRACE(ms);
        SetMillisecond(ms);
        EXPECT_EQ(sunspots("Sun", "G", "Short"), "Inverse 2") << "the Sun's own look";
        // Short gives another star a duration of 0.3; the Sun, though given that word, keeps the
        // default. The star just built is the last one listed.
        EXPECT_EQ(
            At<StarPulseAnimation>(Scene3Globals::RocketStarVisuals.back().get(), 0)->duration,
            StarPulseAnimation().duration)
            << "the Sun skips the pulse words";
        EXPECT_EQ(sunspots("Mira", "M", "Spots"), "SunspotsVariable");
        EXPECT_FALSE(inverse(sunspots("Luhman 16 A", "L", nullptr)))
            << "an L star is never Inverse";
        ordinary.insert(inverse(sunspots("Vega", "A", nullptr)) ? "inverse" : "other");
    }
    EXPECT_EQ(ordinary.size(), 2u) << "an ordinary star draws its style";
}

TEST_F(StarsTest, AnOblateStarIsFlattenedAndSpinsFaster) {
    ComponentPtr body = Body("Altair", "Star");
    body->OBLATENESS = 0.25f;
    const float templateSpeed =
        builder->StarPrefab->GetComponent<input::PitchYawAutoRotate>()->speed;
    engine::GameObject* star = Build(body);
    // The height is 1 - 0.25 = 0.75 with the width kept, and the spin is the template's times 0.25
    // * 200 = 50.
    EXPECT_FLOAT_EQ(star->transform()->localScale.y, 0.75f);
    EXPECT_EQ(star->transform()->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(star->GetComponent<input::PitchYawAutoRotate>()->speed,
                    templateSpeed * 0.25f * 200.0f);
}

TEST_F(StarsTest, AStarOfAPairIsSquashedAndStill) {
    // The pair type handed to Build, not the star's record, causes both the squashed axes and the
    // stopped spin.
    engine::GameObject* star = Build(Body("V471 Tauri A", "Star"), "PCEB");
    EXPECT_EQ(star->transform()->localScale, engine::Vector3(1.0f, 0.85f, 0.85f));
    EXPECT_EQ(star->GetComponent<input::PitchYawAutoRotate>()->speed, 0.0f);
}

TEST_F(StarsTest, AnLDwarfLosesItsProminencesAndKeepsAThinCorona) {
    ComponentPtr body = Body("Luhman 16 A", "Brown Dwarf");
    body->BASE1 = "L";
    engine::GameObject* surface = ChildAt(Build(body), 0);
    ASSERT_NE(surface, nullptr);
    // Inactive children are counted too, so 0 means that the prominences were removed and not
    // merely switched off, and without waiting for a frame.
    EXPECT_EQ(surface->GetComponentsInChildren<space::Prominence>(true).size(), 0u);
    auto* corona = At<space::Atmosphere>(surface, 0);
    ASSERT_NE(corona, nullptr);
    EXPECT_EQ(corona->height, 0.03f);
}

TEST_F(StarsTest, CoolDwarfsAndRoguesBecomeGasGiants) {
    struct Case {
        const char* what;
        const char* type;
        const char* base1;
        const char* systemType;
        Color tint;
        const char* texture;
    };
    const Case cases[] = {
        {"a T dwarf", "Brown Dwarf", "T", "Single Star", Color::magenta(), "Cold Jovian 5"},
        {"a Y dwarf", "Brown Dwarf", "Y", "Single Star", Html("#4E4EFF"), "Jovian 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        system->SYSTEMTYPE = c.systemType;
        ComponentPtr body = Body("WISE 0855", c.type);
        body->BASE1 = c.base1;
        body->RADIUS_JUPITER = 1.2f;
        engine::GameObject* giant = Build(body);
        ASSERT_NE(giant, nullptr);
        auto* jovian = giant->GetComponent<space::GasGiant>();
        ASSERT_NE(jovian, nullptr);
        EXPECT_EQ(giant->name, "WISE 0855");
        EXPECT_FALSE(giant->activeSelf());
        EXPECT_EQ(giant->transform()->parent(), builder->PlanetParent->transform());
        EXPECT_EQ(jovian->color, c.tint);
        // 1.2 Jupiter radii become 1.2 * 69911 = 83893.2 km, and the build stores that in the body
        // it was given.
        EXPECT_FLOAT_EQ(body->RADIUS_KM, 1.2f * 69911.0f) << "derived and written back";
        EXPECT_EQ(HalcyraGlobals::ParentScale, 0.0f) << "no moons to measure by";
        EXPECT_EQ(HalcyraGlobals::ParentSize, 1000000.0f) << "10 terrestrial scales, capped";
        EXPECT_EQ(giant->transform()->localScale, engine::Vector3::one() * 1000000.0f);
        EXPECT_EQ(Scene3Globals::RocketVisuals.back(), giant);
        EXPECT_EQ(Scene3Globals::RocketStarVisuals.back(), giant);
        // The texture need not be there when Build returns, so three frames run before it is read.
        engine::Loop::Run(3);
        ASSERT_NE(jovian->mainTex, nullptr);
        EXPECT_EQ(jovian->mainTex->name, c.texture);
    }
}

// With the extra textures the label is drawn too, from the build's own seed.
TEST_F(StarsTest, WithTheExtraTexturesTheSameMillisecondPicksTheSameLabel) {
    CommonGlobals::downloadedExtraTextures = true;
    auto texture = [this](int ms) {
        SetMillisecond(ms);
        ComponentPtr body = Body("2MASS J0559-1404", "Brown Dwarf");
        body->BASE1 = "T";
        engine::GameObject* giant = Build(body);
        engine::Loop::Run(3);
        return giant->GetComponent<space::GasGiant>()->mainTex->name;
    };
    std::set<std::string> seen;
    for (int ms = 0; ms < 12; ++ms) {
        // Building twice with one seed must give one label, which fails if the draw depends on
        // anything carried over from the previous build. A different millisecond may give another
        // label, so more than one must turn up in 12.
        const std::string first = texture(ms);
        EXPECT_EQ(texture(ms), first) << ms;
        seen.insert(first);
    }
    EXPECT_GT(seen.size(), 1u) << "the pack's labels are drawn from";
}

TEST_F(StarsTest, ARogueGiantLosesItsSecondLayerAndIsSizedByItsMoons) {
    system->SYSTEMTYPE = "Single Planet";
    ComponentPtr body = Body("Rogue", "Planet");
    body->RADIUS_KM = 70000.0f;
    ComponentPtr moon = Body("Moon", "Natural");
    moon->RADIUS_KM = 3500.0f;
    body->MOONCHILDREN->push_back(moon);
    engine::GameObject* giant = Build(body);
    ASSERT_NE(giant, nullptr);
    // 70000 km over the moon's 3500 km gives 20; without moons, as with the dwarfs above, it is 0.
    EXPECT_EQ(HalcyraGlobals::ParentScale, 20.0f);
    EXPECT_EQ(HalcyraGlobals::ParentSize, 3500.0f);
    // Counted before the step, because the second layer is still a child until the frame ends.
    const int layers = giant->transform()->childCount();
    engine::Loop::Step();
    EXPECT_EQ(giant->transform()->childCount(), layers - 1);
}

TEST_F(StarsTest, AStellarBlackHoleTakesItsCompanionsLook) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, Color>> spectrum;
        int entry;  // -1: the template's texture
        Color tint;
        engine::Gradient background;
    };
    const Color orange = Html("#FFA500");
    // The entries are walked in insertion order. In the first case M is passed, O ends the walk
    // and G is never reached, so the hole takes blue. In the second nothing stops it and G, the
    // last entry, decides: texture 2 and orange. A green companion still picks its texture and
    // background but leaves the tint white.
    const Case cases[] = {
        {"the walk stops at O",
         {{"M", Color::red()}, {"O", Color::blue()}, {"G", orange}},
         -1,
         Color::blue(),
         Ramp(Color::cyan(), Color::magenta())},
        {"it ends at the last entry",
         {{"M", Color::red()}, {"G", orange}},
         2,
         orange,
         Ramp(Color::white(), Color::yellow())},
        {"an empty map leaves B and blue",
         {},
         -1,
         Color::blue(),
         Ramp(Color::cyan(), Color::magenta())},
        {"a carbon star",
         {{"C", Color::red()}},
         4,
         Color::red(),
         Ramp(Color::red(), Color::magenta())},
        {"a white dwarf",
         {{"DA", Color::white()}},
         1,
         Color::white(),
         Ramp(Color::white(), Color::cyan())},
        {"a green companion leaves the tint",
         {{"K", Color::green()}},
         3,
         Color::white(),
         Ramp(Color::yellow(), Color::red())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene3Globals::SystemSpectrum.Clear();
        for (const auto& [code, color] : c.spectrum) {
            Scene3Globals::SystemSpectrum.Set(code, color);
        }
        // The list may already hold entries, so the size before the build is what the hole must
        // leave unchanged.
        const std::size_t listed = Scene3Globals::RocketStarVisuals.size();
        engine::GameObject* hole = Build(Body("Cygnus X-1", "Stellar black hole"));
        ASSERT_NE(hole, nullptr);
        EXPECT_FALSE(hole->activeSelf());
        EXPECT_EQ(hole->transform()->childCount(), 2) << "no jets";
        EXPECT_EQ(Scene3Globals::RocketStarVisuals.size(), listed) << "in neither list";
        EXPECT_EQ(RingEntry(hole), c.entry);
        EXPECT_EQ(At<space::BlackHole>(hole, 1)->tintColor, c.tint);
        EXPECT_EQ(Background(), c.background);
        const engine::MaterialPtr& ring = At<space::Ring>(hole, 0)->sourceMaterial;
        const int tiling = ring->GetInt(space::Ring::kDetailTiling);
        EXPECT_TRUE(tiling == 1 || tiling == 2) << tiling;
        const float twist = ring->GetFloat(space::Ring::kDetailTwist);
        EXPECT_TRUE(twist >= -3.0f && twist <= -1.0f) << twist;
    }
    // The twist was written to the ring's material in each case. Its absence from the prefab
    // proves that the holes got copies; a shared material would carry one hole's twist into the
    // next.
    EXPECT_FALSE(builder->BlackHolePrefab->GetComponentInChildren<space::Ring>()
                     ->sourceMaterial->HasProperty(space::Ring::kDetailTwist))
        << "the template's material is left alone";
}

TEST_F(StarsTest, ANucleusIsShapedByItsKind) {
    struct Case {
        const char* type;
        int children;
        float outerMin;
        float outerMax;
        int entry;
        float sizeMin;
        float sizeMax;
        float lifetimeMin;
        float lifetimeMax;
    };
    // Read from the template so that the last case can expect it unchanged. Radio galaxy core and
    // Radio galaxy differ in one word yet take separate looks, radius 7 against the template's, so
    // the two must not be confused.
    const float templateOuter =
        builder->BlackHolePrefab->GetComponentInChildren<space::Ring>()->radiusOuter;
    const float templateLifetime = space::ParticleSystem().startLifetime;
    // Equal bounds pin an exact value, and differing ones, as for BL Lac, allow a draw. The zeros
    // of the two kinds with 2 children are never compared, since the loop moves on before the
    // jets.
    const Case cases[] = {
        {"Intermediate mass black hole", 2, 3, 3, 0, 0, 0, 0, 0},
        {"LINER galaxy", 2, 3, 3, 0, 0, 0, 0, 0},
        {"Quasar", 4, 7, 7, 3, 1, 1, templateLifetime, templateLifetime},
        {"Radio galaxy core", 4, 7, 7, 3, 1, 1, templateLifetime, templateLifetime},
        {"BL Lac", 4, 3, 6, 3, 0.2f, 1.8f, 1, 3},
        {"Supermassive black hole", 4, 3, 3, 3, 0.4f, 0.4f, 1, 1},
        {"Seyfert 2 galaxy", 4, 3, 3, 3, 0.4f, 0.4f, 1, 1},
        {"Radio galaxy", 4, templateOuter, templateOuter, -1, 1, 1, templateLifetime,
         templateLifetime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        engine::GameObject* hole = Build(Body("Nucleus", c.type));
        ASSERT_NE(hole, nullptr);
        // A nucleus is active at once, whereas a stellar black hole is built inactive.
        EXPECT_TRUE(hole->activeSelf());
        EXPECT_EQ(At<space::BlackHole>(hole, 1)->tintColor, Html("#2F4663"));
        ASSERT_EQ(hole->transform()->childCount(), c.children);
        auto* ring = At<space::Ring>(hole, 0);
        EXPECT_GE(ring->radiusOuter, c.outerMin);
        EXPECT_LE(ring->radiusOuter, c.outerMax);
        // Cutting off the fraction must change nothing, so a drawn radius is whole: 4 passes,
        // while 4.5 would be compared with 4 and fail.
        EXPECT_EQ(ring->radiusOuter, static_cast<float>(static_cast<int>(ring->radiusOuter)));
        EXPECT_EQ(RingEntry(hole), c.entry);
        if (c.children < 4) {
            continue;
        }
        for (int index : {2, 3}) {
            SCOPED_TRACE(index);
            auto* jet = At<space::ParticleSystem>(hole, index);
            EXPECT_EQ(jet->startColor.min, Html("#3E5D8A"));
            EXPECT_EQ(jet->startColor.max, Html("#2F4663"));
            EXPECT_EQ(jet->emissionRate, 4.0f);
            EXPECT_EQ(jet->startSpeed, 3.0f);
            EXPECT_EQ(jet->startSize, 1.0f);
            EXPECT_GE(jet->sizeOverLifetime, c.sizeMin);
            EXPECT_LE(jet->sizeOverLifetime, c.sizeMax);
            EXPECT_GE(jet->startLifetime, c.lifetimeMin);
            EXPECT_LE(jet->startLifetime, c.lifetimeMax);
        }
        EXPECT_EQ(ChildAt(hole, 2)->transform()->localPosition, engine::Vector3(0, 5, 0));
        EXPECT_EQ(ChildAt(hole, 3)->transform()->localPosition, engine::Vector3(0, -5, 0));
    }
}

TEST_F(StarsTest, ADustlessNucleusShowsNoRing) {
    system->AGNTYPE = "Dustless";
    engine::GameObject* hole = Build(Body("M87*", "Supermassive black hole"));
    EXPECT_FALSE(ChildAt(hole, 0)->activeSelf());
    // The second build shows that the ring's state follows AGNTYPE; the ring child exists in both
    // cases and is just switched off in the first.
    system->AGNTYPE = "Seyfert";
    hole = Build(Body("M87*", "Supermassive black hole"));
    EXPECT_TRUE(ChildAt(hole, 0)->activeSelf());
}

TEST_F(StarsTest, AMagnetarCarriesAWhiteTurningNebula) {
    // The background starts red so that the cyan to magenta ramp checked at the end can only come
    // from the build.
    builder->starfield->starColors = Ramp(Color::red(), Color::red());
    engine::GameObject* magnetar = Build(Body("SGR 1806-20", "Soft Gamma Repeater"));
    ASSERT_NE(magnetar, nullptr);
    EXPECT_EQ(magnetar->name, "SGR 1806-20");
    EXPECT_FALSE(magnetar->activeSelf());
    EXPECT_EQ(Scene3Globals::RocketStarVisuals.back(), magnetar);
    auto* nebula = magnetar->GetComponentInChildren<space::StarfieldNebula>(true);
    ASSERT_NE(nebula, nullptr);
    EXPECT_EQ(nebula->color, Color::white());
    EXPECT_EQ(nebula->GetComponent<input::PitchYawAutoRotate>()->speed, -20.0f);
    EXPECT_EQ(Background(), Ramp(Color::cyan(), Color::magenta()));
}

TEST_F(StarsTest, APulsarSpinsByItsPeriodUpTo80) {
    struct Case {
        float period;
        float speed;
    };
    const float templateSpeed = RotateAxisTilt().rotSpeed;
    // The speed is 20 / period, capped at 80: 20 / 0.25 = 80 meets the cap and 20 / 0.1 = 200 is
    // cut to it. A period of 0 cannot be divided by and leaves the template's speed.
    const Case cases[] = {{0.0f, templateSpeed}, {1.0f, 20.0f}, {0.25f, 80.0f}, {0.1f, 80.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        ComponentPtr body = Body("PSR B1919+21", "Pulsar");
        body->BARYCENTRICPER_S = c.period;
        engine::GameObject* pulsar = Build(body);
        ASSERT_NE(pulsar, nullptr);
        EXPECT_FALSE(pulsar->activeSelf());
        EXPECT_EQ(pulsar->GetComponent<RotateAxisTilt>()->rotSpeed, c.speed);
        EXPECT_EQ(Scene3Globals::RocketStarVisuals.back(), pulsar);
    }
}

}  // namespace
