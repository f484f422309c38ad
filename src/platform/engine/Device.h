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
    static inline int systemMemorySize = 8192;    // MB
    static inline int graphicsMemorySize = 4096;  // MB
    static inline int processorCount = 8;
    static inline std::string deviceModel = "Linux PC";
    // The operating system's locale, as language-REGION ("en-US").
    static inline std::string locale = "en-US";
    // Whether the operating system lets the screen rotate on its own.
    static inline bool autoRotationAllowed = true;
    static inline NetworkReachability internetReachability =
        NetworkReachability::ReachableViaLocalAreaNetwork;
    // The application's preferences as the operating system keeps them, by key.
    static inline std::map<std::string, std::string> preferences;

    static std::optional<std::string> GetPreference(const std::string& key);
    // Reads memory, cores and locale from this machine.
    static void ReadFromHost();
    // The locale of the user's messages from the environment, as the C library picks it
    // (LC_ALL, then LC_MESSAGES, then LANG; the first one set and not empty wins), written
    // language-REGION ("de_DE.UTF-8" is "de-DE"); the C and POSIX locales leave it as it is.
    static void ReadLocale();
    static void ResetStatics();
};

// The screen: size, orientation and what the app allows it to rotate to.
class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static inline int width = 1080;
    static inline int height = 1920;
    static inline float dpi = 420;
    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;
    static inline bool autorotateToPortrait = true;
    static inline bool autorotateToPortraitUpsideDown = true;
    static inline bool autorotateToLandscapeLeft = true;
    static inline bool autorotateToLandscapeRight = true;
    static inline int sleepTimeout = SystemSetting;

    static bool IsLandscape() { return width > height; }
    static void ResetStatics();
};

}  // namespace engine
