/*
 * Moves the ship round a circle in local x and y, computed from the clock and not from the last
 * position, so no drift builds up; Rest returns it to startingPosition.
 */
#include "flight/ShakeShip.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void ShakeShip::Rest() {
    if (transform() != nullptr) {
        transform()->localPosition = startingPosition;
    }
}

void ShakeShip::Update() {
    if (transform() == nullptr) {
        return;
    }
    const double phase = engine::Time::timeAsDouble() * speed;
    transform()->localPosition = engine::Vector3(
        startingPosition.x + area * static_cast<float>(std::sin(phase)),
        startingPosition.y + area * static_cast<float>(std::cos(phase)), startingPosition.z);
}
