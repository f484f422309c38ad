/*
 * Casts rays at a sphere, a box and a hilly terrain and checks which collider answers, at what
 * distance, and with what normal and texture coordinates. The fixture lines the sphere and the box
 * up along +z, so one ray from the origin can meet either, and a test chooses between them by
 * reach, layer mask, trigger setting or by disabling one. Distances follow from the layout: the
 * near faces lie at 9 and 19.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/space/PhysicsFixture.h"

namespace {

using engine::Ray;
using engine::Vector3;
using space::Physics;
using space::RaycastHit;

class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        auto* ball = engine::GameObject::Create("Ball");
        ball->transform()->SetPosition({0, 0, 10});
        sphere = ball->AddComponent<space::Collider>();
        sphere->radius = 1.0f;
        auto* crate = engine::GameObject::Create("Crate");
        crate->transform()->SetPosition({0, 0, 20});
        // A layer apart from the sphere's, so that a mask of 1 << 8 picks out the crate alone.
        crate->layer = 8;
        box = crate->AddComponent<space::Collider>();
        box->shape = space::ColliderShape::Box;
        box->size = Vector3(2, 2, 2);
    }

    space::Collider* sphere = nullptr;
    space::Collider* box = nullptr;
};

TEST_F(RaycastTest, TheNearestColliderWithinReachOnTheMaskIsHit) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        Ray ray;
        float maxDistance;
        int mask;
        const char* expected;  // null: nothing hit
        float distance;
    };
    // From inside the sphere its shell is not hit, so the ray runs from 10 to the crate's near
    // face at 19, a distance of 9. Looking back from 30 it meets the far face at 21, again 9.
    // Distance is in world units whatever the direction's length, so (0, 0, 7) still gives 9.
    for (const Case& c : {
             Case{"the sphere is nearer", Ray({0, 0, 0}, {0, 0, 1}), inf, Physics::AllLayers,
                  "Ball", 9},
             Case{"short of the sphere", Ray({0, 0, 0}, {0, 0, 1}), 8.9f, Physics::AllLayers,
                  nullptr, 0},
             Case{"the sphere's layer masked out", Ray({0, 0, 0}, {0, 0, 1}), inf, 1 << 8, "Crate",
                  19},
             Case{"from inside the sphere", Ray({0, 0, 10}, {0, 0, 1}), inf, Physics::AllLayers,
                  "Crate", 9},
             Case{"from behind, looking back", Ray({0, 0, 30}, {0, 0, -1}), inf, Physics::AllLayers,
                  "Crate", 9},
             Case{"an unnormalised direction", Ray({0, 0, 0}, {0, 0, 7}), inf, Physics::AllLayers,
                  "Ball", 9},
             Case{"looking away", Ray({0, 0, 0}, {0, 0, -1}), inf, Physics::AllLayers, nullptr, 0},
             Case{"a zero direction", Ray({0, 0, 0}, {0, 0, 0}), inf, Physics::AllLayers, nullptr,
                  0},
             Case{"a direction that is not a number",
                  Ray({0, 0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0, 1}), inf,
                  Physics::AllLayers, nullptr, 0},
         }) {
        RaycastHit hit;
        bool found = Physics::Raycast(c.ray, hit, c.maxDistance, c.mask);
        // Fatal, because comparing a name with a null expected string below would be undefined.
        ASSERT_EQ(found, c.expected != nullptr) << c.what;
        if (found) {
            EXPECT_EQ(hit.collider->name(), c.expected) << c.what;
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
            EXPECT_TRUE(hit.point == c.ray.GetPoint(hit.distance)) << c.what;
        }
    }
}

TEST_F(RaycastTest, NormalsFaceTheRayAndTurnedBoxesAreMetOnTheirFaces) {
    RaycastHit hit;
    // At height 0.5 on a unit sphere the depth offset is sqrt(1 - 0.25), which gives the normal's
    // z.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0.5f, 0}, {0, 0, 1}), hit));
    EXPECT_TRUE(hit.normal == Vector3(0, 0.5f, -std::sqrt(0.75f)));
    // Met on the side facing -z, a third of the way up: the sphere texture's quarter.
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-5f);
    // asin(0.5) is 30 degrees, a sixth of pi, so v is 0.5 + 1/6, about 0.667.
    EXPECT_NEAR(hit.textureCoord.y, 0.5f + std::asin(0.5f) / 3.14159265f, 1e-5f);

    // Turned by 45 degrees the box points a vertical edge at the ray; half the diagonal of a 2 x 2
    // square is sqrt(2), so the hit is at about 18.586.
    box->transform()->SetRotation(engine::Quaternion::Euler(0, 45, 0));
    sphere->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 20 - std::sqrt(2.0f), 1e-4f) << "met on the corner's edge";
    // Half a unit aside, the ray meets one slanted face, whose normal splits evenly between x and
    // -z.
    ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 0, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(std::fabs(hit.normal.x), std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(hit.normal.z, -std::sqrt(0.5f), 1e-4f);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_EQ(hit.transform(), box->transform());
}

TEST_F(RaycastTest, TriggersAndTheIgnoreRaycastLayerFollowTheQuery) {
    sphere->isTrigger = true;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, sphere) << "queries meet triggers unless told not to";
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f, Physics::AllLayers,
                                 space::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, box);
    sphere->isTrigger = false;
    sphere->gameObject()->layer = 2;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, box) << "the default mask leaves out the ignore-raycast layer";
}

TEST_F(RaycastTest, TerrainsAreMetOnTheirRelief) {
    sphere->SetEnabled(false);
    box->SetEnabled(false);
    space::Terrain* planet = MakeTerrain("Planet", 100.0, {0, 0, 500});
    auto* hills = planet->gameObject()->AddComponent<space::TerrainSimplexLayer>();
    hills->amplitude = 5.0f;
    hills->frequency = 6.0f;
    for (Vector3 aim : {Vector3(0, 0, 1), Vector3(0.1f, 0.05f, 1), Vector3(-0.15f, 0.1f, 1)}) {
        Ray ray({0, 0, 0}, aim);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(ray, hit)) << aim.x;
        EXPECT_EQ(hit.collider->gameObject(), planet->gameObject());
        // The ray starts at the origin, so direction times distance is the hit point, here formed
        // in doubles.
        space::FloatingPosition point(engine::Vector3d(ray.direction) * hit.distance);
        EXPECT_NEAR(planet->DistanceToSurface(point), 0.0, 1e-3) << "on the relief, " << aim.x;
        EXPECT_LT(Vector3::Dot(hit.normal, ray.direction), 0.0f) << "faces the ray";
    }
    // The relief rises at most 5 above radius 100, so nothing lies nearer than 395.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 380.0f)) << "out of reach";
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 1, 0}))) << "passes the planet by";
}

}  // namespace
