/*
 * Gives string access by key to the preferences held in engine::Device, keeping no copy here, so a
 * change made directly on the device is seen at once.
 */
#include "platform/services/ApplicationPreferences.h"

#include "platform/engine/Device.h"

namespace services {

bool ApplicationPreferences::HasKey(const std::string& key) {
    return engine::Device::preferences.count(key) > 0;
}

std::optional<std::string> ApplicationPreferences::GetString(const std::string& key) {
    return engine::Device::GetPreference(key);
}

std::string ApplicationPreferences::GetString(const std::string& key, const std::string& fallback) {
    // The fallback replaces only a missing value; an empty string that was found is returned as it
    // is.
    return engine::Device::GetPreference(key).value_or(fallback);
}

void ApplicationPreferences::SetString(const std::string& key, const std::string& value) {
    engine::Device::preferences[key] = value;
}

void ApplicationPreferences::DeleteKey(const std::string& key) {
    engine::Device::preferences.erase(key);
}

}  // namespace services
