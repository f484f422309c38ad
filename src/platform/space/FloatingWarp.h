#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/space/FloatingPosition.h"

namespace space {

class FloatingPoint;
class FloatingTarget;

// Moves the camera rig (a floating point, or the floating camera itself) to a place
// over a number of frames, easing in and out, and stops at the target's warp
// distance on the near side.
class FloatingWarp : public engine::Component {
public:
    // What moves; when unset the first floating camera moves.
    engine::Ref<FloatingPoint> point;
    // Seconds of scaled time a warp takes.
    float warpTime = 1.0f;

    // Starts a warp to the target's position, stopping its warp distance short.
    // Nothing happens without a target.
    void WarpTo(FloatingTarget* target);
    void WarpTo(const FloatingPosition& position, double stopDistanceMeters);
    // Stops where the warp has got to.
    void AbortWarp() { warping_ = false; }
    bool IsWarping() const { return warping_; }
    // A running warp can always be stopped.
    bool CanAbort() const { return warping_; }
    double progress() const { return progress_; }
    const FloatingPosition& destination() const { return end_; }

    void Update() override;

private:
    FloatingPosition CurrentPosition() const;
    void MoveTo(const FloatingPosition& position);

    FloatingPosition start_;
    FloatingPosition end_;
    double progress_ = 0.0;
    bool warping_ = false;
};

}  // namespace space
