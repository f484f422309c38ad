/*
 * Reads the pixels round the pointer from the finished frame and reports the middle one.
 * StartSampling spreads the blocker over the UI and starts the base class's routine; the base
 * class's Update later calls StopSampling, which takes the blocker back. Initialize must have made
 * the texture before a sample can be read.
 */
#include "extras/Eyedropper.h"

#include <cmath>

#include "extras/EyedropperSampling.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Transform.h"
#include "platform/maths/RectInt.h"

namespace ColorPickerUtil {

void Eyedropper::Initialize() {
    if (preview) {
        MakeSamplingTexture();
    } else {
        // Without a preview the resolution keeps its default 0, and one texel (2 x 0 + 1) is
        // enough for the colour.
        samplingTexture = EyedropperSampling::MakeSquare(0);
    }
}

void Eyedropper::StartSampling() {
    if (!blocker) {
        return;
    }
    // Over everything: under the root of this UI, stretched across it.
    blocker->transform()->SetParent(transform()->root(), false);
    blocker->gameObject()->SetActive(true);
    blocker->SetAnchors({0, 0}, {1, 1});
    blocker->anchoredPosition = engine::Vector2::zero();
    blocker->sizeDelta = engine::Vector2::zero();
    BeginSampling();
}

void Eyedropper::StopSampling(bool cancelled) {
    if (!blocker) {
        return;
    }
    blocker->transform()->SetParent(transform(), false);
    blocker->gameObject()->SetActive(false);
    EndSampling(cancelled);
}

engine::Routine Eyedropper::DoSampling() {
    // The first wait lets a frame be drawn before its pixels are read.
    co_await engine::EndOfFrame{};
    while (isSampling) {
        SampleScreen();
        co_await engine::EndOfFrame{};
    }
}

// Reads the square round the pointer; a pointer nearer the edge than the square's half
// samples nothing this frame.
void Eyedropper::SampleScreen() {
    const engine::Vector2 pointer = EyedropperSampling::PointerPosition();
    const engine::Texture& screen = engine::Graphics::screen();
    const int r = resolution;
    if (!samplingTexture ||
        !EyedropperSampling::SquareFits(pointer.x, pointer.y, r, screen.width(), screen.height())) {
        return;
    }
    const int side = 2 * r + 1;
    // With r = 5, a pointer at x = 100.7 gives a square from 95 to 105, so pixel 100 lands at
    // index r, the centre.
    const engine::RectInt square{static_cast<int>(std::floor(pointer.x)) - r,
                                 static_cast<int>(std::floor(pointer.y)) - r, side, side};
    samplingTexture->ReadPixels(square, 0, 0);
    samplingTexture->Apply();
    Report(samplingTexture->GetPixel(r, r));
}

}  // namespace ColorPickerUtil
