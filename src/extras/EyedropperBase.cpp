/*
 * Runs the part of a sampling session that does not depend on where the colour comes from. A
 * derived class calls BeginSampling from its start, passes its samples to Report and calls
 * EndSampling from its stop, while Update watches for the input that ends the session.
 */
#include "extras/EyedropperBase.h"

#include "extras/EyedropperSampling.h"

namespace ColorPickerUtil {

void EyedropperBase::MakeSamplingTexture() {
    // The caller must have checked that there is a preview.
    resolution = preview->resolution;
    samplingTexture = EyedropperSampling::MakeSquare(resolution);
    if (preview->image) {
        preview->image->texture = samplingTexture;
    }
}

void EyedropperBase::BeginSampling() {
    if (targetGraphic) {
        currentColor = targetGraphic->color;
    }
    if (preview && preview->image) {
        // Set again because EndSampling takes the texture off when keepPreview is false.
        preview->image->texture = samplingTexture;
    }
    // Must be true before the routine starts, since its loop runs only while it is.
    isSampling = true;
    StartCoroutine(DoSampling());
}

void EyedropperBase::EndSampling(bool cancelled) {
    if (cancelled) {
        newColor = currentColor;
    }
    if (targetGraphic) {
        targetGraphic->color = newColor;
    }
    if (preview && preview->image && !keepPreview) {
        preview->image->texture.reset();
    }
    onEndSampling.Invoke(newColor);
    isSampling = false;
}

void EyedropperBase::Report(engine::Color sample) {
    newColor = sample;
    onValueChanged.Invoke(newColor);
    if (targetGraphic) {
        targetGraphic->color = newColor;
    }
}

void EyedropperBase::Update() {
    if (!isSampling) {
        return;
    }
    const EyedropperSampling::Stop stop = EyedropperSampling::StopRequested();
    if (stop != EyedropperSampling::Stop::None) {
        StopSampling(stop == EyedropperSampling::Stop::Cancel);
    }
}

}  // namespace ColorPickerUtil
