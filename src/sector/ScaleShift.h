#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Vector3.h"

// Two objects that pulse in turn: the one whose turn it is grows and shrinks by a fixed step each
// frame between mMinScale and mMaxScale, and hands over to the other once it has shrunk below the
// minimum.
class ScaleShift : public engine::Component {
public:
    float mMinScale = 0.001f;
    float mMaxScale = 0.3f;
    engine::Vector3 FirstObjectScaleSpeed{0.002f, 0.002f, 0.002f};
    engine::Vector3 SecondObjectScaleSpeed{-0.002f, -0.002f, -0.002f};
    bool runFirst = true;
    bool runSecond = false;
    engine::Ref<engine::GameObject> firstObject;
    engine::Ref<engine::GameObject> SecondObject;

    void Update() override;

private:
    void Step(engine::GameObject& object, engine::Vector3& speed);
};
