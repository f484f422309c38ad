/*
 * Turns the object a little per update in its own space, scaled by frame time so that the speed
 * does not depend on the frame rate.
 */
#include "sector/RotateAxisTilt.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Vector3.h"

void RotateAxisTilt::Update() {
    if (rot >= kReverseThreshold) {
        rot = 0.0f;
        dir = -dir;
        return;
    }
    engine::Vector3 turn(0.0f, dir * angle1, dir * angle2);
    transform()->Rotate(turn * rotSpeed * engine::Time::deltaTime(), engine::Space::Self);
}
