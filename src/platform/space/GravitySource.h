#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/space/FloatingPosition.h"
#include "platform/space/Registry.h"

namespace space {

// Pulls floating bodies and walkers towards its object. Live sources are kept in
// the order they were enabled; a disabled source keeps its place in the list of all
// sources but pulls nothing.
class GravitySource : public engine::Component {
public:
    float mass = 100.0f;
    // How much harder than a plain source this one pulls at the same setting (a body's own
    // surface gravity); whoever sets masses from a setting multiplies by it.
    float massScale = 1.0f;

    // Sources that exist, enabled or not, in the order they first joined.
    static std::vector<GravitySource*> Instances() { return all_.Live(); }
    // Enabled sources on active objects.
    static std::vector<GravitySource*> EnabledInstances();
    // The same without building a list, for the physics step.
    template <class Fn>
    static void ForEachEnabled(Fn&& fn) {
        all_.ForEach([&fn](GravitySource* source) {
            if (source->isActiveAndEnabled()) {
                fn(*source);
            }
        });
    }
    // Where the source pulls from: its floating point (its own or the nearest above
    // it), else its transform seen from the floating camera.
    FloatingPosition Position() const;
    static void ResetStatics() { all_.Clear(); }

    void Awake() override { all_.Add(this); }
    void OnDestroy() override { all_.Remove(this); }

private:
    static inline Registry<GravitySource> all_;
};

}  // namespace space
