#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/input/Event.h"
#include "platform/input/Finger.h"
#include "platform/maths/Vector2.h"

namespace input {

enum class KeyCode {
    None,
    W,
    A,
    S,
    D,
    Q,
    E,
    R,
    F,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Space,
    LeftShift,
    LeftControl,
    Escape
};

// The mouse's state in the touch hub.
struct MouseStatics {
    bool mousePresent = false;
    engine::Vector2 position;
    std::set<int> buttons;
};

// The touch hub. Tests and the app's input driver feed fingers, keys and the mouse
// wheel between frames; at the start of the next frame the hub applies them, raises
// finger-down and finger-up events, and the gesture components read the fingers
// during the frame. A finger lifted in one frame is gone in the next.
class Touch {
public:
    using GuiTest = std::function<bool(engine::Vector2 screenPosition, int layerMask)>;

private:
    struct Pending {
        enum class Kind { Press, Move, Release } kind;
        int id;
        engine::Vector2 position;
    };
    // Every static field with its default, so that a reset is one assignment.
    struct Statics {
        std::map<int, Finger> fingers_;
        std::vector<Pending> pending_;
        std::set<KeyCode> keys_;
        GuiTest guiTest_;
        float pendingWheel_ = 0.0f;
        float wheel_ = 0.0f;
        Event<const Finger&> OnFingerDown;
        Event<const Finger&> OnFingerUp;
        MouseStatics mouse;
    };
    static Statics statics;

public:
    static void PressFinger(int id, engine::Vector2 screenPosition);
    static void MoveFinger(int id, engine::Vector2 screenPosition);
    static void ReleaseFinger(int id);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static bool IsKeyHeld(KeyCode key) { return keys_.count(key) > 0; }
    // Scroll for the next frame; it lasts that one frame.
    static void SetMouseWheel(float value);
    static float MouseWheel() { return wheel_; }

    // The mouse, on devices that have one: where it points (screen pixels from the
    // bottom-left) and which buttons are held (0 primary, 1 secondary, 2 middle). Like
    // keys, changes take effect at once. Positions that are not numbers and other button
    // numbers are refused.
    static inline MouseStatics& mouse = statics.mouse;
    static inline bool& mousePresent = statics.mouse.mousePresent;
    static void SetMousePosition(engine::Vector2 screenPosition);
    static engine::Vector2 MousePosition() { return mouse.position; }
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static bool GetMouseButton(int button);

    // Fingers on the screen this frame, lifted ones included, by finger index.
    static std::vector<Finger> Fingers();
    // Fingers still down.
    static int FingerCount();
    // Fingers still down, optionally without those that started over the UI; empty
    // when requiredCount is above 0 and does not match.
    static std::vector<Finger> GetFingers(bool ignoreStartedOverGui, int requiredCount = 0);

    // The UI decides what lies under a point; without a hook nothing does.
    static void SetPointOverGuiHook(GuiTest test) { guiTest_ = std::move(test); }
    static bool PointOverGui(engine::Vector2 screenPosition, int layerMask = -1);
    // Layers the gesture code treats as UI by default (the UI layer, 5).
    static constexpr int DefaultGuiLayers = 1 << 5;

    static inline Event<const Finger&>& OnFingerDown = statics.OnFingerDown;
    static inline Event<const Finger&>& OnFingerUp = statics.OnFingerUp;

    // Two-finger gestures of this frame.
    static engine::Vector2 GetScreenCenter(const std::vector<Finger>& fingers);
    static engine::Vector2 GetLastScreenCenter(const std::vector<Finger>& fingers);
    static engine::Vector2 GetScreenDelta(const std::vector<Finger>& fingers);
    // Spread now over spread last frame: above 1 when the fingers move apart; 1
    // with fewer than two fingers.
    static float GetPinchScale(const std::vector<Finger>& fingers);
    // Degrees the fingers turned round their centre since last frame,
    // counter-clockwise positive; 0 with fewer than two fingers.
    static float GetTwistDegrees(const std::vector<Finger>& fingers);

    // Makes sure the hub takes part in the frame loop before anything reads the fingers or
    // axes; feeding it does the same.
    static void EnsureInputManager() { EnsureHook(); }
    // Applies what was fed since the last frame; the frame loop calls it before
    // Update once the hub has been used.
    static void BeginFrame();
    // Never called from inside a listener.
    static void ResetStatics() { statics = Statics{}; }

private:
    static void EnsureHook();
    static void Apply(const Pending& change);

    static inline std::map<int, Finger>& fingers_ = statics.fingers_;
    static inline std::vector<Pending>& pending_ = statics.pending_;
    static inline std::set<KeyCode>& keys_ = statics.keys_;
    static inline GuiTest& guiTest_ = statics.guiTest_;
    static inline float& pendingWheel_ = statics.pendingWheel_;
    static inline float& wheel_ = statics.wheel_;
    // The loop keeps its hook across resets.
    static inline bool hooked_ = false;
};

inline Touch::Statics Touch::statics;

}  // namespace input
