/*
 * Holds a rectangle as origin and size and derives edges, corners and centre on each call, so a
 * changed field needs no further update.
 */
#pragma once

#include "platform/maths/Vector2.h"

namespace ui {

// An axis-aligned rectangle: its lower-left corner and its size, y up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    engine::Vector2 min() const { return {x, y}; }
    engine::Vector2 max() const { return {x + width, y + height}; }
    engine::Vector2 size() const { return {width, height}; }
    engine::Vector2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(engine::Vector2 point) const {
        // Left and bottom edges are inside, right and top edges are not, so a point on the border
        // between two adjoining rectangles hits just one.
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
};

}  // namespace ui
