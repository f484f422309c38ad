/*
 * Exercises the Builder helpers that planets and moons share: the factor taken from host radius
 * and orbit, the values set on atmosphere, depth, lighting and scattering from it, the pick of a
 * texture label and the lookup of a top-level entry. Family hangs a host, planet and moon in the
 * fixture's system, and the factor is read from that tree. Set passes fixed values into a Shell,
 * whose material Terms and Outer read back. The random seed and the extra-texture flag are global,
 * so the order in which tests set them matters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "BuilderTest.h"
#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Random.h"
#include "platform/maths/Vector4.h"
#include "platform/space/Atmosphere.h"

namespace {

using engine::Color;
using engine::Vector4;

class SharedPlanetParametersTest : public BuilderTest {
protected:
    // host -> planet -> moon, the host at the top of the system.
    void Family(float hostRadius, float planetAxis) {
        host = Body("Host", "Star");
        host->RADIUS_SOL = hostRadius;
        planet = Body("Planet b", "Planet");
        planet->SMAXIS_AU = planetAxis;
        moon = Body("Moon", "Natural");
        planet->MOONCHILDREN->push_back(moon);
        host->CHILDREN->push_back(planet);
        system->COMPONENT->push_back(host);
    }

    // The initialisers run in declaration order, so object must stay the first member: the
    // components below are added to it. The constructor supplies the material because Terms and
    // Outer read their vectors from it.
    struct Shell {
        engine::GameObject* object = engine::GameObject::Create("Atmosphere");
        space::Atmosphere* atmosphere = object->AddComponent<space::Atmosphere>();
        space::Atmosphere* under = object->AddComponent<space::Atmosphere>();
        space::AtmosphereDepthTex* depth = object->AddComponent<space::AtmosphereDepthTex>();
        space::AtmosphereLightingTex* lighting =
            object->AddComponent<space::AtmosphereLightingTex>();
        space::AtmosphereScatteringTex* scattering =
            object->AddComponent<space::AtmosphereScatteringTex>();
        Shell() { atmosphere->sourceMaterial = engine::MakeMaterial("SpaceGraphics/Atmosphere"); }
    };

    // The colours and the numbers 1 to 6 differ from one another, so a swap shows: red, green and
    // blue for horizon, inner and outer, then 1, 2, 3 for the scattering's sunset sharpness and 4,
    // 5, 6 for the lighting's.
    static void Set(Shell& shell, float factor, bool randomHorizon = false,
                    NullableString subtype = std::nullopt, float height = 0.04f) {
        Builder::SetCommonPlanetParameters(shell.atmosphere, shell.under, shell.depth,
                                           shell.lighting, shell.scattering, Color::red(),
                                           Color::green(), Color::blue(), height, 0.7f, factor, 1,
                                           2, 3, 4, 5, 6, randomHorizon, subtype);
    }

    static Vector4 Terms(const Shell& shell) {
        return shell.atmosphere->sourceMaterial->GetVector(space::Atmosphere::kScatteringTerms);
    }
    static Vector4 Outer(const Shell& shell) {
        return shell.atmosphere->sourceMaterial->GetVector(space::Atmosphere::kScatteringOuter);
    }

    ComponentPtr host, planet, moon;
};

TEST_F(SharedPlanetParametersTest, TheFactorIsTheHostsRadiusOverTheOrbit) {
    struct Case {
        const char* what;
        float hostRadius;
        float axis;
        float calculatedAxis;
        float factor;
    };
    // With SMAXIS_AU at 0 the calculated axis is used, as in 2 / 0.2 = 10. Without either, or with
    // a host radius of 0, the result is 1 rather than infinity or 0.
    const Case cases[] = {
        {"the Earth round the Sun", 1, 1, 0, 1},
        {"the calculated axis stands in", 2, 0, 0.2f, 10},
        {"no axis at all", 2, 0, 0, 1},
        {"a host of no size gives the fallback, not 0", 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Family appends one more host on each call, so the previous case's tree has to go first.
        system->COMPONENT->clear();
        Family(c.hostRadius, c.axis);
        planet->CALC_SMAXIS_AU = c.calculatedAxis;
        EXPECT_FLOAT_EQ(Builder::GetCalculatedMultiplier(*planet), c.factor);
    }
}

TEST_F(SharedPlanetParametersTest, AMoonTakesItsPlanetsOrbit) {
    Family(1.0f, 0.01f);
    EXPECT_FLOAT_EQ(Builder::GetCalculatedMultiplier(*moon), 100.0f);
    // A planet without an axis would make the moon's factor infinite.
    planet->SMAXIS_AU = 0.0f;
    EXPECT_EQ(Builder::GetCalculatedMultiplier(*moon), 1.0f);
}

TEST_F(SharedPlanetParametersTest, TopLevelAndUnknownBodiesGetOne) {
    Family(5.0f, 0.5f);
    EXPECT_EQ(Builder::GetCalculatedMultiplier(*host), 1.0f);
    EXPECT_EQ(Builder::GetCalculatedMultiplier(*Body("Nowhere", "Planet")), 1.0f);
    // Without a current system the planet, whose ratio would be 5 / 0.5 = 10, gets 1 as well.
    Scene3Globals::objInfo = nullptr;
    EXPECT_EQ(Builder::GetCalculatedMultiplier(*planet), 1.0f);
}

TEST_F(SharedPlanetParametersTest, TheFactorSetsTheScatteringAndTheSunsetBand) {
    struct Case {
        const char* what;
        float factor;
        Vector4 terms;
        Vector4 outer;
        float sunsetStart;
    };
    // Somewhere above 2 and up to 10 the look switches: the first term drops from 1500 to 500, the
    // factor itself enters the second outer value and the sunset band starts at 0.3 instead of
    // 0.4. A factor of 0.5 raises the first term to 4000. Zero and NaN give the same numbers as
    // factor 1.
    const Case cases[] = {
        {"factor 1", 1, {1500, 100, 2, -2}, {1, 0, 0.25f, 0.05f}, 0.4f},
        {"2 takes the lower branch", 2, {1500, 100, 2, -2}, {1, 0, 0.25f, 0.05f}, 0.4f},
        {"10", 10, {500, 50, 2, -2}, {1, 10, 0.25f, 0.05f}, 0.3f},
        {"21 floors the second term", 21, {500, 15, 2, -2}, {1, 21, 0.25f, 0.05f}, 0.3f},
        {"0.5 strengthens the first", 0.5f, {4000, 100, 2, -2}, {1, 0, 0.25f, 0.05f}, 0.4f},
        {"0 takes the fallback, not a division by zero",
         0,
         {1500, 100, 2, -2},
         {1, 0, 0.25f, 0.05f},
         0.4f},
        {"not a number too",
         std::numeric_limits<float>::quiet_NaN(),
         {1500, 100, 2, -2},
         {1, 0, 0.25f, 0.05f},
         0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shell shell;
        Set(shell, c.factor);
        EXPECT_EQ(Terms(shell), c.terms);
        EXPECT_EQ(Outer(shell), c.outer);
        EXPECT_FLOAT_EQ(shell.lighting->sunsetStart, c.sunsetStart);
        EXPECT_FLOAT_EQ(shell.lighting->sunsetEnd, 0.8f);
    }
}

TEST_F(SharedPlanetParametersTest, AnInfiniteFactorLeavesTheLightButSetsTheRest) {
    Shell shell;
    // Neither value is one that the finite factors produce (0.3 or 0.4, and 0.8), so finding them
    // unchanged proves that the sunset band was not written.
    shell.lighting->sunsetStart = 0.11f;
    shell.lighting->sunsetEnd = 0.22f;
    Set(shell, std::numeric_limits<float>::infinity(), false, std::nullopt, 0.08f);
    EXPECT_EQ(shell.lighting->sunsetStart, 0.11f);
    EXPECT_EQ(shell.lighting->sunsetEnd, 0.22f);
    EXPECT_FALSE(
        shell.atmosphere->sourceMaterial->HasProperty(space::Atmosphere::kScatteringTerms));
    EXPECT_EQ(shell.depth->horizonColor, Color::red());
    EXPECT_EQ(shell.depth->innerColor, Color::green());
    EXPECT_EQ(shell.depth->outerColor, Color::blue());
    EXPECT_EQ(shell.depth->innerAlphaSharpness, 0.7f);
    EXPECT_EQ(shell.scattering->sunsetSharpness, engine::Vector3(1, 2, 3));
    EXPECT_EQ(shell.lighting->sunsetSharpness, engine::Vector3(4, 5, 6));
    EXPECT_FLOAT_EQ(shell.atmosphere->height, 0.08f);
    EXPECT_FLOAT_EQ(shell.under->height, 0.04f);
}

TEST_F(SharedPlanetParametersTest, OneAtmosphereGivenTwiceKeepsTheHalfHeight) {
    Shell shell;
    // With both roles on one object the two height writes collide. The half must be written last
    // to leave 0.06 / 2 = 0.03; in the other order 0.06 would remain.
    Builder::SetCommonPlanetParameters(shell.atmosphere, shell.atmosphere, shell.depth,
                                       shell.lighting, shell.scattering, Color::red(),
                                       Color::green(), Color::blue(), 0.06f, 1, 1, 1, 1, 1, 1, 1, 1,
                                       false, std::nullopt);
    EXPECT_FLOAT_EQ(shell.atmosphere->height, 0.03f);
}

// The first random horizon decides a Venusian's inner colour, even when a second horizon is
// drawn after it; the draws come in the order band, horizon hue, second hue.
TEST_F(SharedPlanetParametersTest, AVenusianInnerColourFollowsTheFirstHorizon) {
    Color venusian;
    engine::ColorUtility::TryParseHtmlString("#D9FF53", venusian);
    int yellowish = 0;
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        const int band = engine::Random::Range(0, 2);
        const float hue = engine::Random::Range(0.0f, 360.0f) / 360.0f;
        // On a 360 degree wheel this is about 85 to 240. A first hue of 180 gives 0.5 and the
        // Venusian colour; 300 gives 0.833 and leaves the green that Set passed.
        const bool inBand = hue > 0.236f && hue < 0.666f;
        yellowish += inBand ? 1 : 0;

        // Seeding again makes Set see the same draws that were just used to predict the result.
        // Nothing between this line and Set may draw a number, so Shell's constructor must not use
        // Random.
        engine::Random::InitState(seed);
        Shell shell;
        Set(shell, 1.0f, true, NullableString("Venusian"));
        EXPECT_EQ(shell.depth->innerColor, inBand ? venusian : Color::green());
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(shell.depth->horizonColor, h, s, v);
        // The final horizon lies in 0 to 140 degrees for band 0 and from 260 up otherwise, with a
        // small tolerance for the trip from hue to RGB and back. A first hue of 180 fits neither
        // range, so the colour seen here is then the second draw's.
        if (band == 0) {
            EXPECT_LE(h, 140.0f / 360.0f + 1e-4f);
        } else {
            EXPECT_GE(h, 260.0f / 360.0f - 1e-4f);
        }
    }
    // Fails if no seed hit the hue range, in which case the Venusian branch would never have been
    // checked.
    EXPECT_GT(yellowish, 0);
}

TEST_F(SharedPlanetParametersTest, TheTextureLabelIsTheFirstWithoutTheExtraPack) {
    const std::vector<std::string> labels = {"Tropical1_Albedo", "Tropical2_Albedo",
                                             "Tropical3_Albedo"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Builder::GetRandomTextureName(labels), labels[0]);
    }
    // The flag has to change after the first loop, which relies on it being off. With it on, 40
    // draws are enough for all three labels to turn up.
    CommonGlobals::downloadedExtraTextures = true;
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        seen.insert(Builder::GetRandomTextureName(labels));
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SharedPlanetParametersTest, FindParentKnowsTopLevelEntriesByIdentity) {
    Family(1.0f, 1.0f);
    const std::vector<ComponentPtr>& top = *system->COMPONENT;
    // A top-level entry is its own parent here. The lookup compares pointers: the last call passes
    // a new body with the host's name and type and still finds nothing.
    EXPECT_EQ(Builder::FindParent(top, host), host);
    EXPECT_EQ(Builder::FindParent(top, planet), nullptr) << "a child of an entry is not one";
    EXPECT_EQ(Builder::FindParent(top, Body("Host", "Star")), nullptr) << "a namesake is not one";
}

}  // namespace
