#pragma once

#include <vector>

#include "platform/maths/Color.h"
#include "platform/maths/Vector2.h"
#include "platform/ui/Graphic.h"

namespace ui {

// An ellipse drawn in its object's rectangle: its size is the rectangle's, its outline a
// line of its own colour that can be switched off.
class EllipseOutline : public Graphic {
public:
    engine::Color outlineColor = engine::Color::black();
    bool outline = true;
    float outlineWidth = 2.0f;

    // Width and height of the object's rectangle (zero without one).
    engine::Vector2 size() const;
    // resolution points round the outline, counter-clockwise from the right, in the
    // rectangle's own space; refuses fewer than 3. None while the outline is off.
    std::vector<engine::Vector2> OutlinePoints(int resolution) const;
};

}  // namespace ui
