/*
 * Gives each update to one object, the first taking precedence, and lets Step resize it and decide
 * when the turn passes.
 */
#include "sector/ScaleShift.h"

#include "platform/engine/Transform.h"

void ScaleShift::Update() {
    if (runFirst && firstObject) {
        Step(*firstObject, FirstObjectScaleSpeed);
        return;
    }
    if (runSecond && SecondObject) {
        Step(*SecondObject, SecondObjectScaleSpeed);
    }
}

void ScaleShift::Step(engine::GameObject& object, engine::Vector3& speed) {
    engine::Vector3& scale = object.transform()->localScale;
    bool belowMin = scale.x < mMinScale;
    if (belowMin || scale.x > mMaxScale) {
        speed = -speed;
    }
    if (belowMin) {
        runFirst = !runFirst;
        runSecond = !runSecond;
    }
    // The speed is subtracted, so a positive one shrinks: 0.002 takes 0.3 to 0.298.
    scale -= speed;
}
