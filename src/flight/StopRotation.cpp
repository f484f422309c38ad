/*
 * Adds a tiny yaw to the shared rotation when one is set.
 */
#include "flight/StopRotation.h"

void StopRotation::setYaw() {
    if (input::PitchYaw* rotation = rocketPitchYaw.get()) {
        rotation->yaw += kYawNudge;
    }
}
