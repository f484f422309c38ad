/*
 * Sets the object's world rotation back to identity on every update.
 */
#include "extras/KeekOrit.h"

#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"

void KeekOrit::Update() {
    transform()->SetRotation(engine::Quaternion::identity());
}
