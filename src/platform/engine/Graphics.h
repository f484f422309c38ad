#pragma once

#include "platform/engine/RenderTexture.h"
#include "platform/engine/Texture.h"

namespace engine {

// The drawing device: the screen's framebuffer, blits between textures, and the moment
// in each frame when the screen is drawn and may be read back.
class Graphics {
public:
    // The screen's pixels at the screen's size (resized, and cleared, when the screen
    // changes size). Nothing draws the scene here: tests and tools paint it to stand for
    // what a renderer would show.
    static Texture& screen();

    // Draws source stretched over the whole of target, sampled by the source's filter
    // mode; no target means the active render target, or the screen when none is active.
    static void Blit(const Texture& source, RenderTexture* target);
    static void Blit(const TexturePtr& source, const RenderTexturePtr& target);

    // Whether the frame is drawn and its end-of-frame routines run, the only time the
    // screen can be read back.
    static bool IsFrameDrawn();

    // Held by the frame loop around its end-of-frame routines.
    class FrameDrawnWindow {
    public:
        FrameDrawnWindow();
        ~FrameDrawnWindow();
        FrameDrawnWindow(const FrameDrawnWindow&) = delete;
        FrameDrawnWindow& operator=(const FrameDrawnWindow&) = delete;
    };

    // The texture ReadPixels copies from: the active render target, else the screen
    // (refused before the frame is drawn).
    static const Texture& ReadSource();

    static void ResetStatics();
};

}  // namespace engine
