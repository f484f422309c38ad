#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/maths/Color.h"
#include "platform/ui/Text.h"

// A label that shows a value for a moment and then fades away: each FadeOut puts the label back
// at its start colour and fades it towards transparent black over fadeOutTime seconds.
class TextFadeOut : public engine::Component {
public:
    float fadeOutTime = 8.0f;
    engine::Color startColor = engine::Color::yellow();
    // The label faded; when unset, the plain label on this object.
    engine::Ref<ui::Text> text;

    // Restarts the fade from the start colour; a fade already running is dropped.
    void FadeOut();
    bool IsFading() const { return fade_.IsRunning(); }

private:
    ui::Text* Label();
    engine::Routine Fade();

    engine::RoutineHandle fade_;
};
