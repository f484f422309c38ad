/*
 * Counts a number up frame by frame on up to two labels, adding each frame's share of the target
 * until the time is used up.
 */
#include "panels/RunningNumber.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/text/NumberFormat.h"

void RunningNumber::Update() {
    time += engine::Time::deltaTime();
    if (!stop && timeCost > 0) {
        number += targetNum * engine::Time::deltaTime() / timeCost;
        // Float steps may overshoot by a hair; the count never reads past its target.
        const double shown = text::RoundHalfEven(std::min(number, targetNum));
        Show(text::Format(static_cast<long long>(shown)));
    }
    // Comes after the count so that the last frame ends on the target itself; a timeCost of zero
    // or less ends at once.
    if (time > timeCost || timeCost <= 0) {
        stop = true;
        Show(text::Format(targetNum));
    }
}

void RunningNumber::Show(const std::string& text) {
    if (progress) {
        progress->text = text;
    }
    if (progressRich) {
        progressRich->SetText(text);
    }
}
