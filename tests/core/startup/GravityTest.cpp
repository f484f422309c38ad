/*
 * Checks how a gravity level becomes a mass and how that mass reaches the sources in the scene.
 * SetGravity only stores the level and its mass in CommonGlobals; the SetGravity signal then
 * writes a mass to each live source, chosen by its name or its first child. ToggleGravity switches
 * sources on or off one by one. The receivers exist only after a menu start, so the source fixture
 * opens the menu before it adds entries to GravitySources.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/CommonGlobals.h"
#include "core/startup/StartupFixture.h"
#include "model/AppSignals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/space/GravitySource.h"
#include "platform/ui/Signals.h"

namespace {

constexpr std::int64_t kDefaultMass = 1'000'000'000'000;

struct LevelCase {
    int value;
    int gravity;
    std::int64_t mass;
};

// Levels 0 to 3 have their own mass, ten times larger per step from 1 to 3, and anything above 3
// falls back to level 0 with no mass.
TEST(GravityLevelTest, LevelTable) {
    const LevelCase cases[] = {
        {0, 0, 0},
        {1, 1, 100'000'000'000},
        {2, 2, 1'000'000'000'000},
        {3, 3, 10'000'000'000'000},
        {4, 0, 0},
        {99, 0, 0},
        // A negative level is kept as given and leaves the mass alone.
        {-1, -1, kDefaultMass},
    };
    for (const LevelCase& level : cases) {
        // The reset puts the default mass back before each case. Without it, level -1 would show
        // the 0 left by level 99.
        CommonGlobals::ResetStatics();
        CommonGlobals::SetGravity(level.value);
        EXPECT_EQ(CommonGlobals::gravity, level.gravity) << level.value;
        EXPECT_EQ(CommonGlobals::mass, level.mass) << level.value;
    }
    CommonGlobals::ResetStatics();
}

class GravitySourcesTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        OpenMenu();  // binds the receivers
    }

    space::GravitySource* AddSource(const std::string& name, const std::string& firstChild = "") {
        auto* object = engine::GameObject::Create(name);
        if (!firstChild.empty()) {
            // Order matters here: the named child has to be first, since the mass rule looks at
            // the first child. The second one makes sure there is more than one to choose from.
            engine::GameObject::Create(firstChild, object->transform());
            engine::GameObject::Create("second", object->transform());
        }
        auto* source = object->AddComponent<space::GravitySource>();
        CommonGlobals::GravitySources.emplace_back(source);
        return source;
    }
};

TEST_F(GravitySourcesTest, SetGravitySignalGivesMassByName) {
    auto* blackHole = AddSource("SystemBlackHole12");
    auto* teardrop = AddSource("SystemTeardrop");
    auto* pulsar = AddSource("Pulsar", "plasmaJet");
    auto* plasmaNotFirst = AddSource("Star", "corona");
    auto* plain = AddSource("Planet");
    auto* gone = AddSource("SystemBlackHole3");
    // The list still holds an entry for the destroyed source, and the receiver has to pass over
    // it.
    engine::DestroyImmediate(gone->gameObject());

    CommonGlobals::SetGravity(3);
    ui::Signals::Send(appsignals::SetGravity);

    // Level 3 has a base mass of 1e13, which Planet and Star receive unchanged. The black hole
    // gets 10,000 times that, the teardrop 500 times and the plasma pulsar 100 times.
    EXPECT_FLOAT_EQ(blackHole->mass, 1e17f);
    EXPECT_FLOAT_EQ(teardrop->mass, 5e15f);
    EXPECT_FLOAT_EQ(pulsar->mass, 1e15f);
    EXPECT_FLOAT_EQ(plasmaNotFirst->mass, 1e13f);
    EXPECT_FLOAT_EQ(plain->mass, 1e13f);
}

TEST_F(GravitySourcesTest, SetGravityAloneLeavesTheSources) {
    auto* plain = AddSource("Planet");
    const float before = plain->mass;
    CommonGlobals::SetGravity(3);
    EXPECT_EQ(plain->mass, before);
}

TEST_F(GravitySourcesTest, ToggleSwitchesEachSourceAndTwiceRestoresIt) {
    auto* on = AddSource("On");
    auto* off = AddSource("Off");
    off->SetEnabled(false);
    auto* gone = AddSource("Gone");
    engine::DestroyImmediate(gone->gameObject());

    // Each source flips from its own state, so a mixed set stays mixed and a second signal
    // restores it.
    ui::Signals::Send(appsignals::ToggleGravity);
    EXPECT_FALSE(on->enabled());
    EXPECT_TRUE(off->enabled());

    ui::Signals::Send(appsignals::ToggleGravity);
    EXPECT_TRUE(on->enabled());
    EXPECT_FALSE(off->enabled());
}

TEST_F(GravitySourcesTest, SourceOnInactiveObjectIsSwitchedOn) {
    // The source's own enabled flag is still set, but its object is inactive. A plain flip of that
    // flag would switch it off, so the toggle has to count the source as off and turn it on.
    auto* sleeping = AddSource("Sleeping");
    sleeping->gameObject()->SetActive(false);
    ui::Signals::Send(appsignals::ToggleGravity);
    EXPECT_TRUE(sleeping->enabled());
}

}  // namespace
