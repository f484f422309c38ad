/*
 * Keeps the screen as an ordinary texture that blits write to and pixel reads come from. The frame
 * loop holds a FrameDrawnWindow while the screen may be read; ReadSource checks the flag it sets,
 * but only when no render target is active.
 */
#include "platform/engine/Graphics.h"

#include "platform/engine/Device.h"

namespace engine {
namespace {

struct Statics {
    bool frameDrawn = false;
    Texture screen;
};
Statics statics;

}  // namespace

bool Graphics::IsFrameDrawn() {
    return statics.frameDrawn;
}

// The flag is not a count, so windows must not overlap: the first to end clears it.
Graphics::FrameDrawnWindow::FrameDrawnWindow() {
    statics.frameDrawn = true;
}

Graphics::FrameDrawnWindow::~FrameDrawnWindow() {
    statics.frameDrawn = false;
}

Texture& Graphics::screen() {
    Texture& screen = statics.screen;
    // Checked on every call, so a change to Screen's size takes effect at the next use.
    if (screen.width() != Screen::width || screen.height() != Screen::height) {
        screen.Reinitialize(Screen::width, Screen::height, TextureFormat::RGB24, false);
        screen.name = "Screen";
        screen.isReadable = true;
        screen.wrapMode = TextureWrapMode::Clamp;
    }
    return screen;
}

void Graphics::Blit(const Texture& source, RenderTexture* target) {
    source.RequireTexels("Blit");
    Texture& destination = target != nullptr       ? *target
                           : RenderTexture::active ? *RenderTexture::active
                                                   : screen();
    // The device samples the source whether or not code may read it.
    const int width = destination.width();
    const int height = destination.height();
    for (int row = 0; row < height; ++row) {
        // Samples at texel centres: a target 4 high gives v = 0.125, 0.375, 0.625 and 0.875.
        float v = (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
        for (int column = 0; column < width; ++column) {
            float u = (static_cast<float>(column) + 0.5f) / static_cast<float>(width);
            destination.StoreTexel(column, row, source.SampleTexel(u, v));
        }
    }
    // Counted once for the whole blit, not per texel.
    destination.CountUpload();
}

void Graphics::Blit(const TexturePtr& source, const RenderTexturePtr& target) {
    if (!source) {
        throw TextureError("Blit: no source texture");
    }
    Blit(*source, target.get());
}

const Texture& Graphics::ReadSource() {
    if (RenderTexture::active) {
        return *RenderTexture::active;
    }
    if (!statics.frameDrawn) {
        throw TextureError(
            "ReadPixels: the screen can only be read at the end of a frame, once it is drawn");
    }
    return screen();
}

void Graphics::ResetStatics() {
    statics = Statics{};
}

}  // namespace engine
