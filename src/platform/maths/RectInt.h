#pragma once

namespace engine {

// A rectangle of whole pixels: x and y of its lower-left corner, its width and height.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int xMax() const { return x + width; }
    int yMax() const { return y + height; }
};

}  // namespace engine
