#pragma once

#include "platform/engine/Component.h"

// The button that opens the merchandise page (a build setting).
class Merchandise : public engine::Component {
public:
    void RedbubbleMerch();
};
