/*
 * Makes textures that are drawn into and keeps account of those lent out. GetTemporary allocates a
 * new texture on each call and records it in the shared `borrowed` list; ReleaseTemporary strikes
 * it off, so what is left there was never given back.
 */
#include "platform/engine/RenderTexture.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture(width, height, TextureFormat::RGBA32, false) {
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32) {
        throw TextureError("render texture depth " + std::to_string(depth) +
                           " refused: use 0, 16, 24 or 32");
    }
    kind = Kind::RenderTexture;
    isReadable = false;
    wrapMode = TextureWrapMode::Clamp;
    depth_ = depth;
}

RenderTexturePtr RenderTexture::GetTemporary(int width, int height, int depthBuffer) {
    auto texture = std::make_shared<RenderTexture>(width, height, depthBuffer);
    texture->name = "Temporary";
    statics.borrowed.push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const RenderTexturePtr& texture) {
    // Compares shared pointers by address. A null argument matches nothing, since GetTemporary
    // records only real textures, and so ends in the log line.
    auto found = std::find(statics.borrowed.begin(), statics.borrowed.end(), texture);
    if (found == statics.borrowed.end()) {
        Log::Line("ReleaseTemporary: the render texture was not borrowed with GetTemporary");
        return;
    }
    // A released target must not stay the one that reads and draws.
    if (active == texture) {
        active = nullptr;
    }
    statics.borrowed.erase(found);
}

int RenderTexture::TemporaryCount() {
    return static_cast<int>(statics.borrowed.size());
}

void RenderTexture::ResetStatics() {
    if (!statics.borrowed.empty()) {
        Log::Line(std::to_string(statics.borrowed.size()) +
                  " temporary render texture(s) never released");
    }
    // Assigned in place, so the header's `active` reference stays bound to this struct and reads
    // null afterwards.
    statics = Statics{};
}

}  // namespace engine
