#pragma once

#include <limits>

#include "platform/engine/Component.h"
#include "platform/maths/Ray.h"
#include "platform/maths/Vector2.h"
#include "platform/maths/Vector3.h"
#include "platform/maths/Vector3d.h"
#include "platform/space/Registry.h"

namespace engine {
class Transform;
}

namespace space {

class Collider;
class FloatingRigidbody;

// Sphere and box are exact; a mesh counts as its bounds (a box of `size` round
// `center`); a terrain is the relief of the terrain on its object.
enum class ColliderShape { Sphere, Box, Mesh, Terrain };

// What a ray met. The point and normal are in world (render) space; `collider` is
// valid until that collider is destroyed.
struct RaycastHit {
    Collider* collider = nullptr;
    engine::Vector3 point;
    engine::Vector3 normal;
    float distance = 0.0f;
    // Where on the collider's surface texture the ray met it: spheres by longitude and
    // latitude, meshes as a quad across their bounds' XY face; zero for other shapes.
    engine::Vector2 textureCoord;

    FloatingRigidbody* rigidbody() const;
    engine::Transform* transform() const;
};

// A collision shape. Enabled colliders on active objects take part in trigger
// contacts (when one side is a trigger and a rigidbody carries one of the two),
// in raycasts and, for terrains, in the rigidbodies' ground contact.
class Collider : public engine::Component {
public:
    ColliderShape shape = ColliderShape::Sphere;
    engine::Vector3 center;
    float radius = 0.5f;
    engine::Vector3 size = engine::Vector3::one();
    bool isTrigger = false;

    // The rigidbody that carries this collider: on its object or the nearest above.
    FloatingRigidbody* attachedRigidbody() const;
    // Finite, non-negative radius, size and centre. A collider without a valid shape
    // takes part in nothing; the first time it is met a log line says so.
    bool HasValidShape() const;
    // The ray against this collider alone; false past maxDistance or for a ray
    // without a direction.
    virtual bool Raycast(const engine::Ray& ray, RaycastHit& hit,
                         float maxDistance = std::numeric_limits<float>::infinity()) const;

    // World centre and scaled sizes of the shape.
    engine::Vector3d WorldCenter() const;
    double WorldRadius() const;
    engine::Vector3d WorldHalfExtents() const;
    // The radius of a sphere that holds the whole shape, round WorldCenter.
    double BoundingRadius() const;

    // Enabled colliders in the order they were enabled.
    template <class Fn>
    static void ForEachLive(Fn&& fn) {
        registry_.ForEach(fn);
    }
    static void ResetStatics() { registry_.Clear(); }

    void OnEnable() override;
    void OnDisable() override;

    // Logs once per collider that its shape is refused; true when it was logged now.
    bool ReportInvalidShape() const;
    // Orders this collider's trigger contacts; new each time it is enabled.
    unsigned contactId() const { return contactId_; }

private:
    unsigned contactId_ = 0;
    static inline Registry<Collider> registry_;
    mutable bool reportedInvalid_ = false;
};

// Receives the trigger contacts of the colliders on its object (and of the colliders
// of a rigidbody on its object): a component that wants them also derives from this.
// `other` is the collider on the far side of the contact.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace space
