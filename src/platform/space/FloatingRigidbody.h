#pragma once

#include "platform/maths/Quaternion.h"
#include "platform/maths/Vector3.h"
#include "platform/maths/Vector3d.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/Registry.h"

namespace space {

class Collider;

// Axes a rigidbody may not move along or turn about (world axes).
struct RigidbodyConstraints {
    enum : int {
        None = 0,
        FreezePositionX = 1 << 1,
        FreezePositionY = 1 << 2,
        FreezePositionZ = 1 << 3,
        FreezeRotationX = 1 << 4,
        FreezeRotationY = 1 << 5,
        FreezeRotationZ = 1 << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A floating object moved by physics at every fixed step: forces, the pull of the
// enabled gravity sources (mass / distance², in scene units, towards each source),
// linear and angular drag, and rest on the terrain colliders its own collider
// reaches. A kinematic body is moved only by code. A step that would give the body a
// position, velocity or turn that is not a number is refused with a log line and
// leaves it where it was, at rest.
class FloatingRigidbody : public FloatingObject {
public:
    engine::Vector3d velocity;
    // Radians per second about each world axis.
    engine::Vector3d angularVelocity;
    float mass = 1.0f;
    // Share of the velocity lost per second (velocity × e^(−drag × dt)).
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = true;
    int constraints = RigidbodyConstraints::None;

    // The body's rotation is its transform's.
    engine::Quaternion rotation() const;
    void SetRotation(engine::Quaternion value);

    // A force for the next step, in world axes.
    void AddForce(engine::Vector3d force, ForceMode mode = ForceMode::Force);
    void AddTorque(engine::Vector3d torque, ForceMode mode = ForceMode::Force);
    // Refused (with a log line) when not finite; the velocity stays as it was.
    bool SetVelocity(engine::Vector3d value);
    // The pull of the enabled gravity sources at a point, as an acceleration.
    static engine::Vector3d GravityAt(const FloatingPosition& point);

    // Moves every enabled body by one step; the physics step calls it.
    static void StepAll(double seconds);
    static void ResetRegistry() { registry_.Clear(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Step(double seconds);
    void Integrate(double seconds);
    void RestOnTerrains();
    bool Refuse(const char* what);
    // The collider that gives the body its size: the first solid one on its object.
    const Collider* OwnCollider() const;

    engine::Vector3d pendingAcceleration_;
    engine::Vector3d pendingVelocityChange_;
    engine::Vector3d pendingAngularAcceleration_;
    engine::Vector3d pendingAngularChange_;
    FloatingPosition lastGoodPosition_;
    bool hasGoodPosition_ = false;

    static inline Registry<FloatingRigidbody> registry_;
};

}  // namespace space
