#include <cstddef>
#include <exception>
#include <string>

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Signals.h"

namespace {

constexpr std::size_t kMaxValueLength = 100;

// Length in UTF-16 units, as the analytics service counts the characters of a value.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) {
            continue;  // continuation byte
        }
        count += byte >= 0xF0 ? 2 : 1;  // outside the basic plane: a surrogate pair
    }
    return count;
}

}  // namespace

void CommonGlobals::LogAnalyticsEvent(const std::string& eventName, const std::string& paramName,
                                      const std::string& paramValue) {
    if (deviceMemory <= AnalyticsMemoryMB || app.load() == nullptr) {
        return;
    }
    try {
        const bool tooLong = CharacterCount(paramValue) > kMaxValueLength;
        services::Analytics::LogEvent(eventName, paramName,
                                      tooLong ? "Value larger than 100" : paramValue);
    } catch (const std::exception&) {
        // Analytics never fails outwardly.
    }
}

void CommonGlobals::ShowInterstitialIfTime() {
    if (!timeForAd) {
        return;
    }
    LogAnalyticsEvent("CommonGlobals", "ShowInterstitialIfTime", "true");
    ui::Signals::Send(appsignals::ShowInterstitialIfTime);
}
