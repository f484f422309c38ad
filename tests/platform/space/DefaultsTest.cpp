/*
 * Pins down the starting values and small behaviours of the space components. Plain settings are
 * compared in one table, on components built without a game object. Behaviour that depends on
 * registration or on passing frames uses components added to game objects, so that static lookups
 * such as FindNearest and Instances can find them and the loop can advance them.
 */
#include <gtest/gtest.h>

#include "platform/engine/Destroy.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/AutoRotate.h"
#include "platform/space/CloudSphere.h"
#include "platform/space/Collider.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/GasGiant.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Light.h"
#include "platform/space/LodGroup.h"
#include "platform/space/ParticleSystem.h"
#include "platform/space/Planet.h"
#include "platform/space/Ring.h"
#include "platform/space/SpaceTest.h"
#include "platform/space/Starfield.h"
#include "platform/space/Terrain.h"
#include "platform/space/TerrainObjectScatterer.h"

namespace {

using engine::GameObject;

class SpaceDefaultsTest : public SpaceTest {};

TEST_F(SpaceDefaultsTest, PropertyBagsStartAtEngineDefaults) {
    // Both sides are held as double so that one loop can compare integers and floats. A float
    // setting needs a float literal here: 0.1f widens to a different double than 0.1, and the
    // comparison would fail.
    struct Case {
        const char* what;
        double actual;
        double expected;
    };
    space::StarfieldSpiral spiral;
    space::SimpleBelt belt;
    space::Atmosphere atmosphere;
    space::AtmosphereScatteringTex scattering;
    space::Ring ring;
    space::Terrain terrain;
    space::FloatingScaler scaler;
    space::ParticleSystem particles;
    space::Thruster thruster;
    space::Light light;
    space::GravitySource gravity;
    for (const Case& c : {
             Case{"starfield count", static_cast<double>(spiral.starCount), 1000},
             Case{"spiral arms", static_cast<double>(spiral.armCount), 2},
             Case{"belt outer radius", belt.outerRadius, 2},
             Case{"atmosphere height", atmosphere.height, 0.1f},
             Case{"scattering red", scattering.sunsetSharpness.x, 2},
             Case{"ring inner", ring.radiusInner, 1},
             Case{"terrain resolution", static_cast<double>(terrain.resolution), 10},
             Case{"scaler range (m)", scaler.range.meters(), 1.496e11},
             Case{"particle lifetime", particles.startLifetime, 5},
             Case{"thruster length", thruster.throttleScale.x, 1},
             Case{"light intensity", light.intensity, 1},
             Case{"gravity mass", gravity.mass, 100},
         }) {
        // The label tells which row failed, since the rows share this line.
        EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.what;
    }
}

// Each call counts, even when nothing changed since the last one.
TEST_F(SpaceDefaultsTest, RebuildsAreCounted) {
    space::StarfieldNebula nebula;
    nebula.RebuildMesh();
    nebula.RebuildMesh();
    EXPECT_EQ(nebula.meshRebuiltCount(), 2);
}

TEST_F(SpaceDefaultsTest, ScalerGrowsOnlyBeyondItsRange) {
    space::FloatingScaler scaler;
    scaler.range = space::FloatingLength(10.0);
    scaler.multiplier = 0.5;
    EXPECT_DOUBLE_EQ(scaler.ScaleFactor(5.0), 1.0);
    EXPECT_DOUBLE_EQ(scaler.ScaleFactor(10.0), 1.0);
    // The expected values fit 1 + multiplier * (distance - range) / range: at 30 that is 1 + 0.5 *
    // 20 / 10 = 2. Up to and including the range the factor stays at 1.
    EXPECT_DOUBLE_EQ(scaler.ScaleFactor(30.0), 2.0);
}

TEST_F(SpaceDefaultsTest, TidallyLockedScatterPlacesOnlyOnTheTerminatorBand) {
    space::TerrainObjectScatterer scatterer;
    // With the flag off this direction is accepted; once it is on, x = 1 is among the refused ones
    // below.
    EXPECT_TRUE(scatterer.CanPlaceAt({1.0f, 0.0f, 0.0f}));
    scatterer.isTidalLockEarthlike = true;
    // The band is 0.1 to 0.5 in the size of x, both ends included and on both sides of zero. The
    // other component makes each direction unit length, and it is put in y or z in turn to show
    // that only x matters.
    for (float x : {0.1f, 0.3f, 0.5f}) {
        EXPECT_TRUE(scatterer.CanPlaceAt({x, std::sqrt(1.0f - x * x), 0.0f})) << x;
        EXPECT_TRUE(scatterer.CanPlaceAt({-x, 0.0f, std::sqrt(1.0f - x * x)})) << x;
    }
    for (float x : {0.0f, 0.09f, 0.51f, 1.0f}) {
        EXPECT_FALSE(scatterer.CanPlaceAt({x, std::sqrt(1.0f - x * x), 0.0f})) << x;
    }
}

TEST_F(SpaceDefaultsTest, NearestTerrainAndSurfaceDistance) {
    // With no terrain at all the distance is infinite and the nearest is null, so callers must
    // handle both.
    EXPECT_TRUE(std::isinf(space::Terrain::DistanceToNearestSurface(space::FloatingPosition())));
    EXPECT_EQ(space::Terrain::FindNearest(space::FloatingPosition()), nullptr);
    auto* small = GameObject::Create("Moon")->AddComponent<space::Terrain>();
    small->radius = 10.0;
    small->transform()->SetPosition({100.0f, 0.0f, 0.0f});
    auto* large = GameObject::Create("Planet")->AddComponent<space::Terrain>();
    large->radius = 50.0;
    large->transform()->SetPosition({-100.0f, 0.0f, 0.0f});
    // Both centres are 100 away, so distance to the surface decides: 100 - 50 = 50 for the large
    // one against 100 - 10 = 90 for the small one.
    EXPECT_EQ(space::Terrain::FindNearest(space::FloatingPosition()), large);
    EXPECT_DOUBLE_EQ(space::Terrain::DistanceToNearestSurface(space::FloatingPosition()), 50.0);
    // A disabled terrain is left out of the search.
    large->SetEnabled(false);
    EXPECT_EQ(space::Terrain::FindNearest(space::FloatingPosition()), small);
}

TEST_F(SpaceDefaultsTest, GravitySourcesKeepTheirPlaceWhenSwitchedOff) {
    auto* first = GameObject::Create("A")->AddComponent<space::GravitySource>();
    auto* second = GameObject::Create("B")->AddComponent<space::GravitySource>();
    first->SetEnabled(false);
    // Disabling keeps a source in Instances, at its old place, and drops it from EnabledInstances
    // only. Destroying its object removes it from Instances.
    EXPECT_EQ(space::GravitySource::Instances(),
              (std::vector<space::GravitySource*>{first, second}));
    EXPECT_EQ(space::GravitySource::EnabledInstances(),
              (std::vector<space::GravitySource*>{second}));
    engine::DestroyImmediate(second->gameObject());
    EXPECT_EQ(space::GravitySource::Instances(), (std::vector<space::GravitySource*>{first}));
}

TEST_F(SpaceDefaultsTest, ParticlesPlayPauseAndStop) {
    auto* particles = GameObject::Create("Jet")->AddComponent<space::ParticleSystem>();
    particles->emissionRate = 4.0f;
    particles->simulationSpeed = 2.0f;
    // The system starts playing without a call to Play.
    EXPECT_TRUE(particles->isPlaying());
    engine::Loop::Run(4);  // 0.5 s at double speed: 1 s of emission
    EXPECT_EQ(particles->emittedCount(), 4);
    particles->Pause();
    engine::Loop::Run(4);
    EXPECT_TRUE(particles->isPaused());
    EXPECT_EQ(particles->emittedCount(), 4);
    particles->Play();  // resumes
    // Pause keeps the clock, so Play carries on from 1 s. Stop clears it, so the next Play begins
    // at 0.
    EXPECT_DOUBLE_EQ(particles->time(), 1.0);
    particles->Stop();
    particles->Play();  // restarts
    EXPECT_DOUBLE_EQ(particles->time(), 0.0);
}

}  // namespace
