/*
 * Works out a canvas's scale, its size in canvas units and the outermost canvas above it. Nothing
 * is cached, so each call sees the current scaler, parents and screen size.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasScaler.h"

namespace ui {

float Canvas::ScaleFactor() const {
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        return scaler->ComputeScaleFactor();
    }
    return scaleFactor;
}

Canvas* Canvas::rootCanvas() const {
    // The walk does not stop at the first canvas found: the last one met is the outermost. With
    // none above, the canvas is its own root.
    Canvas* root = const_cast<Canvas*>(this);
    engine::Transform* parent = transform() ? transform()->parent() : nullptr;
    for (; parent != nullptr; parent = parent->parent()) {
        if (auto* canvas = parent->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

float Canvas::rootWidth() const {
    float factor = ScaleFactor();
    // A screen 1920 pixels wide at factor 2 gives 960 units; a factor of zero or less gives 0
    // instead of dividing.
    return factor > 0 ? static_cast<float>(engine::Screen::width) / factor : 0.0f;
}

float Canvas::rootHeight() const {
    float factor = ScaleFactor();
    return factor > 0 ? static_cast<float>(engine::Screen::height) / factor : 0.0f;
}

}  // namespace ui
