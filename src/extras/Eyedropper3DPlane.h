#pragma once

#include "extras/EyedropperBase.h"
#include "platform/engine/GameObject.h"

namespace ColorPickerUtil {

// Samples the texture of a plane in the 3D scene where the pointer's ray meets it. The
// plane's texture is copied once, readable, when sampling starts; each frame then reads the
// texel under the pointer from the copy.
class Eyedropper3DPlane : public EyedropperBase {
public:
    engine::Ref<engine::GameObject> plane;
    // The plane material's main texture, and its readable copy while sampling.
    engine::TexturePtr tex;
    engine::TexturePtr t2D;

    // How far the pointer's ray looks for the plane.
    static constexpr float kRayLength = 1000.0f;

    void Initialize();
    // Nothing happens without a plane texture.
    void StartSampling() override;
    void StopSampling(bool cancelled) override;
    engine::Routine DoSampling() override;
    // A readable copy of the texture, drawn through a temporary render target.
    static engine::TexturePtr GetReadableTexture(const engine::TexturePtr& source);

    void Awake() override { Initialize(); }
    void OnDestroy() override;

private:
    void SamplePlane();
};

}  // namespace ColorPickerUtil
