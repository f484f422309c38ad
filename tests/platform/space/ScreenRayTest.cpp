#include <gtest/gtest.h>

#include "SpaceTest.h"
#include "platform/engine/Device.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"
#include "platform/space/Camera.h"
#include "platform/space/SurfaceCoordinates.h"

namespace {

using engine::Vector3;

class ScreenRayTest : public SpaceTest {
protected:
    space::Camera* MakeCamera() {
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
    const Vector3 pixels[] = {{400, 300, 0}, {0, 0, 0}, {799, 599, 0}, {123, 456, 7}};
    for (Vector3 pixel : pixels) {
        SCOPED_TRACE(std::to_string(pixel.x) + ", " + std::to_string(pixel.y));
        engine::Ray ray = camera->ScreenPointToRay(pixel);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        Vector3 start = camera->WorldToScreenPoint(ray.origin);
        EXPECT_NEAR(start.z, camera->nearClipPlane, 1e-4f);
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
    auto* plane = engine::GameObject::Create("Plane");
    // Ten units ahead of the camera, turned to face it, stretched 4 x 2.
    engine::Transform* own = camera->transform();
    plane->transform()->SetPositionAndRotation(own->position() + own->forward() * 10,
                                               own->rotation());
    plane->transform()->localScale = {4, 2, 1};
    space::Quad quad{plane->transform(), {}, {1, 1}};

    space::QuadHit hit;
    ASSERT_TRUE(space::RaycastQuad(quad, camera->ScreenPointToRay({400, 300, 0}), 1000, hit));
    EXPECT_NEAR(hit.textureCoord.x, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 10 - camera->nearClipPlane, 1e-3f);
    EXPECT_LT(Vector3::Dot(hit.normal, own->forward()), -0.99f) << "facing the camera";

    // A point a quarter of the way across from the lower-left corner, seen from the camera.
    Vector3 target = plane->transform()->TransformPoint({-0.25f, -0.25f, 0});
    Vector3 pixel = camera->WorldToScreenPoint(target);
    ASSERT_TRUE(space::RaycastQuad(quad, camera->ScreenPointToRay(pixel), 1000, hit));
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-3f);
    EXPECT_NEAR(hit.textureCoord.y, 0.25f, 1e-3f);

    EXPECT_FALSE(space::RaycastQuad(quad, camera->ScreenPointToRay({400, 300, 0}), 5, hit))
        << "past the distance";
    EXPECT_FALSE(space::RaycastQuad(quad, camera->ScreenPointToRay({0, 0, 0}), 1000, hit))
        << "beside the quad";
    EXPECT_FALSE(space::RaycastQuad(quad, engine::Ray(own->position(), own->right()), 1000, hit))
        << "along its plane";
    EXPECT_FALSE(space::RaycastQuad(quad, engine::Ray(own->position(), -own->forward()), 1000, hit))
        << "away from it";
}

TEST(SphereTextureCoord, LongitudeAndLatitude) {
    struct Case {
        Vector3 outward;
        float u, v;
    };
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
