#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

// Recentres the galaxy view on a tapped object: the view's transforms are moved back by the
// object's world position, read anew before each move.
class changePOV : public engine::Component {
public:
    void moveScene1();
    void move2DMap();
    void moveScene2();

private:
    void Shift(engine::Transform* target) const;
};
