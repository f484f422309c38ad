#pragma once

#include "platform/engine/Component.h"

// An orbit camera's zoom depth and its limits, as the sector scene sets them when it brings the
// camera to a body; the flight controls' zoom component gives it. Depths are local z positions
// behind the camera pivot, so they are negative.
class OrbitZoom : public engine::Component {
public:
    virtual void setDistance(float dist) = 0;
    virtual void setMinDistance(float min) = 0;
    virtual void setMaxDistance(float max) = 0;
};
