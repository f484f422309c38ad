/*
 * Checks how CopyMaterial::StellarObject turns a colour, a star type and a pair kind into surface,
 * prominence and corona settings. MakeStar builds a surface object with chosen parts and stores
 * the parts in the fixture, Style seeds the random generator and runs the styling, and the tests
 * then read the results. Where exact random values matter, a test seeds the same generator first
 * and repeats the draws in the order the styling makes them, so a changed, added or reordered draw
 * breaks these expectations. Other tests check only the range a draw must fall in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "builder/CopyMaterial.h"
#include "builder/HtmlColor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Random.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/Effects.h"
#include "platform/space/Renderer.h"
#include "support/AppTest.h"

namespace {

constexpr int kSeed = 1234;
// A hue on the scale from 0 to 1, equal to 50/360. Saturated yellows are expected to end up at
// this hue, whatever their own was.
constexpr float kSunHue = 0.1388889f;

// The defaults describe a complete star, so a test changes just the part it wants to leave out.
// Three textures in each list match the index range 0 to 2 that the replayed draws use.
struct StarParts {
    bool secondProminence = true;
    bool firstProminence = true;
    bool corona = true;
    bool renderer = true;
    int sunspotCount = 3;
    int inverseCount = 3;
};

// A star surface sphere as the templates build it, with its parts wired explicitly.
class CopyMaterialTest : public AppTest {
protected:
    // Creates the parts first and wires them into the component last. The fixture's part pointers
    // describe the star made most recently, so checks on an earlier star's corona or prominences
    // have to come before the next call.
    CopyMaterial* MakeStar(const StarParts& parts = {}) {
        engine::GameObject* surface = engine::GameObject::Create("Surface");
        if (parts.renderer) {
            auto* renderer = surface->AddComponent<space::MeshRenderer>();
            // The renderer starts with a material separate from the template in mat, which lets a
            // test tell whether template properties really reached the surface.
            renderer->SetMaterial(engine::MakeMaterial("Orvenna/Star"));
        }
        auto* look = surface->AddComponent<CopyMaterial>();
        look->mat = engine::MakeMaterial("Orvenna/Star");
        look->mat->SetFloat("_Template", 7.0f);
        // A template texture of its own makes a null result meaningful: styles that end without a
        // sunspot texture must have cleared this one, not merely never set it.
        look->mat->SetTexture(CopyMaterial::kSunspotsTex, engine::MakeTexture("TemplateSpots"));
        look->SunSpotTextureVariable = engine::MakeTexture("Variable");
        for (int i = 0; i < parts.sunspotCount; ++i) {
            look->SunspotTextures.push_back(engine::MakeTexture("Spots " + std::to_string(i)));
        }
        for (int i = 0; i < parts.inverseCount; ++i) {
            look->InverseTextures.push_back(engine::MakeTexture("Inverse " + std::to_string(i)));
        }
        if (parts.firstProminence) {
            prominence1 = AddProminence(surface, "Prominence1");
            prominence1->sourceMaterial->SetFloat("_Glow", 3.0f);
        }
        if (parts.secondProminence) {
            prominence2 = AddProminence(surface, "Prominence2");
        }
        if (parts.corona) {
            engine::GameObject* object = engine::GameObject::Create("Corona", surface->transform());
            corona = object->AddComponent<space::AtmosphereDepthTex>();
            // Kept in the fixture because the tests read the render queue from this very material,
            // so styling has to change it in place.
            coronaMaterial = engine::MakeMaterial("Atmosphere");
            object->AddComponent<space::Atmosphere>()->sourceMaterial = coronaMaterial;
        }
        look->Prominence1 = prominence1;
        look->Prominence2 = prominence2;
        look->corona = corona;
        return look;
    }

    static space::Prominence* AddProminence(engine::GameObject* surface, const std::string& name) {
        auto* prominence = engine::GameObject::Create(name, surface->transform())
                               ->AddComponent<space::Prominence>();
        prominence->sourceMaterial = engine::MakeMaterial("Prominence");
        return prominence;
    }

    // Call this after Style, since styling can replace the renderer's material and a pointer
    // fetched earlier would show the old one.
    static engine::MaterialPtr Surface(const CopyMaterial* look) {
        return look->GetComponent<space::MeshRenderer>()->material();
    }

    // Seeding here makes each styling start from the same point of the sequence. The default pair
    // kind suppresses the random orientation, which would otherwise use up three draws before the
    // style's own values; a test that passes null or an empty string has to count those three in.
    static void Style(CopyMaterial* look, engine::Color color, const std::string& type,
                      const NullableString& pairtype = std::string("Contact binary")) {
        engine::Random::InitState(kSeed);
        look->StellarObject(color, type, pairtype);
    }

    space::Prominence* prominence1 = nullptr;
    space::Prominence* prominence2 = nullptr;
    space::AtmosphereDepthTex* corona = nullptr;
    engine::MaterialPtr coronaMaterial;
};

// Compares each channel with a small tolerance, because scaling and conversions between RGB and
// HSV do not reproduce floats exactly.
void ExpectColor(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

engine::Color Hsv(float h, float s, float v) {
    return engine::Color::HSVToRGB(h, s, v, true);
}

using buildertest::Html;

// An empty pair kind counts as none, just like null, so both get the random turn, while a real
// pair kind leaves the orientation alone.
TEST_F(CopyMaterialTest, OnlyStarsWithoutAPairKindGetARandomOrientation) {
    struct Case {
        NullableString pairtype;
        bool turned;
    };
    const Case cases[] = {
        {std::nullopt, true}, {std::string(""), true}, {std::string("Contact binary"), false}};
    for (const Case& c : cases) {
        CopyMaterial* look = MakeStar();
        // A starting rotation other than identity makes the unturned case visible: a reset to zero
        // would fail as well as a random turn.
        look->transform()->localRotation = engine::Quaternion::Euler(10, 20, 30);
        // Replays the three draws in x, y, z order; Style seeds again afterwards, so these calls
        // do not shift its sequence.
        engine::Random::InitState(kSeed);
        float x = engine::Random::Range(0.0f, 180.0f);
        float y = engine::Random::Range(0.0f, 180.0f);
        float z = engine::Random::Range(0.0f, 180.0f);
        engine::Quaternion expected =
            c.turned ? engine::Quaternion::Euler(x, y, z) : engine::Quaternion::Euler(10, 20, 30);

        Style(look, engine::Color::red(), "Other", c.pairtype);

        // The angle between the rotations is compared, not their components, because a quaternion
        // and its negative describe the same rotation.
        EXPECT_LT(engine::Quaternion::Angle(look->transform()->localRotation, expected), 0.01f)
            << (c.pairtype ? "'" + *c.pairtype + "'" : "null");
    }
}

TEST_F(CopyMaterialTest, OrdinaryStyleDrawsItsValuesInOrder) {
    CopyMaterial* look = MakeStar();
    const engine::Color color(1.0f, 0.5f, 0.25f, 0.5f);
    // The draws below must keep both the order and the argument types of the styling code. Integer
    // ranges leave out their upper bound, so the tile lies in 15 to 29 and the texture index in 0
    // to 2.
    engine::Random::InitState(kSeed);
    float distortion = engine::Random::Range(-0.1f, 0.1f);
    float noiseStrength = engine::Random::Range(0.1f, 0.7f);
    int noiseTile = engine::Random::Range(15, 30);
    float noiseBias = engine::Random::Range(0.1f, 0.9f);
    int noiseSpeed = engine::Random::Range(4, 11);
    float strength = engine::Random::Range(0.2f, 1.1f);
    int texture = engine::Random::Range(0, 3);

    Style(look, color, "Other");

    engine::MaterialPtr surface = Surface(look);
    // The surface colour is the input scaled by 0.8 with alpha forced to 1: (1, 0.5, 0.25, 0.5)
    // becomes (0.8, 0.4, 0.2, 1). The rim keeps the input unchanged, its alpha included.
    ExpectColor(surface->GetColor("_Color"), engine::Color(0.8f, 0.4f, 0.2f, 1.0f));
    ExpectColor(surface->GetColor("_RimColor"), color);
    EXPECT_FLOAT_EQ(surface->GetFloat("_NoiseStrength"), noiseStrength);
    EXPECT_EQ(surface->GetInt("_NoiseTile"), noiseTile);
    EXPECT_FLOAT_EQ(surface->GetFloat("_NoiseBias"), noiseBias);
    EXPECT_EQ(surface->GetInt("_NoiseSpeed"), noiseSpeed);
    EXPECT_FLOAT_EQ(surface->GetFloat("_SunspotsStrength"), strength);
    EXPECT_EQ(surface->GetTexture("_SunspotsTex"), look->SunspotTextures[texture]);
    EXPECT_EQ(surface->renderQueue, 3000);
    // The template's properties are copied, and the template itself stays untouched.
    EXPECT_FLOAT_EQ(surface->GetFloat("_Template"), 7.0f);
    // Styling has to write to a copy. Writing to the template would carry one star's values over
    // to the next star that uses it.
    EXPECT_NE(surface, look->mat);
    EXPECT_FALSE(look->mat->HasProperty("_NoiseTile"));

    // Both prominences share the new prominence material, copied from the first one's.
    ASSERT_NE(prominence1->sourceMaterial, nullptr);
    EXPECT_EQ(prominence1->sourceMaterial, prominence2->sourceMaterial);
    EXPECT_EQ(prominence1->sourceMaterial->shaderName, look->ProminenceShader);
    EXPECT_FLOAT_EQ(prominence1->sourceMaterial->GetFloat("_DistortionStrength"), distortion);
    ExpectColor(prominence1->color, color);
    ExpectColor(prominence2->color, color);
    // One rebuild is the baseline for a plain style; the warm yellow look expects two.
    EXPECT_EQ(prominence1->meshRebuiltCount(), 1);
    EXPECT_EQ(prominence2->meshRebuiltCount(), 1);
    ExpectColor(corona->outerColor, color);
    ExpectColor(corona->innerColor, color);
    EXPECT_EQ(coronaMaterial->renderQueue, 3000);
}

// Styling the second star must not repaint the first. The first star's colour is therefore read
// only after both have been styled, when a shared material would show blue on both.
TEST_F(CopyMaterialTest, EachStarGetsItsOwnSurfaceMaterial) {
    CopyMaterial* first = MakeStar();
    CopyMaterial* second = MakeStar();
    // Two copies of one template start out sharing the renderer's material.
    second->GetComponent<space::MeshRenderer>()->materials[0] = Surface(first);

    Style(first, engine::Color::red(), "Other");
    Style(second, engine::Color::blue(), "Other");

    EXPECT_NE(Surface(first), Surface(second));
    ExpectColor(Surface(first)->GetColor("_RimColor"), engine::Color::red());
    ExpectColor(Surface(second)->GetColor("_RimColor"), engine::Color::blue());
}

// These types share fixed noise values but differ elsewhere. The two Sun types keep the full
// colour and use the inverse texture at index 1, while L gets the colour scaled by 0.8 and no
// texture; SunSys alone has a brightness of 1.5.
TEST_F(CopyMaterialTest, InverseLikeStylesUseFixedNoise) {
    struct Case {
        std::string type;
        bool fullColor;
        float brightness;
        int texture;  // index into InverseTextures; -1 none
    };
    const Case cases[] = {
        {"Sun", true, 0.0f, 1},
        {"SunSys", true, 1.5f, 1},
        {"L", false, 0.0f, -1},
    };
    const engine::Color color(1.0f, 0.5f, 0.25f, 0.5f);
    for (const Case& c : cases) {
        CopyMaterial* look = MakeStar();
        Style(look, color, c.type);
        engine::MaterialPtr surface = Surface(look);
        SCOPED_TRACE(c.type);
        ExpectColor(surface->GetColor("_Color"),
                    c.fullColor ? color : engine::Color(0.8f, 0.4f, 0.2f, 1.0f));
        ExpectColor(surface->GetColor("_RimColor"), color);
        ExpectColor(surface->GetColor("_SunspotsColor"), color);
        EXPECT_FLOAT_EQ(surface->GetFloat("_NoiseStrength"), 0.3f);
        EXPECT_EQ(surface->GetInt("_NoiseTile"), 50);
        EXPECT_FLOAT_EQ(surface->GetFloat("_NoiseBias"), 0.71f);
        EXPECT_FLOAT_EQ(surface->GetFloat("_Brightness"), c.brightness);
        float strength = surface->GetFloat("_SunspotsStrength");
        // The strength is a random draw between two negative bounds, so -1.0 is the upper limit
        // and -1.75 the lower one.
        EXPECT_LE(strength, -1.0f);
        EXPECT_GE(strength, -1.75f);
        EXPECT_EQ(surface->GetTexture("_SunspotsTex"),
                  c.texture < 0 ? nullptr : look->InverseTextures[c.texture]);
    }
}

TEST_F(CopyMaterialTest, InverseAndVariableDrawTheirTextureAndStrength) {
    CopyMaterial* inverse = MakeStar();
    engine::Random::InitState(kSeed);
    // The result is dropped on purpose: this stands for the distortion draw that comes first, and
    // without it the strength and texture below would be taken from the wrong places in the
    // sequence.
    engine::Random::Range(-0.1f, 0.1f);
    // The bounds run downwards, from -1.0 to -1.75. Keep them in the order the styling passes
    // them, or the same seed need not give the same strength.
    float strength = engine::Random::Range(-1.0f, -1.75f);
    int texture = engine::Random::Range(0, 3);
    Style(inverse, engine::Color::red(), "Inverse");
    EXPECT_FLOAT_EQ(Surface(inverse)->GetFloat("_SunspotsStrength"), strength);
    EXPECT_EQ(Surface(inverse)->GetTexture("_SunspotsTex"), inverse->InverseTextures[texture]);

    // A variable star takes its own dedicated texture instead of one from the lists, and its other
    // values are checked by range only.
    CopyMaterial* variable = MakeStar();
    Style(variable, engine::Color::red(), "Variable");
    engine::MaterialPtr surface = Surface(variable);
    EXPECT_EQ(surface->GetTexture("_SunspotsTex"), variable->SunSpotTextureVariable);
    EXPECT_GE(surface->GetInt("_NoiseTile"), 20);
    EXPECT_LT(surface->GetInt("_NoiseTile"), 100);
    EXPECT_GE(surface->GetFloat("_SunspotsStrength"), 1.2f);
    EXPECT_LE(surface->GetFloat("_SunspotsStrength"), 1.8f);
}

// The first four rows show a star without a second prominence getting one fixed tile whatever its
// type, even L, whose usual 50 appears once the second prominence is there. Teardrop types take
// their tile from 100 to 299 instead and move the corona and prominence to a queue just below the
// surface's.
TEST_F(CopyMaterialTest, NoiseTileAndQueuesBySecondProminenceAndTeardrop) {
    struct Case {
        std::string type;
        bool secondProminence;
        int tileMin, tileMax;  // tile in [min, max)
        int queue;             // corona and prominence material queue
    };
    const Case cases[] = {
        {"Other", false, 16, 17, 3000},      {"Variable", false, 16, 17, 3000},
        {"Sun", false, 16, 17, 3000},        {"L", false, 16, 17, 3000},
        {"Other", true, 15, 30, 3000},       {"L", true, 50, 51, 3000},
        {"Teardrop", false, 100, 300, 2999}, {"Teardrop2", false, 100, 300, 2999},
        {"Teardrop2", true, 100, 300, 2999},
    };
    for (const Case& c : cases) {
        StarParts parts;
        parts.secondProminence = c.secondProminence;
        CopyMaterial* look = MakeStar(parts);
        Style(look, engine::Color::red(), c.type);
        SCOPED_TRACE(c.type + (c.secondProminence ? " with" : " without") + " second prominence");
        int tile = Surface(look)->GetInt("_NoiseTile");
        // A row of 16 and 17 pins the tile to exactly 16, because the upper bound is excluded.
        EXPECT_GE(tile, c.tileMin);
        EXPECT_LT(tile, c.tileMax);
        EXPECT_EQ(coronaMaterial->renderQueue, c.queue);
        // The queue column describes the prominence only in the teardrop rows. In the others the
        // corona is at 3000 while the prominence material must report -1.
        EXPECT_EQ(prominence1->sourceMaterial->renderQueue, c.queue == 2999 ? 2999 : -1);
        // The surface stays at 3000 in each row, so the teardrop's 2999 places its corona and
        // prominence before it in queue order.
        EXPECT_EQ(Surface(look)->renderQueue, 3000);
    }
}

// The hue is rounded to two decimals before the range test, so 0.515 counts as 0.52 and is
// shifted, while 0.505 stays below the range. A shifted horizon has its hue lowered by 0.08: pure
// blue goes from about 0.667 to about 0.587.
TEST_F(CopyMaterialTest, BlueHorizonShiftsOnlyForTwoDecimalHuesFrom052To069) {
    struct Case {
        float hue;
        bool shifted;
    };
    // 0.695 rounds up to 0.70, which as a double lies just above the single-precision 0.70.
    const Case cases[] = {{2.0f / 3.0f, true}, {0.515f, true},  {0.6f, true},
                          {0.705f, false},     {0.695f, false}, {0.505f, false}};
    for (const Case& c : cases) {
        CopyMaterial* look = MakeStar();
        // The row for pure blue uses the engine's own constant, so one case does not depend on the
        // conversion from HSV.
        engine::Color color = c.hue == 2.0f / 3.0f ? engine::Color::blue() : Hsv(c.hue, 1, 1);
        float h, s, v;
        // The expected shift starts from the hue recovered from the colour, as converting to RGB
        // and back can alter its last digits.
        engine::Color::RGBToHSV(color, h, s, v);
        Style(look, color, "Other");
        SCOPED_TRACE(c.hue);
        ExpectColor(corona->horizonColor, c.shifted ? Hsv(h - 0.08f, s, v) : color);
    }
}

// Only the hue moves for the warm colour, from 0.165 to the sun hue; the pale horizon also halves
// the saturation, from 0.8 to 0.4. Which parts receive the warm colour depends on the type.
TEST_F(CopyMaterialTest, SaturatedYellowGetsTheWarmSunLook) {
    const engine::Color yellow = Hsv(0.165f, 0.8f, 1.0f);
    const engine::Color warm = Hsv(kSunHue, 0.8f, 1.0f);
    const engine::Color pale = Hsv(kSunHue, 0.4f, 1.0f);

    CopyMaterial* sun = MakeStar();
    Style(sun, yellow, "Sun");
    engine::MaterialPtr surface = Surface(sun);
    EXPECT_FLOAT_EQ(surface->GetFloat("_SunspotsStrength"), -1.1f);
    // For the sun the warm colour goes to the sunspots and prominences, and the surface and rim
    // turn grey at 99/255, about 0.39 in each channel.
    ExpectColor(surface->GetColor("_Color"), Html("#636363"));
    ExpectColor(surface->GetColor("_RimColor"), Html("#636363"));
    ExpectColor(surface->GetColor("_SunspotsColor"), warm);
    ExpectColor(corona->horizonColor, pale);
    ExpectColor(prominence1->color, warm);
    ExpectColor(prominence2->color, warm);
    // Twice, against once for an ordinary style: changing to the warm colour needs the prominence
    // mesh built again.
    EXPECT_EQ(prominence1->meshRebuiltCount(), 2);

    CopyMaterial* inverse = MakeStar();
    Style(inverse, yellow, "Inverse");
    float strength = Surface(inverse)->GetFloat("_SunspotsStrength");
    // The yellow inverse star draws from -1.2 to -0.9, a narrower span than the -1.75 to -1.0 of
    // other inverse stars.
    EXPECT_GE(strength, -1.2f);
    EXPECT_LE(strength, -0.9f);

    CopyMaterial* other = MakeStar();
    Style(other, yellow, "Other");
    // Here the warm colour does go to the surface and rim, with its value lowered from 1.0 to
    // 0.85, and the sunspot strength stays positive.
    ExpectColor(Surface(other)->GetColor("_Color"), Hsv(kSunHue, 0.8f, 0.85f));
    ExpectColor(Surface(other)->GetColor("_RimColor"), Hsv(kSunHue, 0.8f, 0.85f));
    EXPECT_GT(Surface(other)->GetFloat("_SunspotsStrength"), 0.0f);
    ExpectColor(corona->horizonColor, pale);
}

// With the hue of the previous test but a saturation of 0.3 instead of 0.8, the warm look must not
// apply. Only the horizon changes, its value dropping from 1.0 to 0.85, while surface and
// prominence keep the input colour.
TEST_F(CopyMaterialTest, PaleYellowOnlyGetsADarkerHorizon) {
    const engine::Color yellow = Hsv(0.165f, 0.3f, 1.0f);
    float h, s, v;
    engine::Color::RGBToHSV(yellow, h, s, v);
    CopyMaterial* sun = MakeStar();
    Style(sun, yellow, "Sun");
    engine::MaterialPtr surface = Surface(sun);
    ExpectColor(corona->horizonColor, Hsv(h, s, 0.85f));
    ExpectColor(surface->GetColor("_Color"), yellow);
    ExpectColor(prominence1->color, yellow);
    EXPECT_LE(surface->GetFloat("_SunspotsStrength"), -1.0f);
}

// A missing part must cost only its own step and one log line. Each row leaves out one kind of
// part and picks a type that needs it.
TEST_F(CopyMaterialTest, MissingPartsAreSkippedWithALogLine) {
    struct Case {
        std::string what;
        StarParts parts;
        std::string type;
        std::string logged;
    };
    StarParts noSunspots;
    noSunspots.sunspotCount = 0;
    StarParts noInverse;
    noInverse.inverseCount = 0;
    StarParts oneInverse;
    // One texture is not enough for the sun types, which use index 1; a list of one ends at index
    // 0.
    oneInverse.inverseCount = 1;
    StarParts noProminence;
    noProminence.firstProminence = false;
    noProminence.secondProminence = false;
    StarParts noCorona;
    noCorona.corona = false;
    const Case cases[] = {
        {"empty sunspot list", noSunspots, "Other", "no sunspot texture"},
        {"empty sunspot list, teardrop", noSunspots, "Teardrop", "no sunspot texture"},
        {"empty inverse list", noInverse, "Inverse", "no inverse sunspot texture"},
        {"one inverse texture", oneInverse, "Sun", "no second inverse sunspot texture"},
        {"no prominence", noProminence, "Other", "no first prominence"},
        {"no corona", noCorona, "Other", "no corona"},
    };
    const engine::Color color(0.25f, 0.5f, 1.0f, 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each row, so the count of exactly one cannot include lines logged by an
        // earlier star.
        log.Clear();
        // MakeStar assigns these only when it creates the part. Without the reset, a star meant to
        // lack a part would be wired to the previous star's.
        prominence1 = prominence2 = nullptr;
        corona = nullptr;
        CopyMaterial* look = MakeStar(c.parts);
        Style(look, color, c.type);
        EXPECT_EQ(log.Count(c.logged), 1u);
        engine::MaterialPtr surface = Surface(look);
        // What could be done still was.
        EXPECT_EQ(surface->renderQueue, 3000);
        ExpectColor(surface->GetColor("_RimColor"), color);
        // Below two covers both the empty inverse list and the single texture. The surface must
        // then have no sunspot texture at all, not the one copied from the template.
        if (c.parts.sunspotCount == 0 || c.parts.inverseCount < 2) {
            EXPECT_EQ(surface->GetTexture("_SunspotsTex"), nullptr);
        }
        if (corona != nullptr) {
            ExpectColor(corona->innerColor, color);
        }
    }
}

// Surface cannot be used here, as it reads the material through the missing renderer; the
// prominence and corona show that styling went on after the log line.
TEST_F(CopyMaterialTest, WithoutARendererTheRestIsStillStyled) {
    StarParts parts;
    parts.renderer = false;
    CopyMaterial* look = MakeStar(parts);
    Style(look, engine::Color::red(), "Other");
    EXPECT_EQ(log.Count("no mesh renderer"), 1u);
    ExpectColor(prominence1->color, engine::Color::red());
    ExpectColor(corona->outerColor, engine::Color::red());
}

}  // namespace
