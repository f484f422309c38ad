#pragma once

#include <string>

namespace engine {

// Application-wide settings and events of the engine.
class Application {
public:
    // Frames per second the loop holds in real time; -1 for as fast as it goes.
    static inline int targetFrameRate = -1;
    static inline std::string version = "1.0.0";
    static inline std::string productName = "Orvenna";

    static bool isFocused() { return focused_; }
    static bool isPaused() { return paused_; }
    // Raise OnApplicationPause / OnApplicationFocus on every enabled component.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    static void ResetStatics();

private:
    static inline bool focused_ = true;
    static inline bool paused_ = false;
    static inline bool quitRequested_ = false;
};

class QualitySettings {
public:
    static inline int vSyncCount = 1;
    static void ResetStatics() { vSyncCount = 1; }
};

}  // namespace engine
