/*
 * Lands a character on made-up planets and checks how it moves: wading, swimming and diving by sea
 * depth, burning in lava, being crushed in a giant's core, looking around, running and jumping.
 * Each test adds a planet, places the ship and lands, then steps the engine loop so that the
 * walker reacts. Results are read from the walker, from static flags such as
 * Scene3Globals::isSwimming, from the animator's booleans and from the signals gathered by Listen.
 * The tests that loop over depths board the ship and remove the planet after each row, so the next
 * row starts with a landing of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "flight/WalkingPlayerFixture.h"
#include "model/AppSignals.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Time.h"
#include "platform/input/Touch.h"
#include "platform/save/SaveFile.h"
#include "platform/space/FloatingFollow.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "sector/SectorKeys.h"

namespace {

using engine::GameObject;

// Listen has to come before the landing, because swim, dive and burn signals are already raised
// while the landing runs and earlier ones are not caught up.
class PlayerMovementTest : public WalkingPlayerFixture {
protected:
    // Counts every signal of the list as it is raised.
    void Listen(std::initializer_list<ui::SignalId> signals) {
        for (const ui::SignalId& signal : signals) {
            const std::string name = signal.category + std::string("/") + signal.name;
            // The name is captured by copy: the local string is gone by the time a signal is
            // raised.
            ui::Signals::Bind(player, signal,
                              [this, name](const std::string&) { heard.push_back(name); });
        }
    }
    // Builds the same "category/name" key as Listen, so a signal that was never passed to Listen
    // counts as 0.
    int Heard(const ui::SignalId& signal) const {
        const std::string name = signal.category + std::string("/") + signal.name;
        return static_cast<int>(std::count(heard.begin(), heard.end(), name));
    }
    // Lands standing on the ground with the sea this deep over it.
    void LandUnderSea(double depth) {
        // The sea is set before the ship is placed and landed, so the character touches down under
        // a surface that is already there. A depth of 1.6 puts that surface 1.6 above the ground.
        parts.ocean->radius = kRadius + depth;
        PlaceShip(0.0);
        Land(6);
        ASSERT_NE(Walker(), nullptr);
    }
    // Goes through Walker(), so it needs a landed character: use it between landing and boarding.
    static engine::Animator* Animator() { return Walker()->m_animator.get(); }

    // One entry for each raise, oldest first. Nothing clears it during a test, so counts add up
    // over the whole test.
    std::vector<std::string> heard;
};

TEST_F(PlayerMovementTest, TheSeaDepthDecidesWalkingSwimmingAndDiving) {
    struct Case {
        double depth;
        bool swimming;
        bool underwater;
    };
    // The rows bracket two limits: swimming starts somewhere between 1.4 and 1.6, being underwater
    // between 1.6 and 1.9.
    for (const Case& c : {Case{1.4, false, false}, Case{1.6, true, false}, Case{1.9, true, true}}) {
        SCOPED_TRACE(c.depth);
        AddPlanet("Ocean World", "Ocean world");
        LandUnderSea(c.depth);
        EXPECT_EQ(Scene3Globals::isSwimming, c.swimming);
        // Swimming uses the walker's flying state, so the two have to switch together.
        EXPECT_EQ(Walker()->IsFlying(), c.swimming);
        EXPECT_EQ(Walker()->isUnderwater, c.underwater);
        EXPECT_EQ(Animator()->GetBool("Swim"), c.swimming);
        Board();
        RemovePlanet();
    }
}

TEST_F(PlayerMovementTest, ASwimmerSurfacesAndWalksAgainAsTheSeaFalls) {
    AddPlanet("Ocean World", "Ocean world");
    Listen({appsignals::PlayerUnderwater, appsignals::PlayerAboveWater, appsignals::PlayerSwimming,
            appsignals::PlayerNotSwimming});
    LandUnderSea(1.9);
    EXPECT_EQ(Heard(appsignals::PlayerSwimming), 1);
    EXPECT_EQ(Heard(appsignals::PlayerUnderwater), 1);
    // A swimmer floats: the test lifts it towards the surface.
    Walker()->SetPosition(space::FloatingPosition(0.0, kRadius + 0.3, 0.0));
    // Lifted by 0.3 in a sea 1.9 deep, the swimmer has 1.6 of water left: the head is out, but it
    // is still too deep to walk.
    engine::Loop::Run(1);
    EXPECT_FALSE(Walker()->isUnderwater);
    EXPECT_TRUE(Scene3Globals::isSwimming);
    EXPECT_EQ(Heard(appsignals::PlayerAboveWater), 1);
    // At 0.9 up only 1.0 of water is left, less than the 1.4 that is still walked in, so the swim
    // has to end.
    Walker()->SetPosition(space::FloatingPosition(0.0, kRadius + 0.9, 0.0));
    engine::Loop::Run(1);
    EXPECT_FALSE(Scene3Globals::isSwimming);
    EXPECT_TRUE(Walker()->IsWalking());
    EXPECT_EQ(Heard(appsignals::PlayerNotSwimming), 1);
}

// On a lava world the liquid kills unless the player is invincible; then it is swum in.
TEST_F(PlayerMovementTest, LavaBurnsAndBoardsTheShipUnlessInvincible) {
    AddPlanet("Kepler-10 b", "Lava world");
    Listen({appsignals::FakeShieldOn, appsignals::FakeShieldOff});
    LandUnderSea(1.6);
    EXPECT_TRUE(Walker()->isDead);
    EXPECT_FALSE(Scene3Globals::isSwimming) << "lava is never swum in";
    EXPECT_TRUE(Animator()->GetBool("DeathFire"));
    EXPECT_EQ(Heard(appsignals::FakeShieldOn), 1);
    // The character caught fire somewhere within the landing's own steps, so the wait is 7 s and
    // not nearly 8, to stay short of the boarding. The 16 steps that follow carry the clock past
    // it.
    const double until = engine::Time::timeAsDouble() + 7.0;
    engine::Loop::RunUntil([until] { return engine::Time::timeAsDouble() >= until; }, 200);
    EXPECT_NE(Character(), nullptr) << "the ship comes after 8 s";
    engine::Loop::Run(16);
    EXPECT_EQ(Character(), nullptr);
    EXPECT_EQ(Heard(appsignals::FakeShieldOff), 1);
    EXPECT_TRUE(body->enabled());
}

TEST_F(PlayerMovementTest, ShallowLavaBurnsAndAnInvinciblePlayerSwimsInIt) {
    struct Case {
        bool invincible;
        double depth;
        bool dead;
        bool swimming;
    };
    // Lava kills at a depth far below the swimming one, between 0.1 and 0.3. The 0.3 rows separate
    // the two limits: deadly to an ordinary player, merely waded through by an invincible one, who
    // swims only in the 1.6 row.
    for (const Case& c : {Case{false, 0.1, false, false}, Case{false, 0.3, true, false},
                          Case{true, 0.3, false, false}, Case{true, 1.6, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.invincible << " " << c.depth);
        // Set on every row and before the landing, because the liquid is already judged while the
        // character lands.
        HalcyraGlobals::invincible = c.invincible;
        AddPlanet("Kepler-10 b", "Lava world");
        LandUnderSea(c.depth);
        EXPECT_EQ(Walker()->isDead, c.dead);
        EXPECT_EQ(Scene3Globals::isSwimming, c.swimming);
        Board();
        RemovePlanet();
    }
}

TEST_F(PlayerMovementTest, InsideAGiantsCoreTheInvinciblePlayerWalksSlowlyOthersAreCrushed) {
    AddPlanet("Jupiter Core", "Gas giant");
    // Invincible first, so that one and the same character survives the core and is then crushed
    // when the protection ends.
    HalcyraGlobals::invincible = true;
    PlaceShip(1.0);
    Land();
    Scene3Globals::isJovianCore = true;
    // Switched on by hand, so that finding it off two steps later shows that the walker hid it.
    Scene3Globals::PlayerTimeSlider->gameObject()->SetActive(true);
    engine::Loop::Run(2);
    EXPECT_EQ(Walker()->maxWalkSpeed, 3.0f);
    EXPECT_FALSE(Scene3Globals::PlayerTimeSlider->gameObject()->activeSelf());
    EXPECT_FALSE(Walker()->isDead);

    HalcyraGlobals::invincible = false;
    engine::Loop::Run(2);
    EXPECT_TRUE(Walker()->isDead);
    EXPECT_TRUE(Animator()->GetBool("DeathCrush"));
    engine::Loop::Run(20);
    EXPECT_EQ(Character(), nullptr) << "two seconds later the ship is boarded";
}

TEST_F(PlayerMovementTest, TheLookCameraPitchStopsAtFortyDegrees) {
    AddPlanet("Earth", "Earthlike");
    PlaceShip(1.0);
    Land();
    auto* follow = dynamic_cast<space::FloatingFollow*>(globals->PlayerCameraFollow.get());
    ASSERT_NE(follow, nullptr);
    EXPECT_TRUE(follow->enabled());
    struct Step {
        float vertical;
        float pitch;
        double z;
    };
    // The pitch is the stick's opposite (with the axis not inverted).
    for (const Step& step :
         {Step{-10.0f, 10.0f, -0.75}, Step{-100.0f, 40.0f, 0.0}, Step{-5.0f, 40.0f, 0.0},
          Step{40.0f, 0.0f, -1.0}, Step{75.0f, -40.0f, 0.0}}) {
        // Look adds to the pitch left by the step before, so the order of the rows matters. From
        // 10, a further 100 stops at 40 and the excess is dropped: the later 40 the other way
        // brings the pitch to exactly 0, not to 70.
        Walker()->Look(0.0f, step.vertical);
        EXPECT_FLOAT_EQ(Walker()->FollowPitch(), step.pitch) << step.vertical;
        // The camera moves in as the pitch grows in either direction: the rows fit z = |pitch| /
        // 40 - 1, so 10 degrees gives -0.75 and both limits give 0.
        EXPECT_NEAR(follow->localPosition.z, step.z, 1e-6) << step.vertical;
    }
    Board();
    EXPECT_FALSE(follow->enabled());
}

// The jump button shows at walking speed less one and hides only once the speed rounds below
// it, so it does not flicker at the edge.
TEST_F(PlayerMovementTest, TheJumpButtonShowsAndHidesWithHysteresis) {
    AddPlanet("Earth", "Earthlike");
    PlaceShip(0.0);
    Land(10);
    PlayerMovement* walker = Walker();
    ASSERT_TRUE(walker->IsGrounded());
    // Fixes the edge at 5 - 1 = 4, whatever walking speed the landing left.
    walker->maxWalkSpeed = 5.0f;
    struct Step {
        float speed;
        bool shown;
    };
    const engine::Vector3 along = walker->transform()->forward();
    // 4.0 shows the button; 3.6 rounds to 4 and keeps it; 3.4 rounds to 3 and hides it. The second
    // 3.9 also rounds to 4 but does not bring it back, as showing needs a full 4.0.
    for (const Step& step : {Step{3.9f, false}, Step{4.0f, true}, Step{3.6f, true},
                             Step{3.4f, false}, Step{3.9f, false}, Step{4.5f, true}}) {
        walker->SetVelocity(along * step.speed);
        // Update is called directly instead of running the loop, so no other step can change the
        // speed between setting and judging it.
        walker->Update();
        EXPECT_EQ(walker->showJump, step.shown) << step.speed;
    }
}

TEST_F(PlayerMovementTest, WalkingRunsAndStoppingShowsTheFlagButton) {
    save::Save(sectorkeys::SelectedCountry, std::string("Peru"));
    AddPlanet("Earth", "Earthlike");
    PlaceShip(0.0);
    Land(10);
    input::Touch::PressKey(input::KeyCode::W);
    engine::Loop::Run(16);
    EXPECT_EQ(Walker()->Movement, "Run");
    EXPECT_TRUE(Animator()->GetBool("Run"));
    EXPECT_GT(Walker()->GetSpeed(), 4.0f);
    // The flag button and the time slider are both hidden while running and must both return once
    // the character stands still.
    EXPECT_FALSE(globals->PlaceFlagButton->activeSelf());
    EXPECT_FALSE(Scene3Globals::PlayerTimeSlider->gameObject()->activeSelf());
    input::Touch::ReleaseKey(input::KeyCode::W);
    engine::Loop::Run(2);
    EXPECT_EQ(Walker()->Movement, "Idle");
    EXPECT_FALSE(Animator()->GetBool("Run"));
    EXPECT_TRUE(globals->PlaceFlagButton->activeSelf());
    EXPECT_TRUE(Scene3Globals::PlayerTimeSlider->gameObject()->activeSelf());
    EXPECT_NEAR(Height(), 0.0, 1e-3) << "walking keeps the character on the surface";
}

TEST_F(PlayerMovementTest, TheSpaceKeyJumpsWhileTheJumpButtonIsOffered) {
    AddPlanet("Earth", "Earthlike");
    PlaceShip(0.0);
    Land(10);
    PlayerMovement* walker = Walker();
    input::Touch::PressKey(input::KeyCode::Space);
    engine::Loop::Run(2);
    EXPECT_EQ(walker->Movement, "Idle") << "standing still, no jump is offered";
    // Released here so that the later press of Space is a new one, made while the button is
    // offered.
    input::Touch::ReleaseKey(input::KeyCode::Space);
    input::Touch::PressKey(input::KeyCode::W);
    engine::Loop::Run(16);
    // Stops the test if no jump is offered, since pressing Space would then prove nothing.
    ASSERT_TRUE(walker->showJump);
    input::Touch::PressKey(input::KeyCode::Space);
    engine::Loop::Run(2);
    EXPECT_EQ(walker->Movement, "Jump");
    EXPECT_TRUE(walker->isJumping);
    EXPECT_GT(Height(), 0.1) << "it left the ground";
    EXPECT_FALSE(walker->showJump) << "no jump button in the air";
    input::Touch::ReleaseKey(input::KeyCode::Space);
    input::Touch::ReleaseKey(input::KeyCode::W);
    engine::Loop::Run(12);
    EXPECT_FALSE(walker->isJumping);
    EXPECT_TRUE(walker->IsGrounded());
    EXPECT_NE(walker->Movement, "Jump");
}

}  // namespace
