/*
 * Finds the rectangle once in Start and turns it a little on each update.
 */
#include "extras/LoadingAnimation.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Vector3.h"

void LoadingAnimation::Start() {
    rectComponent = GetComponent<ui::RectTransform>();
}

void LoadingAnimation::Update() {
    if (ui::RectTransform* rect = rectComponent.get()) {
        // Scaled by frame time: at 200 degrees per second, a 0.02 second frame turns 4 degrees.
        rect->transform()->Rotate(engine::Vector3(0, 0, rotateSpeed * engine::Time::deltaTime()));
    }
}
