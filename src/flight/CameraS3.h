#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Orvenna {

// Turns its camera smoothly towards a target object while centring is on.
class CameraS3 : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    bool CenterIt = false;
    int rotationSpeed = 1;

    // Switching centring off puts the camera's world rotation back to the identity at once.
    void SetCenterIt(bool isActive);
    void Update() override;
};

}  // namespace Orvenna
