/*
 * Raycast rejects unusable input, runs the test for the collider's shape and fills the hit only
 * once the distance is accepted. The intersection runs in double precision on world-scaled sizes,
 * and the results are narrowed to float at the end. Spheres are tested in world axes, boxes and
 * meshes in the box's own axes. Enabling and disabling moves the collider in and out of the shared
 * registry.
 */
#include "platform/space/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/space/ParentWalk.h"
#include "platform/space/Physics.h"
#include "platform/space/SurfaceCoordinates.h"

namespace space {
namespace {

using engine::Vector3;
using engine::Vector3d;

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vector3d Abs(Vector3d v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

double Component(const Vector3d& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Ray against a sphere: the crossing where it enters. A ray that starts inside meets
// nothing, as with the engine's own queries.
bool RaySphere(Vector3d origin, Vector3d direction, Vector3d centre, double radius, double& t) {
    Vector3d offset = origin - centre;
    // Solves t*t + 2*b*t + c = 0, which holds only for a direction of length 1. From 5 units
    // before the centre of a sphere of radius 1, b = -5, c = 24 and the discriminant is 1, so t =
    // 4.
    double b = Vector3d::Dot(offset, direction);
    double c = Vector3d::Dot(offset, offset) - radius * radius;
    double discriminant = b * b - c;
    // A negative c means the start is inside; a negative discriminant means the line misses.
    if (c < 0 || discriminant < 0) {
        return false;
    }
    t = -b - std::sqrt(discriminant);
    // A negative t puts the sphere behind the start.
    return t >= 0;
}

// Ray against an axis-aligned box round the origin (the box's own axes), by slabs.
// Gives the distance and the axis (signed, 1-based) of the face met; a ray that starts
// inside meets nothing.
bool RayBox(Vector3d origin, Vector3d direction, Vector3d half, double& t, int& face) {
    // Starting at 0 with no face means only an entry ahead of the start can set one.
    double nearest = 0.0;
    double farthest = std::numeric_limits<double>::infinity();
    face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        double o = Component(origin, axis);
        double d = Component(direction, axis);
        double h = Component(half, axis);
        // Parallel to this pair of faces, the ray is either between them all the way or never, and
        // dividing by d would be meaningless.
        if (std::fabs(d) < 1e-12) {
            if (std::fabs(o) > h) {
                return false;
            }
            continue;
        }
        double t1 = (-h - o) / d;
        double t2 = (h - o) / d;
        // Moving towards +x, the ray enters by the -x face: from x = -3 with half size 1, t1 = 2,
        // t2 = 4 and face = -1. Moving the other way swaps the two and the sign.
        int sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > nearest) {
            nearest = t1;
            face = sign * (axis + 1);
        }
        farthest = std::min(farthest, t2);
        if (nearest > farthest) {
            return false;
        }
    }
    t = nearest;
    // From inside, every entry lies behind the start, so face is still 0.
    return face != 0;
}

}  // namespace

FloatingRigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

engine::Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

FloatingRigidbody* Collider::attachedRigidbody() const {
    return NearestInParents<FloatingRigidbody>(*this);
}

bool Collider::HasValidShape() const {
    // The fields are checked whatever the shape, so a box with a negative radius is invalid too.
    // Zero sizes pass, and the centre may be negative.
    return Finite(center) && std::isfinite(radius) && radius >= 0 && Finite(size) && size.x >= 0 &&
           size.y >= 0 && size.z >= 0;
}

bool Collider::ReportInvalidShape() const {
    // Returns true only for the call that writes the log line, so a collider tested repeatedly
    // does not flood the log.
    if (reportedInvalid_) {
        return false;
    }
    reportedInvalid_ = true;
    engine::Log::Line("Collider on " + name() +
                      " refused: its radius, size or centre is negative or not a number");
    return true;
}

Vector3d Collider::WorldCenter() const {
    return Vector3d(transform()->TransformPoint(center));
}

double Collider::WorldRadius() const {
    Vector3 scale = transform()->lossyScale();
    // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 with scale
    // (1, -2, 1) gives 1.
    double largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return static_cast<double>(radius) * largest;
}

Vector3d Collider::WorldHalfExtents() const {
    // A mirrored scale would make the extents negative and turn the slabs inside out; size 2 at
    // scale -3 gives 3.
    return Abs(Vector3d(Vector3::Scale(size, transform()->lossyScale()))) * 0.5;
}

double Collider::BoundingRadius() const {
    switch (shape) {
        case ColliderShape::Sphere:
            return WorldRadius();
        case ColliderShape::Box:
        case ColliderShape::Mesh:
            // The half diagonal reaches the corners, so it holds at any rotation: half extents 3,
            // 4, 0 give 5.
            return WorldHalfExtents().magnitude();
        case ColliderShape::Terrain:
            break;
    }
    // Terrain gets no finite bound, so a distance test on this radius cannot rule it out.
    return std::numeric_limits<double>::infinity();
}

bool Collider::Raycast(const engine::Ray& ray, RaycastHit& hit, float maxDistance) const {
    // A NaN maxDistance must be refused here, because t > NaN is false and would let a hit at any
    // distance through.
    if (ray.direction == Vector3::zero() || !Finite(ray.origin) || !HasValidShape() ||
        std::isnan(maxDistance)) {
        return false;
    }
    Vector3d origin(ray.origin);
    Vector3d direction(ray.direction);
    double t = 0;
    Vector3d normal;
    engine::Vector2 textureCoord;
    if (shape == ColliderShape::Sphere) {
        Vector3d centre = WorldCenter();
        if (!RaySphere(origin, direction, centre, WorldRadius(), t)) {
            return false;
        }
        normal = (origin + direction * t - centre).normalized();
    } else if (shape == ColliderShape::Box || shape == ColliderShape::Mesh) {
        engine::Quaternion rotation = transform()->rotation();
        engine::Quaternion inverse = engine::Quaternion::Inverse(rotation);
        // Rotation keeps lengths, so the t found in the box's axes also holds along the world ray.
        Vector3d localOrigin = inverse * (origin - WorldCenter());
        Vector3d localDirection = inverse * direction;
        int face = 0;
        if (!RayBox(localOrigin, localDirection, WorldHalfExtents(), t, face) || face == 0) {
            return false;
        }
        Vector3d axis;
        // Decodes the signed face: -2 gives index 1 and sign -1, the normal (0, -1, 0), which is
        // then turned back to world axes.
        int index = std::abs(face) - 1;
        double sign = face > 0 ? 1.0 : -1.0;
        axis = index == 0 ? Vector3d(sign, 0, 0)
                          : (index == 1 ? Vector3d(0, sign, 0) : Vector3d(0, 0, sign));
        normal = rotation * axis;
        if (shape == ColliderShape::Mesh) {
            textureCoord = QuadTextureCoord(localOrigin + localDirection * t, WorldHalfExtents());
        }
    } else {
        // Terrain is not met by this query.
        return false;
    }
    if (t > maxDistance) {
        return false;
    }
    // Written only from here on, so the caller's hit is untouched whenever false is returned.
    hit = RaycastHit{};
    hit.collider = const_cast<Collider*>(this);
    hit.distance = static_cast<float>(t);
    hit.point = static_cast<Vector3>(origin + direction * t);
    hit.normal = static_cast<Vector3>(normal);
    // A sphere's coordinates come from the normal in the object's own axes, so they turn with the
    // object.
    hit.textureCoord = shape == ColliderShape::Sphere
                           ? SphereTextureCoord(transform()->InverseTransformDirection(hit.normal))
                           : textureCoord;
    return true;
}

// The contact number is drawn before the collider enters the registry, so nothing finds it there
// under its old one.
void Collider::OnEnable() {
    // A fresh number each time: contacts from before a disable are over.
    contactId_ = Physics::NextContactId();
    registry_.Add(this);
    Physics::EnsureStepping();
}

void Collider::OnDisable() {
    // Its contacts end at the next step, which tells the other side.
    registry_.Remove(this);
}

}  // namespace space
