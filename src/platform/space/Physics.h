#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/maths/Ray.h"
#include "platform/space/Collider.h"

namespace space {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The physics of the floating world, stepped once per fixed step after FixedUpdate:
// rigidbodies move (forces, gravity of the gravity sources, drag) and rest on
// terrain colliders, then trigger contacts are found and reported. Layers decide
// which colliders meet: two layers whose collision is ignored never touch, and a
// raycast meets only the layers of its mask.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr int LayerCount = 32;

    // The nearest collider the ray meets within maxDistance on the mask's layers.
    // A ray without a direction, or a NaN distance, meets nothing.
    static bool Raycast(const engine::Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const engine::Ray& ray,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultRaycastLayers);

    // Layers out of 0..31 are refused with a log line.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Whether queries meet trigger colliders unless told otherwise.
    static bool queriesHitTriggers() { return statics.queriesHitTriggers; }
    static void SetQueriesHitTriggers(bool value) { statics.queriesHitTriggers = value; }

    // One step of `seconds`; the frame loop calls it after every FixedUpdate pass.
    static void Simulate(double seconds);
    // Installs the step in the frame loop, once.
    static void EnsureStepping();
    static unsigned NextContactId() { return ++statics.lastContactId; }
    // Trigger contacts under way (each pair once).
    static std::size_t ContactCount() { return statics.previous.size(); }

    static void ResetStatics();

private:
    struct Contact {
        std::uint64_t key = 0;
        engine::Ref<Collider> first;
        engine::Ref<Collider> second;
    };
    // A collider's world shape for one step.
    struct Volume {
        Collider* collider = nullptr;
        ColliderShape shape = ColliderShape::Sphere;
        engine::Vector3d centre;
        double radius = 0;
        engine::Vector3d half;
        std::array<engine::Vector3d, 3> axes;
        int layer = 0;
        const void* body = nullptr;
        bool trigger = false;
    };
    struct Statics {
        std::array<std::uint32_t, LayerCount> ignored{};
        bool queriesHitTriggers = true;
        unsigned lastContactId = 0;
        // Contacts of the last step and of this one; swapped each step, so a steady
        // scene reuses their storage.
        std::vector<Contact> previous;
        std::vector<Contact> current;
        std::vector<Volume> volumes;
    };
    static Statics statics;
    // Hooks outlive resets, so the flag does too.
    static inline bool stepping_ = false;

    static bool LayersMeet(int layer1, int layer2);
    static void TakeVolumes();
    static bool Overlap(const Volume& a, const Volume& b);
    static void FindContacts();
    static void ReportContacts();
    enum class Phase { Enter, Stay, Exit };
    static void Report(const Contact& contact, Phase phase);
    static void Tell(Collider& receiver, Collider& other, Phase phase);
};

}  // namespace space
