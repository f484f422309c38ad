/*
 * Runs the fixed physics step and answers raycasts. Simulate moves the rigidbodies, copies the
 * live colliders into statics.volumes, tests each trigger against the other volumes, then compares
 * this step's sorted contacts with the last step's to tell listeners what began, went on or ended.
 * The order matters: volumes must be taken after the bodies move, and contacts found before they
 * are reported. The rows in statics.ignored filter contacts, while Raycast filters by its caller's
 * mask.
 */
#include "platform/space/Physics.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/space/Terrain.h"

namespace space {
namespace {

using engine::Vector3;
using engine::Vector3d;

// Guards the shifts and row lookups below, which are only defined for layers 0 to 31.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < Physics::LayerCount;
}

double Axis(const Vector3d& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

}  // namespace

Physics::Statics Physics::statics;

bool Physics::LayersMeet(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        return false;
    }
    // Each layer has a row of 32 bits where a set bit means ignored: with 3 and 5 ignored, row 3
    // holds 1u << 5 = 32, so the test is not zero and they do not meet.
    return (statics.ignored[static_cast<std::size_t>(layer1)] & (1u << layer2)) == 0;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        engine::Log::Line("Layer collision refused: layers are 0 to 31, not " +
                          std::to_string(layer1) + " and " + std::to_string(layer2));
        return;
    }
    // Used on both rows, so that the answer is the same whichever layer is named first.
    auto set = [ignore](std::uint32_t& row, int bit) {
        row = ignore ? (row | (1u << bit)) : (row & ~(1u << bit));
    };
    set(statics.ignored[static_cast<std::size_t>(layer1)], layer2);
    set(statics.ignored[static_cast<std::size_t>(layer2)], layer1);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // LayersMeet is also false for a bad layer, so validity is tested first; otherwise layer 40
    // would be reported as ignored.
    return ValidLayer(layer1) && ValidLayer(layer2) && !LayersMeet(layer1, layer2);
}

bool Physics::Raycast(const engine::Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    bool hitTriggers =
        triggers == QueryTriggerInteraction::Collide ||
        (triggers == QueryTriggerInteraction::UseGlobal && statics.queriesHitTriggers);
    bool found = false;
    float nearest = maxDistance;
    Collider::ForEachLive([&](Collider* collider) {
        int layer = collider->gameObject()->layer;
        if (!ValidLayer(layer) || (layerMask & (1 << layer)) == 0 ||
            (collider->isTrigger && !hitTriggers)) {
            return;
        }
        RaycastHit candidate;
        // Each hit shortens nearest, so later colliders compete only with the closest so far; at
        // equal distance the earlier one stays. The caller's hit is not written when nothing is
        // found.
        if (collider->Raycast(ray, candidate, nearest) &&
            (!found || candidate.distance < nearest)) {
            found = true;
            nearest = candidate.distance;
            hit = candidate;
        }
    });
    return found;
}

bool Physics::Raycast(const engine::Ray& ray, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask);
}

void Physics::EnsureStepping() {
    // A second hook would step the world twice in each fixed step.
    if (stepping_) {
        return;
    }
    stepping_ = true;
    engine::Loop::AddHook(engine::Loop::Stage::FixedStep,
                          [] { Simulate(engine::Time::fixedDeltaTime()); });
}

void Physics::Simulate(double seconds) {
    FloatingRigidbody::StepAll(seconds);
    TakeVolumes();
    FindContacts();
    ReportContacts();
}

void Physics::TakeVolumes() {
    statics.volumes.clear();
    Collider::ForEachLive([](Collider* collider) {
        // A collider left out here makes no contacts this step, so one it had under way is
        // reported as ended.
        if (!collider->HasValidShape()) {
            collider->ReportInvalidShape();
            return;
        }
        Volume volume;
        volume.collider = collider;
        volume.shape = collider->shape;
        volume.layer = collider->gameObject()->layer;
        volume.trigger = collider->isTrigger;
        // A body switched off (a ship parked on its walker) moves nothing.
        const FloatingRigidbody* body = collider->attachedRigidbody();
        // Kept for identity only: FindContacts compares these pointers and does not read through
        // them.
        volume.body = body != nullptr && body->isActiveAndEnabled() ? body : nullptr;
        // Terrain keeps the default centre and size, because Overlap asks the terrain itself for
        // the distance.
        if (volume.shape != ColliderShape::Terrain) {
            volume.centre = collider->WorldCenter();
            volume.radius = collider->BoundingRadius();
            volume.half = collider->WorldHalfExtents();
            engine::Quaternion rotation = collider->transform()->rotation();
            volume.axes = {rotation * Vector3d(1, 0, 0), rotation * Vector3d(0, 1, 0),
                           rotation * Vector3d(0, 0, 1)};
            if (volume.shape == ColliderShape::Sphere) {
                // Overlap accepts two spheres on the sum of their radii alone, so the exact radius
                // must replace the bounding one.
                volume.radius = collider->WorldRadius();
            }
        }
        statics.volumes.push_back(volume);
    });
}

namespace {

// The point of an oriented box nearest to p.
template <class Volume>
Vector3d ClosestOnBox(const Volume& box, Vector3d p) {
    Vector3d offset = p - box.centre;
    Vector3d closest = box.centre;
    for (int axis = 0; axis < 3; ++axis) {
        double along = Vector3d::Dot(offset, box.axes[static_cast<std::size_t>(axis)]);
        double h = Axis(box.half, axis);
        // Clamping keeps the point on or in the box: with a half size of 1, a point 3 along the
        // axis gives 1. A point inside the box comes back as itself, so its distance is 0.
        closest += box.axes[static_cast<std::size_t>(axis)] * std::clamp(along, -h, h);
    }
    return closest;
}

// Separating axes of two oriented boxes: the faces of each and the cross products of
// their edges. The boxes overlap unless one axis separates them.
template <class Volume>
bool BoxesOverlap(const Volume& a, const Volume& b) {
    Vector3d between = b.centre - a.centre;
    // Half the length of the box's shadow on the axis: each half extent counts by how far its
    // direction lines up with the axis.
    auto projected = [](const Volume& box, Vector3d axis) {
        double sum = 0;
        for (int i = 0; i < 3; ++i) {
            sum += Axis(box.half, i) *
                   std::fabs(Vector3d::Dot(box.axes[static_cast<std::size_t>(i)], axis));
        }
        return sum;
    };
    auto separates = [&](Vector3d axis) {
        // Parallel edges have a cross product near zero, which gives no direction to test;
        // rounding on such an axis could part boxes that do overlap.
        if (axis.sqrMagnitude() < 1e-18) {
            return false;
        }
        // The axis need not have unit length, as both sides scale with it. Two boxes of half size
        // 1 with centres 3 apart are separated, since 3 > 1 + 1; at exactly 2 they touch, which
        // counts as overlap.
        return std::fabs(Vector3d::Dot(between, axis)) > projected(a, axis) + projected(b, axis);
    };
    for (const Vector3d& axis : a.axes) {
        if (separates(axis)) {
            return false;
        }
    }
    for (const Vector3d& axis : b.axes) {
        if (separates(axis)) {
            return false;
        }
    }
    for (const Vector3d& edgeA : a.axes) {
        for (const Vector3d& edgeB : b.axes) {
            if (separates(Vector3d::Cross(edgeA, edgeB))) {
                return false;
            }
        }
    }
    return true;
}

// Mesh colliders are tested as oriented boxes, by their half extents and axes.
bool IsBox(ColliderShape shape) {
    return shape == ColliderShape::Box || shape == ColliderShape::Mesh;
}

}  // namespace

bool Physics::Overlap(const Volume& a, const Volume& b) {
    if (a.shape == ColliderShape::Terrain || b.shape == ColliderShape::Terrain) {
        const Volume& ground = a.shape == ColliderShape::Terrain ? a : b;
        const Volume& other = a.shape == ColliderShape::Terrain ? b : a;
        if (other.shape == ColliderShape::Terrain) {
            return false;
        }
        // The cast relies on the Terrain shape being set only on a TerrainCollider.
        Terrain* terrain = static_cast<TerrainCollider*>(ground.collider)->terrain();
        // The other collider meets the ground as a sphere of its radius, so a box is judged by its
        // bounding radius and not by its corners.
        return terrain != nullptr && terrain->DistanceToSurface(FloatingCamera::PositionOf(
                                         static_cast<Vector3>(other.centre))) <= other.radius;
    }
    // Bounding spheres first: most pairs are far apart.
    double reach = a.radius + b.radius;
    if ((a.centre - b.centre).sqrMagnitude() > reach * reach) {
        return false;
    }
    if (a.shape == ColliderShape::Sphere && b.shape == ColliderShape::Sphere) {
        return true;
    }
    if (IsBox(a.shape) && IsBox(b.shape)) {
        return BoxesOverlap(a, b);
    }
    // What is left is handled as a box against a sphere; they overlap when the box's nearest point
    // lies within the sphere's radius.
    const Volume& box = IsBox(a.shape) ? a : b;
    const Volume& sphere = IsBox(a.shape) ? b : a;
    return (ClosestOnBox(box, sphere.centre) - sphere.centre).sqrMagnitude() <=
           sphere.radius * sphere.radius;
}

void Physics::FindContacts() {
    statics.current.clear();
    const auto& volumes = statics.volumes;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        const Volume& trigger = volumes[i];
        if (!trigger.trigger) {
            continue;
        }
        // The whole list is walked, not just the entries after i, since a solid collider that
        // comes before the trigger would otherwise be missed.
        for (std::size_t j = 0; j < volumes.size(); ++j) {
            const Volume& other = volumes[j];
            // A pair of triggers is met once, from the first of the two.
            if (j == i || (other.trigger && j < i)) {
                continue;
            }
            // Something must move for a contact: one side carries a rigidbody, and
            // colliders of one body never touch each other.
            if ((trigger.body == nullptr && other.body == nullptr) ||
                (trigger.body != nullptr && trigger.body == other.body) ||
                !LayersMeet(trigger.layer, other.layer) || !Overlap(trigger, other)) {
                continue;
            }
            // Ordering the two ids gives a pair one key, whichever side was the trigger: ids 7 and
            // 3 make 3 in the high half and 7 in the low half. That is how ReportContacts knows
            // the pair again in the next step.
            unsigned first = std::min(trigger.collider->contactId(), other.collider->contactId());
            unsigned second = std::max(trigger.collider->contactId(), other.collider->contactId());
            Collider* a =
                trigger.collider->contactId() == first ? trigger.collider : other.collider;
            Collider* b = a == trigger.collider ? other.collider : trigger.collider;
            statics.current.push_back({(std::uint64_t{first} << 32) | second, a, b});
        }
    }
    // The merge in ReportContacts needs ascending keys. The list stays in this order when it
    // serves as the previous one in the next step.
    std::sort(statics.current.begin(), statics.current.end(),
              [](const Contact& x, const Contact& y) { return x.key < y.key; });
}

void Physics::ReportContacts() {
    // Both lists are sorted by key: one walk finds what began, went on and ended.
    std::swap(statics.previous, statics.current);
    // After the swap, previous holds this step's contacts, which ContactCount reads, and current
    // holds the old ones until the next FindContacts clears it.
    const auto& now = statics.previous;
    const auto& before = statics.current;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < now.size() || j < before.size()) {
        // The smaller key is taken first. With keys 2 and 5 before and 5 and 9 now, 2 exits, 5
        // stays and 9 enters.
        if (j == before.size() || (i < now.size() && now[i].key < before[j].key)) {
            Report(now[i++], Phase::Enter);
        } else if (i == now.size() || before[j].key < now[i].key) {
            Report(before[j++], Phase::Exit);
        } else {
            Report(now[i++], Phase::Stay);
            ++j;
        }
    }
}

void Physics::Report(const Contact& contact, Phase phase) {
    Collider* first = contact.first.get();
    Collider* second = contact.second.get();
    // A destroyed side has no collider left to name, so a contact with it ends
    // unheard; a disabled side still names itself, and both hear the end.
    if (first != nullptr && second != nullptr) {
        Tell(*first, *second, phase);
        // The first side's listener may have destroyed the second.
        if ((second = contact.second.get()) != nullptr && (first = contact.first.get())) {
            Tell(*second, *first, phase);
        }
    }
}

void Physics::Tell(Collider& receiver, Collider& other, Phase phase) {
    // A listener may destroy the other collider; keep is then empty and the remaining listeners
    // are skipped instead of being handed a dead reference.
    engine::Ref<Collider> keep(&other);
    auto notify = [&](engine::GameObject* object) {
        // Walked by index: a listener may add components as it runs.
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            engine::Component* component = object->components()[i].get();
            auto* listener = dynamic_cast<TriggerListener*>(component);
            if (listener == nullptr || !component->isActiveAndEnabled() || !keep) {
                continue;
            }
            // A standard exception from one listener is logged here, so the listeners after it and
            // the rest of the contacts are still served.
            try {
                if (phase == Phase::Enter) {
                    listener->OnTriggerEnter(other);
                } else if (phase == Phase::Stay) {
                    listener->OnTriggerStay(other);
                } else {
                    listener->OnTriggerExit(other);
                }
            } catch (const std::exception& error) {
                engine::Log::Line("Exception in " + component->TypeName() +
                                  " trigger contact: " + error.what());
            }
        }
    };
    // Taken before the listeners run, to tell afterwards whether the receiver is still there to be
    // asked for its body.
    engine::Ref<Collider> self(&receiver);
    notify(receiver.gameObject());
    FloatingRigidbody* body = self ? receiver.attachedRigidbody() : nullptr;
    // A collider may sit on a different object from its body, whose listeners hear the contact
    // too. When both are one object it has been told already and must not hear it twice.
    if (body != nullptr && keep && body->gameObject() != receiver.gameObject()) {
        notify(body->gameObject());
    }
}

void Physics::ResetStatics() {
    // Drops the contacts under way without an exit call, clears the ignored layers and starts
    // contact ids from 1 again.
    statics = Statics{};
    Collider::ResetStatics();
    FloatingRigidbody::ResetRegistry();
}

}  // namespace space
