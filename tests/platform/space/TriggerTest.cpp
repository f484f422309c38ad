/*
 * Drives trigger contacts between a ship that has a rigidbody and a collider without one, and
 * compares the events each side's recorder heard with an expected list. A test places the ship,
 * runs the loop for a set number of steps, then reads the lists, so both the distances and the
 * step counts decide the result. The fixture builds the pair afresh for each test, starting far
 * enough apart that no contact exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Destroy.h"
#include "platform/engine/Loop.h"
#include "platform/space/PhysicsFixture.h"

namespace {

using engine::Loop;
using engine::Vector3d;
using space::FloatingPosition;
using Heard = std::vector<std::string>;

class TriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ship = MakeBody("Ship", Vector3d(-10, 0, 0), 1.0f, true);
        // With gravity on, the steps of the loop could change the distance a test has just set.
        ship->useGravity = false;
        shipEars = ship->gameObject()->AddComponent<ContactRecorder>();
        // No rigidbody is added here, so the ship is the one side that can carry a contact. The
        // distances in the tests count from the origin.
        auto* object = engine::GameObject::Create("Black Hole");
        hole = object->AddComponent<space::Collider>();
        holeEars = object->AddComponent<ContactRecorder>();
    }

    void MoveShipTo(double x) { ship->SetPositionAndApply(FloatingPosition(x, 0, 0)); }

    space::FloatingRigidbody* ship = nullptr;
    space::Collider* hole = nullptr;
    ContactRecorder* shipEars = nullptr;
    ContactRecorder* holeEars = nullptr;
};

TEST_F(TriggerTest, EnterStayAndExitComeOncePerContactChangeToBothSides) {
    Loop::Run(2);
    EXPECT_TRUE(shipEars->heard.empty());
    MoveShipTo(1.2);  // 1.2 apart, radii 1 and 0.5
    // Three steps in touch give one Enter and then two Stays.
    Loop::Run(3);
    MoveShipTo(10);
    // The first step reports the Exit and the second adds nothing, so an ended contact is not
    // reported again.
    Loop::Run(2);
    EXPECT_EQ(shipEars->heard,
              (Heard{"Enter:Black Hole", "Stay:Black Hole", "Stay:Black Hole", "Exit:Black Hole"}));
    EXPECT_EQ(holeEars->heard, (Heard{"Enter:Ship", "Stay:Ship", "Stay:Ship", "Exit:Ship"}));
    EXPECT_EQ(space::Physics::ContactCount(), 0u);
}

TEST_F(TriggerTest, ContactsNeedAMovingSideATriggerAndLayersThatMeet) {
    struct Case {
        const char* what;
        bool shipIsTrigger;
        bool shipHasBody;
        int holeLayer;
        bool ignoreLayer;
        bool expectContact;
    };
    // The cases run on one pair of objects, so each sets the flags, layer and ignore state it
    // needs instead of relying on the case before.
    for (const Case& c : {
             Case{"trigger on a body meets a plain collider", true, true, 0, false, true},
             Case{"two solid colliders are no trigger contact", false, true, 0, false, false},
             Case{"a disabled body carries nothing", true, false, 0, false, false},
             Case{"an ignored layer pair never meets", true, true, 9, true, false},
             Case{"another layer that is not ignored meets", true, true, 9, false, true},
         }) {
        shipEars->heard.clear();
        ship->gameObject()->GetComponent<space::Collider>()->isTrigger = c.shipIsTrigger;
        // Without an enabled body on the ship neither side has one, so a trigger that overlaps
        // still reports nothing.
        ship->SetEnabled(c.shipHasBody);
        hole->gameObject()->layer = c.holeLayer;
        // The last case passes false here, which lifts the ignore set by the case before it.
        space::Physics::IgnoreLayerCollision(0, 9, c.ignoreLayer);
        MoveShipTo(0.5);
        Loop::Run(2);
        // Moving off and stepping once more ends the contact inside its own case. Otherwise the
        // next case would begin in touch and miss its Enter.
        MoveShipTo(-10);
        Loop::Run(1);
        Heard expected;
        if (c.expectContact) {
            expected = {"Enter:Black Hole", "Stay:Black Hole", "Exit:Black Hole"};
        }
        EXPECT_EQ(shipEars->heard, expected) << c.what;
    }
    space::Physics::IgnoreLayerCollision(3, 9);
    EXPECT_TRUE(space::Physics::GetIgnoreLayerCollision(9, 3)) << "both ways";
    space::Physics::IgnoreLayerCollision(3, 32);
    EXPECT_TRUE(log.Contains("Layer collision refused"));
    space::ResetStatics();
    EXPECT_FALSE(space::Physics::GetIgnoreLayerCollision(9, 3)) << "the reset lets all layers meet";
}

TEST_F(TriggerTest, BoxesAndMeshBoundsTouchByTheirOrientedShape) {
    hole->shape = space::ColliderShape::Box;
    hole->size = engine::Vector3(4, 1, 1);
    hole->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));  // now tall, not wide
    // Unturned, the box reaches 2 along x, and 2 + 1 is more than 2.8. Turned, it reaches 0.5, and
    // 0.5 + 1 is less.
    MoveShipTo(2.8);  // inside the unturned box's reach, clear of the turned one
    Loop::Step();
    EXPECT_TRUE(shipEars->heard.empty());
    // The same distance along y touches, because the long half of 2 now points that way.
    ship->SetPositionAndApply(FloatingPosition(0, 2.8, 0));
    Loop::Step();
    EXPECT_EQ(shipEars->heard, (Heard{"Enter:Black Hole"}));

    // A box against a box, and a mesh counted as its bounds.
    auto* shield = ship->gameObject()->GetComponent<space::Collider>();
    shield->shape = space::ColliderShape::Mesh;
    shield->size = engine::Vector3(2, 2, 2);
    // Changing the shape during a contact does not restart it: the half size of 2 is still 1, so 2
    // + 1 covers 2.8 and a Stay follows.
    Loop::Step();
    EXPECT_EQ(shipEars->heard.back(), "Stay:Black Hole");
    ship->SetPositionAndApply(FloatingPosition(0, 3.1, 0));  // 2 + 1 and a gap of 0.1
    Loop::Step();
    EXPECT_EQ(shipEars->heard.back(), "Exit:Black Hole");
}

TEST_F(TriggerTest, ASideThatGoesAwayEndsTheContactForTheOther) {
    MoveShipTo(0);
    Loop::Step();
    hole->SetEnabled(false);
    Loop::Step();
    EXPECT_EQ(shipEars->heard, (Heard{"Enter:Black Hole", "Exit:Black Hole"}));
    // Enabling the collider again while the two overlap counts as a new contact, hence the second
    // Enter.
    hole->SetEnabled(true);
    Loop::Step();
    engine::DestroyImmediate(hole->gameObject());
    Loop::Step();
    Loop::Step();
    EXPECT_EQ(shipEars->heard, (Heard{"Enter:Black Hole", "Exit:Black Hole", "Enter:Black Hole"}))
        << "a destroyed collider has no name left to report";
}

TEST_F(TriggerTest, AListenerThatDestroysTheOtherSideIsSafe) {
    // Destroys the other object from inside the callback, while the contact is still being
    // delivered.
    struct Destroyer : engine::Component, space::TriggerListener {
        void OnTriggerEnter(space::Collider& other) override {
            engine::DestroyImmediate(other.gameObject());
        }
    };
    ship->gameObject()->AddComponent<Destroyer>();
    MoveShipTo(0);
    // The steps after the first run with the hole gone. The fixture's hole and holeEars must not
    // be used from here on, so only the contact count is read.
    Loop::Run(3);
    EXPECT_EQ(space::Physics::ContactCount(), 0u);
}

TEST_F(TriggerTest, ANotANumberRadiusIsRefusedOnceAndTakesPartInNothing) {
    // Comparisons such as less-than are false for NaN, so a distance test alone gives no
    // meaningful answer for such a radius.
    hole->radius = std::numeric_limits<float>::quiet_NaN();
    MoveShipTo(0);
    Loop::Run(3);
    EXPECT_TRUE(shipEars->heard.empty());
    // Three steps leave a single log line, so the refusal is not repeated on each step.
    EXPECT_EQ(log.Count("Collider on Black Hole refused"), 1u);
}

}  // namespace
