/*
 * Fades a label with a coroutine that writes a new colour once per frame. FadeOut restores the
 * start colour and stops the earlier routine before starting another, so two fades do not compete
 * for the label.
 */
#include "extras/TextFadeOut.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

// The fade starts a hair past zero, so its first frame already dims the label.
constexpr float kFadeStart = 0.01f;

}  // namespace

void TextFadeOut::FadeOut() {
    ui::Text* label = Label();
    if (label == nullptr) {
        return;
    }
    label->color = startColor;
    fade_.Stop();
    fade_ = {};
    engine::GameObject* labelObject = label->gameObject();
    // When the label or this component is inactive, no fade starts and the label keeps its start
    // colour.
    if (labelObject != nullptr && labelObject->activeInHierarchy() && isActiveAndEnabled()) {
        fade_ = StartCoroutine(Fade());
    }
}

ui::Text* TextFadeOut::Label() {
    if (!text) {
        text = GetComponent<ui::Text>();
    }
    return text.get();
}

engine::Routine TextFadeOut::Fade() {
    const engine::Color transparentBlack(0.0f, 0.0f, 0.0f, 0.0f);
    float t = kFadeStart;
    while (t < fadeOutTime) {
        // Fetched again after each wait, since the label may have gone between frames.
        ui::Text* label = text.get();
        if (label == nullptr) {
            co_return;
        }
        label->color = engine::Color::Lerp(startColor, transparentBlack, t / fadeOutTime);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
}
