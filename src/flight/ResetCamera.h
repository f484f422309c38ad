#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/input/Gestures.h"
#include "platform/input/PitchYaw.h"

// References to the orbit camera's parts, kept together in scene data; nothing reads them.
class ResetCamera : public engine::Component {
public:
    engine::Ref<input::PitchYaw> cameraScript;
    engine::Ref<input::PinchScale> cameraZoomScript;
    engine::Ref<engine::Transform> MainCameraRT;
};
