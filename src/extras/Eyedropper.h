#pragma once

#include "extras/EyedropperBase.h"
#include "platform/ui/RectTransform.h"

namespace ColorPickerUtil {

// Samples the colour under the pointer on the screen, once a frame after it is drawn, until
// a tap ends it or Escape cancels it. While sampling, the blocker covers the whole UI so
// that the tap reaches nothing else.
class Eyedropper : public EyedropperBase {
public:
    engine::Ref<ui::RectTransform> blocker;

    void Initialize();
    // Nothing happens without a blocker.
    void StartSampling() override;
    void StopSampling(bool cancelled) override;
    engine::Routine DoSampling() override;

    void Awake() override { Initialize(); }
    void OnDestroy() override { samplingTexture.reset(); }

private:
    void SampleScreen();
};

}  // namespace ColorPickerUtil
