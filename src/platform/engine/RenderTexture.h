#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Texture.h"

namespace engine {

class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

// A texture the device draws into. Code does not read its texels directly: it blits
// into it and reads it back into a texture with ReadPixels while it is the active target.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 0);

    // Bits of the depth buffer: 0, 16, 24 or 32.
    int depth() const { return depth_; }

    // Borrows a target from the pool; every one must be given back with
    // ReleaseTemporary (tests check that none is left over).
    static RenderTexturePtr GetTemporary(int width, int height, int depthBuffer = 0);
    static void ReleaseTemporary(const RenderTexturePtr& texture);
    // Temporaries borrowed and not given back.
    static int TemporaryCount();

    struct Statics {
        // The target ReadPixels reads and a blit to no target draws into; none: the screen.
        RenderTexturePtr active;
        std::vector<RenderTexturePtr> borrowed;
    };
    static inline Statics statics;
    static inline RenderTexturePtr& active = statics.active;
    // Logs the temporaries never released, then forgets them.
    static void ResetStatics();

private:
    int depth_ = 0;
};

}  // namespace engine
