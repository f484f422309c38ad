#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// The count-up number of a statistics item: while its item is shown it counts from 0 to
// targetNum over timeCost seconds, then shows targetNum for good. Either label may be absent.
class RunningNumber : public engine::Component {
public:
    engine::Ref<ui::Text> progress;
    engine::Ref<ui::RichText> progressRich;
    // Seconds since the label started counting.
    float time = 0.0f;
    float number = 0.0f;
    bool stop = false;
    float targetNum = 30.0f;
    float timeCost = 3.0f;

    void Update() override;

private:
    void Show(const std::string& text);
};
