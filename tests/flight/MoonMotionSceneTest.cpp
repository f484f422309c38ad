#include <gtest/gtest.h>

#include <vector>

#include "flight/VisitSceneFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Vector3.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingOrbit.h"
#include "sector/Scene3Globals.h"

namespace {

// Below this a heading is too short to have a direction.
constexpr float kTinySqr = 1e-12f;

// The moons a planet visit builds around the ship, as the sector scene shows them.
class MoonMotionSceneTest : public VisitSceneFixture {
protected:
    static std::vector<space::FloatingOrbit*> ShownMoonOrbits() {
        std::vector<space::FloatingOrbit*> orbits;
        for (const auto& entry : Scene3Globals::RocketVisuals) {
            engine::GameObject* pivot = entry.get();
            auto* orbit = pivot ? pivot->GetComponent<space::FloatingOrbit>() : nullptr;
            if (orbit != nullptr && pivot->activeInHierarchy()) {
                orbits.push_back(orbit);
            }
        }
        return orbits;
    }

    // Degrees between the label's forward and the way from the camera to it, both seen
    // along the label's own up axis.
    static float YawOffCamera(const engine::Transform& label) {
        const engine::Vector3 up = label.up();
        const engine::Vector3 away = engine::Vector3::ProjectOnPlane(
            label.position() - space::Camera::main()->transform()->position(), up);
        const engine::Vector3 facing = engine::Vector3::ProjectOnPlane(label.forward(), up);
        // Without a heading the label cannot be said to face the camera.
        if (away.sqrMagnitude() < kTinySqr || facing.sqrMagnitude() < kTinySqr) {
            return 180.0f;
        }
        return engine::Vector3::Angle(facing, away);
    }
};

TEST_F(MoonMotionSceneTest, JupitersMoonsKeepOneFaceToThePlanetAsTheirOrbitsTurn) {
    Open("The Solar System");
    Visit("Jupiter");
    CloseTips();
    const std::vector<space::FloatingOrbit*> orbits = ShownMoonOrbits();
    ASSERT_FALSE(orbits.empty()) << "a visit to Jupiter shows its main moons";

    const auto expectFacingOrbit = [](const space::FloatingOrbit& orbit) {
        const engine::Quaternion facing =
            engine::Quaternion::AngleAxis(static_cast<float>(orbit.angle), engine::Vector3::up());
        EXPECT_LT(engine::Quaternion::Angle(orbit.transform()->localRotation, facing), 0.05f)
            << orbit.gameObject()->name << " at " << orbit.angle;
    };
    for (const space::FloatingOrbit* orbit : orbits) {
        expectFacingOrbit(*orbit);
    }
    // Wherever its orbit takes it, a moon turns with it.
    for (space::FloatingOrbit* orbit : orbits) {
        orbit->angle += 100.0;
    }
    engine::Loop::Step();
    for (const space::FloatingOrbit* orbit : orbits) {
        expectFacingOrbit(*orbit);
    }
}

TEST_F(MoonMotionSceneTest, MoonNamesTurnUprightToTheCameraWhereverTheMoonGoes) {
    Open("The Solar System");
    Visit("Jupiter");
    CloseTips();
    ASSERT_NE(space::Camera::main(), nullptr);
    std::vector<engine::Transform*> labels;
    for (const auto& entry : Scene3Globals::FlightModeTexts) {
        engine::Component* text = entry.get();
        if (text != nullptr && text->gameObject()->activeInHierarchy()) {
            labels.push_back(text->transform());
        }
    }
    ASSERT_FALSE(labels.empty()) << "Jupiter's moons carry their names";
    for (const engine::Transform* label : labels) {
        EXPECT_LT(YawOffCamera(*label), 0.5f) << label->gameObject()->name;
    }
    // The moons move round the ship, so each name has to turn again to be read.
    for (space::FloatingOrbit* orbit : ShownMoonOrbits()) {
        orbit->angle += 100.0;
        orbit->ApplyPosition();
    }
    engine::Loop::Step();
    for (const engine::Transform* label : labels) {
        EXPECT_LT(YawOffCamera(*label), 0.5f) << label->gameObject()->name;
        const engine::Vector3 upright = label->parent()->up();
        EXPECT_GT(engine::Vector3::Dot(label->up(), upright), 0.9999f)
            << label->gameObject()->name << " stays upright";
    }
}

}  // namespace
