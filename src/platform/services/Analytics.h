#pragma once

#include <optional>
#include <string>
#include <vector>

namespace services {

// One event with its single parameter.
struct AnalyticsEvent {
    std::string name;
    std::string parameter;
    std::string value;
};

// The SDK's app instance; the app holds it once the dependency check has passed.
struct AnalyticsApp {
    std::string name = "[DEFAULT]";
};

// The analytics service: events, user properties and the collection switch, kept here
// instead of being sent.
class Analytics {
public:
    static AnalyticsApp* DefaultInstance();

    static void LogEvent(const std::string& name, const std::string& parameter,
                         const std::string& value);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetAnalyticsCollectionEnabled(bool enabled);

    // Events collected while collection was on, in order.
    static std::vector<AnalyticsEvent> Events();
    static std::optional<std::string> UserProperty(const std::string& name);
    static bool collectionEnabled();
    static void ResetStatics();
};

}  // namespace services
