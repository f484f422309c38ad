#pragma once

#include <optional>
#include <string>

namespace services {

// The application's preferences kept by the operating system, by key (the consent SDK
// writes its consent strings there).
class ApplicationPreferences {
public:
    static bool HasKey(const std::string& key);
    static std::optional<std::string> GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
};

}  // namespace services
