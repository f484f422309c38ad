/*
 * Holds the stateless helpers of the eyedroppers: reading the pointer and the stop input, making
 * the sampling texture and testing whether its square fits a surface.
 */
#include "extras/EyedropperSampling.h"

#include <vector>

#include "platform/input/Finger.h"
#include "platform/input/Touch.h"

namespace ColorPickerUtil::EyedropperSampling {

engine::Vector2 PointerPosition() {
    for (const input::Finger& finger : input::Touch::Fingers()) {
        if (finger.set()) {
            return finger.screenPosition;
        }
    }
    return input::Touch::MousePosition();
}

Stop StopRequested() {
    // Escape is tested first, so it wins over a button or finger held in the same frame.
    if (input::Touch::IsKeyHeld(input::KeyCode::Escape)) {
        return Stop::Cancel;
    }
    if (input::Touch::GetMouseButton(0) || input::Touch::FingerCount() == 1) {
        return Stop::Keep;
    }
    return Stop::None;
}

engine::TexturePtr MakeSquare(int r) {
    const int side = 2 * r + 1;
    auto texture =
        std::make_shared<engine::Texture>(side, side, engine::TextureFormat::RGB24, false);
    texture->name = "EyedropperSample";
    texture->isReadable = true;
    texture->filterMode = engine::FilterMode::Point;
    return texture;
}

bool SquareFits(float x, float y, int r, int width, int height) {
    const auto inside = [r](float value, int size) {
        // Both bounds are strict: with r = 5 and a size of 100, a value must lie above 5 and below
        // 94, so texel 93 is the last accepted and its square ends at 98.
        return static_cast<float>(r) < value && value < static_cast<float>(size - r - 1);
    };
    return inside(x, width) && inside(y, height);
}

}  // namespace ColorPickerUtil::EyedropperSampling
