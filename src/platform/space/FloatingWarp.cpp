/*
 * Moves a floating point, or else the first floating camera, to a destination over several frames.
 * WarpTo fixes both ends and resets the progress; Update then advances it and hands the eased
 * position to MoveTo. A target that moves after the start is not followed.
 */
#include "platform/space/FloatingWarp.h"

#include "platform/engine/Time.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingPoint.h"
#include "platform/space/FloatingTarget.h"

namespace space {

using engine::Vector3d;

namespace {

double SmoothStep(double t) {
    // The slope is zero at 0 and at 1, which gives the soft start and stop; a quarter of the time
    // covers about 0.16 of the way.
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace

void FloatingWarp::WarpTo(FloatingTarget* target) {
    if (!engine::IsAlive(target)) {
        return;
    }
    WarpTo(target->CachedPosition(), target->warpDistance.meters());
}

void FloatingWarp::WarpTo(const FloatingPosition& position, double stopDistanceMeters) {
    start_ = CurrentPosition();
    Vector3d toStart = FloatingPosition::Vector(position, start_);
    Vector3d direction = toStart.normalized();
    // A warp that starts exactly at its destination has no near side, so a fixed direction is used
    // to keep the stop distance.
    if (direction == Vector3d::zero()) {
        direction = Vector3d::back();
    }
    end_ = position + direction * stopDistanceMeters;
    progress_ = 0.0;
    warping_ = true;
}

void FloatingWarp::Update() {
    if (!warping_) {
        return;
    }
    // A warp time of zero or less finishes in this frame and avoids the division.
    progress_ = warpTime > 0.0f ? progress_ + engine::Time::deltaTime() / warpTime : 1.0;
    if (progress_ >= 1.0) {
        progress_ = 1.0;
        warping_ = false;
        MoveTo(end_);
        return;
    }
    MoveTo(FloatingPosition::Lerp(start_, end_, SmoothStep(progress_)));
}

FloatingPosition FloatingWarp::CurrentPosition() const {
    if (FloatingPoint* moved = point.get()) {
        return moved->position;
    }
    FloatingCamera* camera = FloatingCamera::First();
    return camera ? camera->GetPosition() : FloatingPosition();
}

void FloatingWarp::MoveTo(const FloatingPosition& position) {
    if (FloatingPoint* moved = point.get()) {
        moved->SetPosition(position);
        moved->ApplyPosition();
        return;
    }
    if (FloatingCamera* camera = FloatingCamera::First()) {
        camera->SetPosition(position);
    }
}

}  // namespace space
