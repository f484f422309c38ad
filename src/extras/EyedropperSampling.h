#pragma once

#include "platform/engine/Texture.h"
#include "platform/maths/Vector2.h"

namespace ColorPickerUtil {

class EyedropperPreview;

// What the screen and the 3D-plane eyedroppers share: the pointer, the keys that end
// sampling, the sampling texture and the edge rule for its square.
namespace EyedropperSampling {

// Where the user points, in screen pixels: the first finger on the screen, else the mouse.
engine::Vector2 PointerPosition();

enum class Stop { None, Cancel, Keep };
// Escape cancels (the colour from before sampling comes back); a held primary mouse button
// or exactly one finger ends sampling with the last sample.
Stop StopRequested();

// (2r + 1) x (2r + 1) texels of 24-bit RGB without mip levels, point-filtered.
engine::TexturePtr MakeSquare(int r);

// Whether the square of 2r + 1 round (x, y) lies inside a surface width x height, with the
// margin the sampling keeps: r < x < width - r - 1, the same for y.
bool SquareFits(float x, float y, int r, int width, int height);

}  // namespace EyedropperSampling
}  // namespace ColorPickerUtil
