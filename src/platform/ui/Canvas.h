#pragma once

#include "platform/engine/Component.h"

namespace ui {

// The root of a UI tree. A root canvas covers the screen; its scale factor (set by a
// canvas scaler on the same object, when there is one) turns canvas units into pixels.
class Canvas : public engine::Component {
public:
    int sortingOrder = 0;
    // Used when no canvas scaler sits on the same object.
    float scaleFactor = 1.0f;

    float ScaleFactor() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The size of a root canvas in canvas units: the screen divided by the scale factor.
    float rootWidth() const;
    float rootHeight() const;
};

}  // namespace ui
