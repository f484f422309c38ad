#include "platform/engine/Device.h"

#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace engine {

std::optional<std::string> Device::GetPreference(const std::string& key) {
    auto found = preferences.find(key);
    if (found == preferences.end()) {
        return std::nullopt;
    }
    return found->second;
}

void Device::ReadFromHost() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0) {
        systemMemorySize = static_cast<int>(pages / 1024 * pageSize / 1024);
    }
    unsigned cores = std::thread::hardware_concurrency();
    if (cores > 0) {
        processorCount = static_cast<int>(cores);
    }
    // LANG looks like "de_DE.UTF-8"; the engine reports "de-DE".
    const char* lang = std::getenv("LANG");
    std::string value = lang ? lang : "";
    value = value.substr(0, value.find('.'));
    if (value.size() >= 2 && value != "C" && value != "POSIX") {
        for (char& c : value) {
            if (c == '_') {
                c = '-';
            }
        }
        locale = value;
    }
}

void Device::ResetStatics() {
    systemMemorySize = 8192;
    graphicsMemorySize = 4096;
    processorCount = 8;
    deviceModel = "Linux PC";
    locale = "en-US";
    autoRotationAllowed = true;
    internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    preferences.clear();
}

void Screen::ResetStatics() {
    width = 1080;
    height = 1920;
    dpi = 420;
    orientation = ScreenOrientation::Portrait;
    autorotateToPortrait = true;
    autorotateToPortraitUpsideDown = true;
    autorotateToLandscapeLeft = true;
    autorotateToLandscapeRight = true;
    sleepTimeout = SystemSetting;
}

}  // namespace engine
