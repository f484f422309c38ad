#pragma once

#include <string>

namespace engine {

// Application-wide settings and events of the engine.
class Application {
public:
    // Every static field with its default, so that a reset is one assignment.
    struct Statics {
        int targetFrameRate = -1;
        std::string version = "1.0.0";
        std::string productName = "Orvenna";
        bool focused_ = true;
        bool paused_ = false;
        bool quitRequested_ = false;
    };
    static Statics statics;

    // Frames per second the loop holds in real time; -1 for as fast as it goes.
    static inline int& targetFrameRate = statics.targetFrameRate;
    static inline std::string& version = statics.version;
    static inline std::string& productName = statics.productName;

    static bool isFocused() { return focused_; }
    static bool isPaused() { return paused_; }
    // Raise OnApplicationPause / OnApplicationFocus on every enabled component.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    static void ResetStatics() { statics = Statics{}; }

private:
    static inline bool& focused_ = statics.focused_;
    static inline bool& paused_ = statics.paused_;
    static inline bool& quitRequested_ = statics.quitRequested_;
};

inline Application::Statics Application::statics;

class QualitySettings {
public:
    // Every static field with its default, so that a reset is one assignment.
    struct Statics {
        int vSyncCount = 1;
        // Above 1 keeps the finer levels of detail longer as objects shrink on screen.
        float lodBias = 1.0f;
    };
    static Statics statics;

    static inline int& vSyncCount = statics.vSyncCount;
    static inline float& lodBias = statics.lodBias;
    static void ResetStatics() { statics = Statics{}; }
};

inline QualitySettings::Statics QualitySettings::statics;

}  // namespace engine
