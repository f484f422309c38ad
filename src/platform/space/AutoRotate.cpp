/*
 * Each update turns the object by velocity times elapsed seconds: 10 degrees per second over 0.5
 * seconds gives 5 degrees.
 */
#include "platform/space/AutoRotate.h"

#include "platform/engine/Time.h"

namespace space {

void AutoRotate::Step(float deltaTime) {
    if (transform() == nullptr) {
        return;
    }
    transform()->Rotate(angularVelocity * deltaTime, relativeTo);
}

void AutoRotate::Update() {
    Step(engine::Time::deltaTime());
}

}  // namespace space
