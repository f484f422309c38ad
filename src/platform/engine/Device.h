#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// Facts about the device the app runs on. The app reads them from this machine
// at start; tests set them.
class Device {
public:
    // Every static field with its default, so that a reset is one assignment.
    struct Statics {
        int systemMemorySize = 8192;
        int graphicsMemorySize = 4096;
        int processorCount = 8;
        std::string deviceModel = "Linux PC";
        std::string operatingSystem = "Linux";
        std::string locale = "en-US";
        bool autoRotationAllowed = true;
        NetworkReachability internetReachability =
            NetworkReachability::ReachableViaLocalAreaNetwork;
        std::map<std::string, std::string> preferences;
    };
    static Statics statics;

    static inline int& systemMemorySize = statics.systemMemorySize;      // MB
    static inline int& graphicsMemorySize = statics.graphicsMemorySize;  // MB
    static inline int& processorCount = statics.processorCount;
    static inline std::string& deviceModel = statics.deviceModel;
    // The operating system's description, as the platform reports it ("Linux 6.1.0 x86_64");
    // empty when it reports none.
    static inline std::string& operatingSystem = statics.operatingSystem;
    // The operating system's locale, as language-REGION ("en-US").
    static inline std::string& locale = statics.locale;
    // Whether the operating system lets the screen rotate on its own.
    static inline bool& autoRotationAllowed = statics.autoRotationAllowed;
    static inline NetworkReachability& internetReachability = statics.internetReachability;
    // The application's preferences as the operating system keeps them, by key.
    static inline std::map<std::string, std::string>& preferences = statics.preferences;

    static std::optional<std::string> GetPreference(const std::string& key);
    // Reads memory, cores, operating system and locale from this machine.
    static void ReadFromHost();
    // The locale of the user's messages from the environment, as the C library picks it
    // (LC_ALL, then LC_MESSAGES, then LANG; the first one set and not empty wins), written
    // language-REGION ("de_DE.UTF-8" is "de-DE"); the C and POSIX locales leave it as it is.
    static void ReadLocale();
    static void ResetStatics() { statics = Statics{}; }
};

inline Device::Statics Device::statics;

// The screen: size, orientation and what the app allows it to rotate to.
class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    // Every static field with its default, so that a reset is one assignment.
    struct Statics {
        int width = 1080;
        int height = 1920;
        float dpi = 420;
        ScreenOrientation orientation = ScreenOrientation::Portrait;
        bool autorotateToPortrait = true;
        bool autorotateToPortraitUpsideDown = true;
        bool autorotateToLandscapeLeft = true;
        bool autorotateToLandscapeRight = true;
        int sleepTimeout = SystemSetting;
    };
    static Statics statics;

    static inline int& width = statics.width;
    static inline int& height = statics.height;
    static inline float& dpi = statics.dpi;
    static inline ScreenOrientation& orientation = statics.orientation;
    static inline bool& autorotateToPortrait = statics.autorotateToPortrait;
    static inline bool& autorotateToPortraitUpsideDown = statics.autorotateToPortraitUpsideDown;
    static inline bool& autorotateToLandscapeLeft = statics.autorotateToLandscapeLeft;
    static inline bool& autorotateToLandscapeRight = statics.autorotateToLandscapeRight;
    static inline int& sleepTimeout = statics.sleepTimeout;

    static bool IsLandscape() { return width > height; }
    static void ResetStatics() { statics = Statics{}; }
};

inline Screen::Statics Screen::statics;

}  // namespace engine
