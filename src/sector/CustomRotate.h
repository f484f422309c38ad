#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Vector3.h"

// Spins its object at a steady angular velocity, and holds still while a finger is down so
// that the user can look at it.
class CustomRotate : public engine::Component {
public:
    // Degrees per second about each axis.
    engine::Vector3 angularVelocity{0.0f, 1.0f, 0.0f};
    engine::Space relativeTo = engine::Space::World;
    bool isFingerDown = false;

    CustomRotate() = default;
    // A copy listens to the fingers of its own only once it is enabled.
    CustomRotate(const CustomRotate& other);

    const engine::Vector3& AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(engine::Vector3 value) { angularVelocity = value; }
    engine::Space RelativeTo() const { return relativeTo; }
    void SetRelativeTo(engine::Space value) { relativeTo = value; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Unsubscribe();

    int fingerDownListener_ = 0;
    int fingerUpListener_ = 0;
};
