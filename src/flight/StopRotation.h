#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/input/PitchYaw.h"

// Holds the pitch-and-yaw rotation of the visited object, which the target pin sets at a visit
// and clears when the orbit is left, and nudges its yaw so that it redraws.
class StopRotation : public engine::Component {
public:
    // Every static field with its default, so that a reset is one assignment.
    struct Statics {
        engine::Ref<input::PitchYaw> rocketPitchYaw;
    };
    static Statics statics;
    static inline engine::Ref<input::PitchYaw>& rocketPitchYaw = statics.rocketPitchYaw;
    static void ResetStatics() { statics = Statics{}; }

    // Degrees added to the yaw: too little to see, enough to count as a change.
    static constexpr float kYawNudge = 0.00001f;

    void setYaw();
};

inline StopRotation::Statics StopRotation::statics;
