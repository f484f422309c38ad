/*
 * Follows a pixel out into the world and back: the camera turns it into a ray, the ray meets a
 * quad, and the texture coordinates of the hit say where on the quad it landed. The camera is
 * moved and turned so that a mix-up of world and camera axes would show. A separate table checks
 * the mapping from a direction to sphere texture coordinates.
 */
#include <gtest/gtest.h>

#include "SpaceTest.h"
#include "platform/engine/Device.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"
#include "platform/space/Camera.h"
#include "platform/space/Collider.h"
#include "platform/space/Physics.h"
#include "platform/space/SurfaceCoordinates.h"

namespace {

using engine::Vector3;

class ScreenRayTest : public SpaceTest {
protected:
    space::Camera* MakeCamera() {
        // Fixes the screen size the pixel numbers rely on, which makes (400, 300) the centre.
        engine::Screen::width = 800;
        engine::Screen::height = 600;
        auto* object = engine::GameObject::Create("Camera");
        object->transform()->SetPositionAndRotation({1, 2, 3},
                                                    engine::Quaternion::Euler(10, 30, 0));
        return object->AddComponent<space::Camera>();
    }
};

TEST_F(ScreenRayTest, RaysStartOnTheNearPlaneAndProjectBackToTheirPixel) {
    space::Camera* camera = MakeCamera();
    // The 7 in the last pixel shows that z has no effect: the ray still starts on the near plane.
    const Vector3 pixels[] = {{400, 300, 0}, {0, 0, 0}, {799, 599, 0}, {123, 456, 7}};
    for (Vector3 pixel : pixels) {
        SCOPED_TRACE(std::to_string(pixel.x) + ", " + std::to_string(pixel.y));
        engine::Ray ray = camera->ScreenPointToRay(pixel);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        Vector3 start = camera->WorldToScreenPoint(ray.origin);
        EXPECT_NEAR(start.z, camera->nearClipPlane, 1e-4f);
        // Depth along the ray must not move the pixel, so a point 50 units out projects to the
        // same x and y.
        Vector3 far = camera->WorldToScreenPoint(ray.GetPoint(50));
        EXPECT_NEAR(far.x, pixel.x, 1e-2f);
        EXPECT_NEAR(far.y, pixel.y, 1e-2f);
    }
    engine::Ray centre = camera->ScreenPointToRay({400, 300, 0});
    Vector3 forward = camera->transform()->forward();
    EXPECT_NEAR(Vector3::Dot(centre.direction, forward), 1.0f, 1e-5f) << "the centre looks ahead";
}

TEST_F(ScreenRayTest, ARayThroughTheScreenCentreMeetsAQuadAtItsMiddle) {
    space::Camera* camera = MakeCamera();
    // A flat mesh ten units ahead of the camera, turned to face it, stretched 4 x 2.
    auto* plane = engine::GameObject::Create("Plane");
    engine::Transform* own = camera->transform();
    plane->transform()->SetPositionAndRotation(own->position() + own->forward() * 10,
                                               own->rotation());
    plane->transform()->localScale = {4, 2, 1};
    auto* quad = plane->AddComponent<space::Collider>();
    quad->shape = space::ColliderShape::Mesh;
    quad->size = {1, 1, 0};

    space::RaycastHit hit;
    ASSERT_TRUE(space::Physics::Raycast(camera->ScreenPointToRay({400, 300, 0}), hit, 1000));
    EXPECT_EQ(hit.collider, quad);
    EXPECT_NEAR(hit.textureCoord.x, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.5f, 1e-4f);
    // The ray starts on the near plane, not at the camera, so that much is missing from the 10
    // units.
    EXPECT_NEAR(hit.distance, 10 - camera->nearClipPlane, 1e-3f);

    // Points across the quad, found through the pixels they project to.
    struct Case {
        Vector3 local;
        float u, v;
    };
    // The quad runs from -0.5 to 0.5 in its own space, so u and v are the local coordinates plus
    // 0.5: x = 0.4 gives u = 0.9, although the scale of 4 puts it 1.6 units from the middle.
    const Case cases[] = {{{-0.25f, -0.25f, 0}, 0.25f, 0.25f},
                          {{0.4f, 0.1f, 0}, 0.9f, 0.6f},
                          {{-0.49f, 0.49f, 0}, 0.01f, 0.99f}};
    for (const Case& c : cases) {
        Vector3 pixel = camera->WorldToScreenPoint(plane->transform()->TransformPoint(c.local));
        ASSERT_TRUE(space::Physics::Raycast(camera->ScreenPointToRay(pixel), hit, 1000));
        EXPECT_NEAR(hit.textureCoord.x, c.u, 1e-3f) << c.local.x << ", " << c.local.y;
        EXPECT_NEAR(hit.textureCoord.y, c.v, 1e-3f) << c.local.x << ", " << c.local.y;
    }
    EXPECT_FALSE(space::Physics::Raycast(camera->ScreenPointToRay({0, 0, 0}), hit, 1000))
        << "beside the quad";
}

TEST(SphereTextureCoord, LongitudeAndLatitude) {
    struct Case {
        Vector3 outward;
        float u, v;
    };
    // The values fit u = 0.5 + atan2(z, x) / (2 pi) and v = 0.5 + latitude / pi. For (1, 1, 0) the
    // latitude is 45 degrees, so v is 0.75; length doesn't matter, as (0, 3, 0) shows.
    const Case cases[] = {
        {{1, 0, 0}, 0.5f, 0.5f}, {{0, 0, 1}, 0.75f, 0.5f}, {{0, 0, -1}, 0.25f, 0.5f},
        {{0, 3, 0}, 0.5f, 1.0f}, {{0, -1, 0}, 0.5f, 0.0f}, {{1, 1, 0}, 0.5f, 0.75f},
    };
    for (const Case& c : cases) {
        engine::Vector2 uv = space::SphereTextureCoord(c.outward);
        EXPECT_NEAR(uv.x, c.u, 1e-5f) << c.outward.x << ", " << c.outward.y << ", " << c.outward.z;
        EXPECT_NEAR(uv.y, c.v, 1e-5f) << c.outward.x << ", " << c.outward.y << ", " << c.outward.z;
    }
}

}  // namespace
