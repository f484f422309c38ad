/*
 * Checks the height a terrain gives for a direction, and what rests on it: normals, distances to
 * the surface, collider chunks and objects that stand on the ground. Height is the radius plus
 * what the enabled layers add, simplex noise or a height map, and a changed layer field shows in
 * the next query. GetHeight works in the terrain's own space, while the distance and surface point
 * queries go through its transform. Chunks are built over frames, so their test steps the loop
 * between asking and checking.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Destroy.h"
#include "platform/engine/Loop.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/PhysicsFixture.h"
#include "platform/space/SimplexNoise.h"
#include "platform/space/TerrainObjectScatterer.h"

namespace {

using engine::Vector3d;
using space::FloatingPosition;

std::vector<Vector3d> Directions() {
    std::vector<Vector3d> result;
    for (int i = 0; i < 64; ++i) {
        // Spread over the sphere by a golden-angle spiral.
        double y = 1.0 - (i + 0.5) / 32.0;
        // y runs from 0.984 down to -0.984, so no direction falls on a pole and ring stays above
        // zero.
        double ring = std::sqrt(1.0 - y * y);
        double angle = i * 2.399963229728653;
        result.emplace_back(ring * std::cos(angle), y, ring * std::sin(angle));
    }
    return result;
}

class TerrainShapeTest : public PhysicsTest {
protected:
    space::TerrainSimplexLayer* AddNoise(space::Terrain* terrain, float amplitude, float frequency,
                                         bool ridged = false, int seed = 0) {
        auto* layer = terrain->gameObject()->AddComponent<space::TerrainSimplexLayer>();
        layer->amplitude = amplitude;
        layer->frequency = frequency;
        layer->ridged = ridged;
        layer->seed = seed;
        return layer;
    }
};

TEST_F(TerrainShapeTest, APlainSphereIsItsRadiusEverywhere) {
    space::Terrain* moon = MakeTerrain("Moon", 50.0, {10, 0, 0});
    for (const Vector3d& d : Directions()) {
        EXPECT_DOUBLE_EQ(moon->GetHeight(d * 3.0), 50.0);
        EXPECT_NEAR((moon->GetNormal(d) - d).magnitude(), 0.0, 1e-6);
    }
    // A zero vector names no direction, yet the height must still be the radius.
    EXPECT_DOUBLE_EQ(moon->GetHeight(Vector3d::zero()), 50.0);
    // The centre is at x = 10, so the point is 80 from it and 30 above the radius of 50.
    EXPECT_NEAR(moon->DistanceToSurface(FloatingPosition(10, 80, 0)), 30.0, 1e-9);
    EXPECT_EQ(moon->GetSurfacePoint(FloatingPosition(10, -80, 0)), FloatingPosition(10, -50, 0));
}

TEST_F(TerrainShapeTest, NoiseLayersRaiseTheSurfaceWithinTheirAmplitudeTheSameWayEveryTime) {
    struct Case {
        const char* what;
        bool ridged;
        double low;
        double high;
    };
    // Plain noise goes both ways, so it may dig as deep as it rises; ridged noise only adds.
    for (const Case& c : {Case{"hills", false, -20.0, 20.0}, Case{"ridges", true, 0.0, 20.0}}) {
        space::Terrain* a = MakeTerrain("A", 1000.0);
        // The second terrain stands elsewhere with the same layers: relief depends on the
        // direction from the terrain's own centre, not on the place in the world.
        space::Terrain* b = MakeTerrain("B", 1000.0, {5000, 0, 0});
        AddNoise(a, 20.0f, 8.0f, c.ridged);
        AddNoise(b, 20.0f, 8.0f, c.ridged);
        double lowest = 1e9;
        double highest = -1e9;
        for (const Vector3d& d : Directions()) {
            double relief = a->GetHeight(d) - 1000.0;
            EXPECT_GE(relief, c.low) << c.what;
            EXPECT_LE(relief, c.high) << c.what;
            EXPECT_DOUBLE_EQ(a->GetHeight(d), b->GetHeight(d)) << c.what << ": same layers";
            lowest = std::min(lowest, relief);
            highest = std::max(highest, relief);
        }
        EXPECT_GT(highest - lowest, 5.0) << c.what << ": the relief varies";
        // Removed at once, so the next case doesn't share the scene with these two.
        engine::DestroyImmediate(a->gameObject());
        engine::DestroyImmediate(b->gameObject());
    }
}

TEST_F(TerrainShapeTest, SeedOctavesAndTheSwitchChangeTheRelief) {
    space::Terrain* planet = MakeTerrain("Planet", 1000.0);
    space::TerrainSimplexLayer* layer = AddNoise(planet, 20.0f, 8.0f);
    Vector3d d = Vector3d(0.3, 0.5, -0.8).normalized();
    double first = planet->GetHeight(d);
    layer->seed = 7;
    EXPECT_NE(planet->GetHeight(d), first);
    // The seed goes back to its first value, so the next difference comes from the octaves alone.
    layer->seed = 0;
    layer->octaves = 1;
    EXPECT_NE(planet->GetHeight(d), first);
    layer->octaves = 0;
    EXPECT_DOUBLE_EQ(planet->GetHeight(d), 1000.0);
    layer->octaves = 4;
    layer->amplitude = std::numeric_limits<float>::quiet_NaN();
    EXPECT_DOUBLE_EQ(planet->GetHeight(d), 1000.0) << "a layer that is not a number adds nothing";
    // A finite amplitude again, so the flat height that follows comes from the switch.
    layer->amplitude = 20.0f;
    layer->SetEnabled(false);
    EXPECT_DOUBLE_EQ(planet->GetHeight(d), 1000.0);
}

TEST_F(TerrainShapeTest, HeightMapsDisplaceByLatitudeAndLongitude) {
    space::Terrain* planet = MakeTerrain("Planet", 1000.0);
    auto* map = planet->gameObject()->AddComponent<space::TerrainHeightMapLayer>();
    map->displacement = 200.0f;
    EXPECT_DOUBLE_EQ(planet->GetHeight(Vector3d(0, 1, 0)), 1000.0) << "no heights yet";
    // Two rows: the southern half low, the northern half high.
    ASSERT_TRUE(map->heights.Set(4, 2, {0, 0, 0, 0, 1, 1, 1, 1}));
    // A displacement of 200 times the sample is added to 1000: 1 gives 1200 at the north pole, 0
    // leaves the south pole at 1000, and the equator, midway between the rows, gets half, 1100.
    EXPECT_DOUBLE_EQ(planet->GetHeight(Vector3d(0, 1, 0)), 1200.0);
    EXPECT_DOUBLE_EQ(planet->GetHeight(Vector3d(0, -1, 0)), 1000.0);
    EXPECT_NEAR(planet->GetHeight(Vector3d(1, 0, 0)), 1100.0, 1e-9) << "the equator is between";
    map->displacement = -200.0f;
    EXPECT_DOUBLE_EQ(planet->GetHeight(Vector3d(0, 1, 0)), 800.0);

    // A readable texture serves when no heights are set: its red channel.
    map->heights.Clear();
    map->heightTexture = std::make_shared<engine::Texture>(4, 2, engine::TextureFormat::RGB24);
    map->heightTexture->SetPixels(std::vector<engine::Color>(8, engine::Color::black()));
    // Pixel row 1 is the northern one, as in the height field; red reads as 1 and black as 0.
    map->heightTexture->SetPixels(0, 1, 4, 1, std::vector<engine::Color>(4, engine::Color::red()));
    EXPECT_NEAR(planet->GetHeight(Vector3d(0, 1, 0)), 800.0, 1e-4);
    EXPECT_NEAR(planet->GetHeight(Vector3d(0, -1, 0)), 1000.0, 1e-4);
    map->heightTexture->isReadable = false;
    EXPECT_DOUBLE_EQ(planet->GetHeight(Vector3d(0, 1, 0)), 1000.0) << "texels on the device only";
    // The unreadable texture is still attached, so the height field has to take precedence.
    ASSERT_TRUE(map->heights.Set(4, 2, {0, 0, 0, 0, 1, 1, 1, 1}));
    // The slope between the rows tilts the normal towards the south.
    map->displacement = 200.0f;
    EXPECT_LT(planet->GetNormal(Vector3d(1, 0, 0)).y, -0.05);
}

TEST_F(TerrainShapeTest, BadHeightFieldsAreRefusedAndTheOldOneStays) {
    space::HeightField field;
    ASSERT_TRUE(field.Set(2, 1, {0.25f, 0.75f}));
    struct Case {
        const char* what;
        int width;
        int height;
        std::vector<float> samples;
    };
    for (const Case& c : {
             Case{"too few samples", 2, 2, {0, 0, 0}},
             Case{"a zero size", 0, 1, {}},
             Case{"above one", 1, 1, {1.5f}},
             Case{"not a number", 1, 1, {std::numeric_limits<float>::quiet_NaN()}},
         }) {
        std::string error;
        EXPECT_FALSE(field.Set(c.width, c.height, c.samples, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(field.width(), 2) << c.what;
        // In a field two samples wide, 0.25 is the centre of the first column, so 0.25 comes back
        // unblended if the old samples survived.
        EXPECT_DOUBLE_EQ(field.Sample(0.25, 0.5), 0.25) << c.what;
    }
}

TEST_F(TerrainShapeTest, TheReliefTurnsAndStretchesWithTheTransform) {
    space::Terrain* planet = MakeTerrain("Planet", 100.0);
    AddNoise(planet, 10.0f, 3.0f);
    Vector3d local = Vector3d(0, 0, 1);
    double height = planet->GetHeight(local);
    planet->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // The terrain's own forward now points along world x.
    EXPECT_NEAR(planet->DistanceToSurface(FloatingPosition(300, 0, 0)), 300.0 - height, 1e-4);
    planet->transform()->SetRotation(engine::Quaternion::identity());
    planet->transform()->localScale = engine::Vector3(1, 1, 2);
    // The scale of 2 along z doubles radius and relief alike, so a height of 104 would put the
    // surface at 208.
    EXPECT_NEAR(planet->DistanceToSurface(FloatingPosition(0, 0, 300)), 300.0 - 2 * height, 1e-4);
    EXPECT_NEAR(planet->GetWorldSurfacePoint({0, 0, 300}).z, 2 * height, 1e-2);
}

TEST_F(TerrainShapeTest, SimplexNoiseStaysInRangeAndIsSmooth) {
    double lowest = 1;
    double highest = -1;
    for (double x = -3; x <= 3; x += 0.37) {
        for (double y = -3; y <= 3; y += 0.41) {
            double value = space::SimplexNoise::Noise(x, y, 0.5 * x - y);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            // A shift of 1e-6 may change the value by at most 1e-4, so a jump between cells would
            // show.
            double near = space::SimplexNoise::Noise(x + 1e-6, y, 0.5 * x - y);
            EXPECT_NEAR(value, near, 1e-4) << x << "," << y;
        }
    }
    EXPECT_GE(lowest, -1.0);
    EXPECT_LE(highest, 1.0);
    // Noise that was nearly flat would pass the range checks, so a spread past 0.3 each way is
    // asked for.
    EXPECT_LT(lowest, -0.3);
    EXPECT_GT(highest, 0.3);
    EXPECT_EQ(space::SimplexNoise::Noise(std::numeric_limits<double>::infinity(), 0, 0), 0.0);
}

TEST_F(TerrainShapeTest, TheColliderChunkUnderAPointIsReadyOnALaterFrame) {
    space::Terrain* planet = MakeTerrain("Planet", 100.0);
    auto* collider = planet->GetComponent<space::TerrainCollider>();
    collider->detail = 4;
    std::vector<space::TerrainCollider*> heard;
    // The listener is registered on the class, not on this collider, and holds a reference to the
    // local vector, so it must be removed before the test returns.
    int id = space::TerrainCollider::AddChunkReadyListener(
        [&](space::TerrainCollider& ready) { heard.push_back(&ready); });
    engine::Loop::Step();
    EXPECT_TRUE(heard.empty()) << "nothing asked for, nothing built";

    // Asking only queues the work: ready is false until the next step has built the chunk.
    collider->RequestChunkAt(FloatingPosition(0, 150, 0));
    EXPECT_FALSE(collider->ready);
    engine::Loop::Step();
    EXPECT_TRUE(collider->ready);
    EXPECT_EQ(heard, (std::vector<space::TerrainCollider*>{collider}));
    // A centimetre aside is over the same chunk, so nothing is built and the listener isn't called
    // again.
    collider->RequestChunkAt(FloatingPosition(0.01, 150, 0.01));
    engine::Loop::Run(2);
    EXPECT_EQ(heard.size(), 1u) << "the same chunk is built once";

    // The floating camera moving over another face asks for its chunk.
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<space::FloatingCamera>();
    // Above the +x side, away from the chunk under +y that is already built.
    camera->transform()->SetPosition({150, 0, 0});
    engine::Loop::Step();
    EXPECT_FALSE(collider->ready) << "asked in this frame, built in the next";
    engine::Loop::Step();
    EXPECT_TRUE(collider->ready);
    EXPECT_EQ(heard.size(), 2u);
    space::TerrainCollider::RemoveChunkReadyListener(id);
}

TEST_F(TerrainShapeTest, ATerrainObjectStandsOnItsTerrainWhileEnabled) {
    space::Terrain* planet = MakeTerrain("Planet", 100.0);
    AddNoise(planet, 4.0f, 3.0f);
    // A second terrain in the scene, to show that the object keeps to the one it was given.
    MakeTerrain("Far", 10.0, {1000, 0, 0});
    auto* flag = engine::GameObject::Create("Flag");
    // About 124 from the centre, while the relief ends at 104, so the object has to come down.
    flag->transform()->SetPosition({30, 120, 0});
    auto* keeper = flag->AddComponent<space::TerrainObject>();
    keeper->terrain = planet;
    keeper->heightOffset = 0.5f;
    engine::Loop::Step();
    FloatingPosition at = space::FloatingCamera::PositionOf(flag->transform()->position());
    EXPECT_NEAR(planet->DistanceToSurface(at), 0.5, 1e-3);
    engine::Vector3 normal = static_cast<engine::Vector3>(planet->GetWorldNormal(at));
    // A dot product of 0.9999 allows a tilt of about 0.8 degrees.
    EXPECT_GT(engine::Vector3::Dot(flag->transform()->up(), normal), 0.9999f) << "stands upright";

    keeper->SetEnabled(false);
    flag->transform()->SetPosition({30, 140, 0});
    engine::Loop::Step();
    EXPECT_FLOAT_EQ(flag->transform()->position().y, 140.0f) << "left where it was put";
}

}  // namespace
