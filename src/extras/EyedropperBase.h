#pragma once

#include "extras/ColorPickerEvents.h"
#include "extras/EyedropperPreview.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Image.h"

namespace ColorPickerUtil {

// What the screen and the 3D-plane eyedroppers share: the target image that shows each
// sample, the magnified preview, the events, and the keys that end sampling (Escape cancels
// and brings the target's old colour back; a held primary mouse button or one finger keeps
// the last sample).
class EyedropperBase : public engine::Component {
public:
    engine::Ref<ui::Image> targetGraphic;
    engine::Ref<EyedropperPreview> preview;
    bool keepPreview = true;
    ColorPickerColorEvent onValueChanged;
    ColorPickerColorEvent onEndSampling;
    // The target's colour when sampling started, and the last sample.
    engine::Color currentColor;
    engine::Color newColor;
    bool isSampling = false;
    // The preview's square is 2 x resolution + 1 texels a side.
    int resolution = 0;
    engine::TexturePtr samplingTexture;

    virtual void StartSampling() = 0;
    virtual void StopSampling(bool cancelled) = 0;
    // The sampling routine, once a frame after the frame is drawn.
    virtual engine::Routine DoSampling() = 0;

    void Update() override;

protected:
    // Takes the preview's resolution and makes the square it shows.
    void MakeSamplingTexture();
    // Remembers the target's colour, shows the square and starts the routine.
    void BeginSampling();
    // Restores the colour on a cancel, shows the result and reports it.
    void EndSampling(bool cancelled);
    // A sample: reported, and shown on the target.
    void Report(engine::Color sample);
};

}  // namespace ColorPickerUtil
