/*
 * Checks how a contact lights the ship's shield, holds the glow and fades it, and how the black
 * hole swaps the hull's material for a dissolving one and back. SetUp builds a bare ship, and the
 * tests report contacts by calling the component's trigger method directly, so no physics is
 * involved. Progress is read from the renderers and material values while the helpers run the loop
 * by game time, which lets a test stop at a chosen point of the countdown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/CommonGlobals.h"
#include "flight/ForceField.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/space/Collider.h"
#include "platform/space/Effects.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Signals.h"
#include "support/AppTest.h"

namespace {

using Orvenna::ForceField;

// A ship with its hull, its shield mesh and a plume, and the app's dissolve material.
class ForceFieldTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ship = engine::GameObject::Create("Explorer");
        hull = std::make_shared<engine::Material>("Ship");
        // The texture gives the black hole test something to recognise when the dissolve material
        // takes over the hull's look.
        hull->SetTexture(ForceField::MainTex, std::make_shared<engine::Texture>());
        ship->AddComponent<space::MeshRenderer>()->SetMaterial(hull);
        engine::GameObject* mesh = engine::GameObject::Create("Shield", ship->transform());
        shieldMesh = mesh->AddComponent<space::MeshRenderer>();
        // The mesh starts unlit, so an enabled renderer later on can only mean that the shield was
        // switched on.
        shieldMesh->rendererEnabled = false;
        plume = engine::GameObject::Create("Plume", ship->transform());
        plume->AddComponent<space::Thruster>();
        shield = ship->AddComponent<ForceField>();
        shield->ForceFieldMaterial = std::make_shared<engine::Material>("Shield");
        shield->ForceFieldRenderer = shieldMesh;
        dissolve = std::make_shared<engine::Material>("Dissolve");
        CommonGlobals::Instance()->DissolveMaterial = dissolve;
        // Every reference is set before this first step, so the component finds its materials and
        // renderer in place when the loop first runs it.
        engine::Loop::Step();
        ui::Signals::ClearHistory();
    }

    // Each call makes a new object, so two contacts with the same name are two separate bodies.
    // The name decides the outcome: BlackHoleName starts the dissolve, while a name such as Rock
    // only lights the shield.
    void Touch(const char* name) {
        auto* other = engine::GameObject::Create(name)->AddComponent<space::Collider>();
        shield->OnTriggerEnter(*other);
    }

    float Glow() const { return shield->ForceFieldMaterial->GetFloat(ForceField::FresnelPower); }

    // Runs the loop for that many seconds of game time, calling each frame as it goes.
    static void RunFor(double seconds, const std::function<void()>& each = {}) {
        const double end = engine::Time::time() + seconds;
        // The last argument caps the run. If game time stands still the end is never reached, and
        // the cap is what brings the loop back.
        engine::Loop::RunUntil(
            [&] {
                if (each) {
                    each();
                }
                return engine::Time::time() >= end;
            },
            100000);
    }

    // Game seconds until the shield mesh is off again.
    double SecondsUntilTheShieldIsOff(const std::function<void()>& each = {}) {
        // A shield that never goes out ends the run at the cap, so the caller gets a wrong
        // duration instead of a hanging test.
        const double start = engine::Time::time();
        engine::Loop::RunUntil(
            [&] {
                if (each) {
                    each();
                }
                return !shieldMesh->rendererEnabled;
            },
            1000);
        return engine::Time::time() - start;
    }

    static bool Sent(ui::SignalId signal) {
        for (const ui::SignalRecord& record : ui::Signals::History()) {
            // Both parts have to match, since a name alone need not identify a signal across
            // categories.
            if (record.category == signal.category && record.name == signal.name) {
                return true;
            }
        }
        return false;
    }

    engine::GameObject* ship = nullptr;
    engine::GameObject* plume = nullptr;
    space::MeshRenderer* shieldMesh = nullptr;
    ForceField* shield = nullptr;
    engine::MaterialPtr hull;
    engine::MaterialPtr dissolve;
};

TEST_F(ForceFieldTest, AContactGlowsFullForAboutFourSecondsAndFadesOverTwo) {
    const double start = engine::Time::time();
    Touch("Rock");
    EXPECT_TRUE(shieldMesh->rendererEnabled);
    EXPECT_FLOAT_EQ(Glow(), ForceField::FullGlow);
    // The countdown from 2.97 at half speed reaches 1 after 3.94 s and 0 after 5.94 s; its
    // first step is taken in the frame of the contact.
    RunFor(3.0);
    // After 3 s the countdown is near 2.97 - 1.5 = 1.47. Above 1 it does not dim the shield, so
    // the glow is still full.
    EXPECT_FLOAT_EQ(Glow(), ForceField::FullGlow);
    RunFor(2.0);
    // The extra step stands for the one already taken in the frame of the contact.
    const double elapsed = engine::Time::time() - start + kStep;
    // Below 1 the countdown scales the glow. At an elapsed time of 5 s it would be 2.97 - 2.5 =
    // 0.47, which gives 2.97 * 0.47, or about 1.4.
    EXPECT_NEAR(Glow(), ForceField::FullGlow * (ForceField::FullGlow - 0.5 * elapsed), 1e-3);
    EXPECT_TRUE(shieldMesh->rendererEnabled);
    EXPECT_NEAR(SecondsUntilTheShieldIsOff(), 1.0, 0.2);
}

TEST_F(ForceFieldTest, AReleasedStickSendingShieldOffEveryFrameDoesNotHoldTheGlow) {
    Touch("Rock");
    // The exit call must leave a running countdown alone. If each call restarted it, the shield
    // would never go out while the calls kept coming.
    const double seconds = SecondsUntilTheShieldIsOff([this] { shield->OnExitJovian(); });
    EXPECT_NEAR(seconds, 6.0, 0.2);
}

TEST_F(ForceFieldTest, ASecondContactRestartsTheFadeAtFullGlow) {
    Touch("Rock");
    // Five seconds lies inside the fade, which begins after 3.94 s, so the second contact meets a
    // shield that is already dimming.
    RunFor(5.0);
    EXPECT_LT(Glow(), ForceField::FullGlow);
    Touch("Rock");
    EXPECT_FLOAT_EQ(Glow(), ForceField::FullGlow);
    // The second contact buys a whole new countdown, not the one second that was left of the
    // first.
    EXPECT_NEAR(SecondsUntilTheShieldIsOff(), 6.0, 0.2);
}

TEST_F(ForceFieldTest, InsideAGasGiantTheShieldStaysLitUntilTheShipComesOut) {
    Touch("Rock");
    RunFor(2.0);
    // Entering the giant stops the fade that was running.
    shield->OnEnterJovian();
    HalcyraGlobals::isInsideJovian = true;
    // With the flag set, a contact must not start a countdown. Twenty seconds is more than three
    // times its length, so a started one would have ended.
    Touch("Cloud");
    RunFor(20.0);
    EXPECT_TRUE(shieldMesh->rendererEnabled);
    EXPECT_FLOAT_EQ(Glow(), ForceField::FullGlow);

    HalcyraGlobals::isInsideJovian = false;
    shield->OnExitJovian();
    // Coming out starts the full countdown from the top; the one stopped on entry is not resumed.
    EXPECT_NEAR(SecondsUntilTheShieldIsOff(), 6.0, 0.2);
}

TEST_F(ForceFieldTest, APausedGameFreezesTheFadeAndTheDissolve) {
    Touch(ForceField::BlackHoleName);
    // The pause comes after the contact, so the fade and the dissolve are both already running
    // when time stops.
    engine::Time::SetTimeScale(0.0f);
    RunFor(30.0);
    EXPECT_TRUE(shieldMesh->rendererEnabled);
    EXPECT_FLOAT_EQ(Glow(), ForceField::FullGlow);
    EXPECT_FLOAT_EQ(dissolve->GetFloat(ForceField::Cutoff), 0.0f);
    EXPECT_TRUE(shield->IsDissolving());
}

TEST_F(ForceFieldTest, ABlackHoleDissolvesTheShipAndGivesItsOwnMaterialBack) {
    Touch(ForceField::BlackHoleName);
    auto* hullRenderer = ship->GetComponent<space::MeshRenderer>();
    // The swap happens within the contact itself, before any frame. The dissolve material takes
    // over the hull's texture so that the ship keeps its look while it vanishes.
    EXPECT_EQ(hullRenderer->material(), dissolve);
    EXPECT_EQ(dissolve->GetTexture(ForceField::MainTex), hull->GetTexture(ForceField::MainTex));
    EXPECT_FALSE(plume->activeSelf());

    // Whole for 4 s, then the cut-off rises over 2 s.
    RunFor(3.5);
    EXPECT_FLOAT_EQ(dissolve->GetFloat(ForceField::Cutoff), 0.0f);
    RunFor(1.5);
    // Five seconds after the contact the cut-off is one second into its two-second rise, so it is
    // about half. The tolerance leaves room for the frame steps.
    EXPECT_NEAR(dissolve->GetFloat(ForceField::Cutoff), 0.5f, 0.07f);
    RunFor(1.25);
    EXPECT_FALSE(shield->IsDissolving());
    // Comparing pointers shows that the renderer got its own material back, not a copy of it.
    EXPECT_EQ(hullRenderer->material(), hull);
}

TEST_F(ForceFieldTest, TheDissolveLandsThePilotOnlyWithATerrainInReach) {
    struct Case {
        const char* label;
        bool terrain;
        bool landed;
    };
    for (const Case& c :
         {Case{"far from any terrain", false, false}, Case{"above a built terrain", true, true}}) {
        SCOPED_TRACE(c.label);
        // The list is shared global state, so each case rebuilds it before its contact.
        CommonGlobals::GravitySources.clear();
        if (c.terrain) {
            CommonGlobals::GravitySources.push_back(
                engine::GameObject::Create("Terrain")->AddComponent<space::GravitySource>());
        }
        // Signals and log are both emptied, or the second case would still see what the first one
        // left behind.
        ui::Signals::ClearHistory();
        log.Clear();
        Touch(ForceField::BlackHoleName);
        // The dissolve takes about 6 s and its outcome is decided at the end, so the run has to
        // outlast it.
        RunFor(6.5);
        // Exactly one of the two outcomes is expected: either the pilot is sent out of the ship,
        // or the log says why not.
        EXPECT_EQ(Sent(appsignals::ExitShip), c.landed);
        EXPECT_EQ(log.Contains("far from any terrain"), !c.landed);
    }
}

TEST_F(ForceFieldTest, WithTheInvincibleModeABlackHoleOnlyFlaresTheShield) {
    // The mode has to be on before the contact, because the trigger decides at once whether to
    // dissolve the ship.
    HalcyraGlobals::invincible = true;
    Touch(ForceField::BlackHoleName);
    EXPECT_TRUE(shieldMesh->rendererEnabled);
    EXPECT_FALSE(shield->IsDissolving());
    EXPECT_EQ(ship->GetComponent<space::MeshRenderer>()->material(), hull);
    EXPECT_TRUE(plume->activeSelf());
}

}  // namespace
