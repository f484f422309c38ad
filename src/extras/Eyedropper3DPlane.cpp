/*
 * Picks a colour from the texture of a plane in the scene by casting a ray from the main camera
 * through the pointer. Initialize finds the texture, StartSampling copies it into t2D, and the
 * routine turns the hit point of each frame into a texel of that copy. The reported colour comes
 * straight from t2D; the sampling texture only feeds the preview. Without a texture, starting and
 * stopping do nothing.
 */
#include "extras/Eyedropper3DPlane.h"

#include <cmath>
#include <exception>

#include "extras/EyedropperSampling.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Log.h"
#include "platform/engine/RenderTexture.h"
#include "platform/maths/RectInt.h"
#include "platform/space/Camera.h"
#include "platform/space/Collider.h"
#include "platform/space/Physics.h"
#include "platform/space/Renderer.h"

namespace ColorPickerUtil {
namespace {

// A texture coordinate as a texel index, rounded with ties to even. Coordinates at the far
// edge (1) belong to the last texel rather than wrapping round to the first.
int TexelIndex(float coordinate, int size) {
    // At size 8, a coordinate of 0.3125 gives 2.5 and so texel 2, while 1 gives 8, which is
    // brought back to 7.
    const int index = static_cast<int>(std::nearbyint(coordinate * static_cast<float>(size)));
    return index < 0 ? 0 : (index >= size ? size - 1 : index);
}

}  // namespace

void Eyedropper3DPlane::Initialize() {
    auto* renderer = plane ? plane->GetComponent<space::Renderer>() : nullptr;
    engine::MaterialPtr material = renderer != nullptr ? renderer->material() : nullptr;
    // A missing plane, renderer or material ends as a null texture, which StartSampling and
    // StopSampling test.
    tex = material ? material->mainTexture() : nullptr;
    if (!tex) {
        return;
    }
    if (preview) {
        MakeSamplingTexture();
    }
}

engine::TexturePtr Eyedropper3DPlane::GetReadableTexture(const engine::TexturePtr& source) {
    auto copy = std::make_shared<engine::Texture>(source->width(), source->height());
    copy->isReadable = true;
    engine::RenderTexturePtr target =
        engine::RenderTexture::GetTemporary(source->width(), source->height(), 32);
    // The active target is shared by all rendering code, so the previous one is put back on
    // success and on failure alike, before the temporary target is released.
    const engine::RenderTexturePtr previous = engine::RenderTexture::active;
    try {
        engine::Graphics::Blit(source, target);
        engine::RenderTexture::active = target;
        copy->ReadPixels({0, 0, source->width(), source->height()}, 0, 0);
        copy->Apply();
    } catch (...) {
        engine::RenderTexture::active = previous;
        engine::RenderTexture::ReleaseTemporary(target);
        throw;
    }
    engine::RenderTexture::active = previous;
    engine::RenderTexture::ReleaseTemporary(target);
    return copy;
}

void Eyedropper3DPlane::StartSampling() {
    if (!tex) {
        return;
    }
    try {
        t2D = GetReadableTexture(tex);
    } catch (const std::exception& failure) {
        // Leaving before BeginSampling keeps isSampling false, so no routine runs without a copy
        // to read.
        engine::Log::Line(std::string("Eyedropper3DPlane: cannot copy the plane's texture: ") +
                          failure.what());
        return;
    }
    BeginSampling();
}

void Eyedropper3DPlane::StopSampling(bool cancelled) {
    if (!tex) {
        return;
    }
    // The copy is dropped only after the end event, so its listeners can still read t2D.
    EndSampling(cancelled);
    t2D.reset();
}

void Eyedropper3DPlane::OnDestroy() {
    samplingTexture.reset();
    t2D.reset();
}

engine::Routine Eyedropper3DPlane::DoSampling() {
    while (isSampling) {
        co_await engine::EndOfFrame{};
        // Sampling may have ended during the wait, and the copy is gone by then, so the flag is
        // tested again.
        if (isSampling) {
            SamplePlane();
        }
    }
}

// The texel under the pointer on the plane, or transparent black off it.
void Eyedropper3DPlane::SamplePlane() {
    const space::Camera* camera = space::Camera::main();
    if (camera == nullptr || !t2D) {
        return;
    }
    const engine::Vector2 pointer = EyedropperSampling::PointerPosition();
    const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
    space::RaycastHit hit;
    // A hit on another object's collider counts as off the plane.
    const bool onPlane = space::Physics::Raycast(ray, hit, kRayLength) && hit.collider != nullptr &&
                         hit.collider->gameObject() == plane.get();
    // The clear colour is reported too, so the target turns transparent when the pointer leaves
    // the plane instead of holding the last texel.
    engine::Color sample = engine::Color::clear();
    if (onPlane) {
        const int width = t2D->width();
        const int height = t2D->height();
        const int px = TexelIndex(hit.textureCoord.x, width);
        const int py = TexelIndex(hit.textureCoord.y, height);
        sample = t2D->GetPixel(px, py);
        const int r = resolution;
        // Near the texture's edge only the preview square is skipped and keeps its last content;
        // the colour is still reported.
        if (samplingTexture &&
            EyedropperSampling::SquareFits(static_cast<float>(px), static_cast<float>(py), r, width,
                                           height)) {
            const int side = 2 * r + 1;
            // The block starts r texels before the picked one on both axes, which puts that texel
            // in the centre of the square.
            samplingTexture->SetPixels(0, 0, side, side,
                                       t2D->GetPixels(px - r, py - r, side, side));
            samplingTexture->Apply();
        }
    }
    Report(sample);
}

}  // namespace ColorPickerUtil
