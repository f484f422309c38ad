/*
 * Finger changes and the wheel are queued as they are fed and take effect in BeginFrame, so the
 * fingers stay the same for the whole frame; keys, mouse position and mouse buttons are written at
 * once. Apply replays the queue into fingers_ and raises the down and up events. The gesture
 * helpers hold no state: they compare each finger's position with the one BeginFrame saved before
 * the replay.
 */
#include "platform/input/Touch.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/maths/Mathf.h"

namespace input {

using engine::Vector2;

// Needed by the feeding methods whose data waits for BeginFrame; without the hook their queue
// would not be drained by the loop.
void Touch::EnsureHook() {
    if (hooked_) {
        return;
    }
    // Registered once; hooks outlive engine resets, so the flag is never cleared.
    engine::Loop::AddHook(engine::Loop::Stage::BeforeUpdate, [] { BeginFrame(); });
    hooked_ = true;
}

void Touch::PressFinger(int id, Vector2 screenPosition) {
    EnsureHook();
    pending_.push_back({Pending::Kind::Press, id, screenPosition});
}

void Touch::MoveFinger(int id, Vector2 screenPosition) {
    EnsureHook();
    pending_.push_back({Pending::Kind::Move, id, screenPosition});
}

void Touch::ReleaseFinger(int id) {
    EnsureHook();
    pending_.push_back({Pending::Kind::Release, id, {}});
}

void Touch::PressKey(KeyCode key) {
    keys_.insert(key);
}

void Touch::ReleaseKey(KeyCode key) {
    keys_.erase(key);
}

namespace {

int CheckedButton(int button) {
    // The check runs before the button set is touched, so a refused number changes nothing.
    if (button < 0 || button > 2) {
        throw std::invalid_argument("mouse button " + std::to_string(button) +
                                    " refused: use 0, 1 or 2");
    }
    return button;
}

}  // namespace

void Touch::SetMousePosition(Vector2 screenPosition) {
    // Infinite coordinates are refused as well, and the previous position stays.
    if (!std::isfinite(screenPosition.x) || !std::isfinite(screenPosition.y)) {
        throw std::invalid_argument("mouse position refused: a coordinate is not a number");
    }
    mouse.position = screenPosition;
}

void Touch::PressMouseButton(int button) {
    mouse.buttons.insert(CheckedButton(button));
}

void Touch::ReleaseMouseButton(int button) {
    mouse.buttons.erase(CheckedButton(button));
}

bool Touch::GetMouseButton(int button) {
    return mouse.buttons.count(CheckedButton(button)) > 0;
}

void Touch::SetMouseWheel(float value) {
    EnsureHook();
    // A second call before the next frame replaces the first value; the two are not added.
    pendingWheel_ = value;
}

std::vector<Finger> Touch::Fingers() {
    std::vector<Finger> result;
    for (const auto& [id, finger] : fingers_) {
        result.push_back(finger);
    }
    return result;
}

int Touch::FingerCount() {
    int count = 0;
    for (const auto& [id, finger] : fingers_) {
        count += finger.up ? 0 : 1;
    }
    return count;
}

std::vector<Finger> Touch::GetFingers(bool ignoreStartedOverGui, int requiredCount) {
    std::vector<Finger> result;
    for (const auto& [id, finger] : fingers_) {
        // The UI filter comes before the count: with three fingers down, one of them started over
        // the UI, a required count of 2 is met.
        if (finger.up || (ignoreStartedOverGui && finger.startedOverGui)) {
            continue;
        }
        result.push_back(finger);
    }
    if (requiredCount > 0 && static_cast<int>(result.size()) != requiredCount) {
        result.clear();
    }
    return result;
}

bool Touch::PointOverGui(Vector2 screenPosition, int layerMask) {
    return guiTest_ ? guiTest_(screenPosition, layerMask) : false;
}

Vector2 Touch::GetScreenCenter(const std::vector<Finger>& fingers) {
    if (fingers.empty()) {
        return {};
    }
    Vector2 sum;
    for (const Finger& finger : fingers) {
        sum += finger.screenPosition;
    }
    return sum / static_cast<float>(fingers.size());
}

Vector2 Touch::GetLastScreenCenter(const std::vector<Finger>& fingers) {
    if (fingers.empty()) {
        return {};
    }
    Vector2 sum;
    for (const Finger& finger : fingers) {
        sum += finger.lastScreenPosition;
    }
    return sum / static_cast<float>(fingers.size());
}

Vector2 Touch::GetScreenDelta(const std::vector<Finger>& fingers) {
    // The movement of the centre, so two fingers moving equally in opposite directions give zero.
    // An empty list gives zero too.
    return GetScreenCenter(fingers) - GetLastScreenCenter(fingers);
}

float Touch::GetPinchScale(const std::vector<Finger>& fingers) {
    if (fingers.size() < 2) {
        return 1.0f;
    }
    // Each frame's spread is measured from that frame's own centre, so dragging all fingers
    // together leaves the pinch at 1.
    Vector2 center = GetScreenCenter(fingers);
    Vector2 lastCenter = GetLastScreenCenter(fingers);
    float spread = 0.0f;
    float lastSpread = 0.0f;
    for (const Finger& finger : fingers) {
        spread += Vector2::Distance(center, finger.screenPosition);
        lastSpread += Vector2::Distance(lastCenter, finger.lastScreenPosition);
    }
    // Fingers that sat on one spot have no spread to compare with.
    if (lastSpread <= 0.0f || spread <= 0.0f) {
        return 1.0f;
    }
    // Two fingers that were 100 pixels apart and are now 150 apart have spreads of 100 and 150,
    // which gives 1.5.
    return spread / lastSpread;
}

float Touch::GetTwistDegrees(const std::vector<Finger>& fingers) {
    if (fingers.size() < 2) {
        return 0.0f;
    }
    Vector2 center = GetScreenCenter(fingers);
    Vector2 lastCenter = GetLastScreenCenter(fingers);
    float total = 0.0f;
    for (const Finger& finger : fingers) {
        // Taking each position relative to its own frame's centre removes the drag and leaves only
        // the turn.
        Vector2 now = finger.screenPosition - center;
        Vector2 before = finger.lastScreenPosition - lastCenter;
        total += Vector2::SignedAngle(before, now);
    }
    // The mean, not the sum: two fingers that each turned 10 degrees give 10.
    return total / static_cast<float>(fingers.size());
}

void Touch::Apply(const Pending& change) {
    auto found = fingers_.find(change.id);
    switch (change.kind) {
        case Pending::Kind::Press: {
            // A press for a finger already down counts as a move: it keeps its start and age and
            // raises no second event. A finger lifted earlier in the same batch is replaced by a
            // new one instead.
            if (found != fingers_.end() && !found->second.up) {
                found->second.screenPosition = change.position;
                return;
            }
            Finger finger;
            finger.index = change.id;
            finger.startScreenPosition = change.position;
            // Starting with equal positions keeps the first frame's delta at zero, unless a move
            // follows in the same batch.
            finger.lastScreenPosition = change.position;
            finger.screenPosition = change.position;
            finger.down = true;
            // Decided once, at the press; sliding on or off the UI later does not change it.
            finger.startedOverGui = PointOverGui(change.position);
            // Stored before the event, so a listener that asks the hub already finds the finger.
            fingers_[change.id] = finger;
            OnFingerDown.Invoke(fingers_[change.id]);
            return;
        }
        case Pending::Kind::Move:
            if (found != fingers_.end() && !found->second.up) {
                found->second.screenPosition = change.position;
            }
            return;
        case Pending::Kind::Release:
            if (found == fingers_.end() || found->second.up) {
                return;
            }
            // The entry stays until the next BeginFrame, so Fingers() still lists it while
            // GetFingers() and FingerCount() leave it out. A press and release in one batch leaves
            // both down and up set, and both events are raised.
            found->second.up = true;
            OnFingerUp.Invoke(found->second);
            return;
    }
}

void Touch::BeginFrame() {
    // Removal comes before the replay, so that fingers lifted in this batch survive until the next
    // frame.
    std::erase_if(fingers_, [](const auto& entry) { return entry.second.up; });
    for (auto& [id, finger] : fingers_) {
        // Saved before the replay, so the delta covers all moves of the batch, however many were
        // fed.
        finger.lastScreenPosition = finger.screenPosition;
        finger.down = false;
        // Unscaled time keeps the age running when game time is slowed or paused. New fingers are
        // added after this loop and start at 0.
        finger.age += engine::Time::unscaledDeltaTime();
    }
    // Clearing the pending value makes the wheel read 0 again next frame unless it is fed anew.
    wheel_ = pendingWheel_;
    pendingWheel_ = 0.0f;
    std::vector<Pending> changes;
    // Listeners may feed the hub while Apply runs. Swapping the queue out first sends their
    // changes to the next frame and keeps this loop's vector from growing under it.
    changes.swap(pending_);
    for (const Pending& change : changes) {
        Apply(change);
    }
}

}  // namespace input
