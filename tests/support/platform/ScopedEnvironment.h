#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace testsupport {

// Environment variables set or removed for one test, each put back as it was when the guard
// goes.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : earlier_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    // value none removes the variable.
    void Set(const std::string& name, const std::optional<std::string>& value) {
        if (earlier_.find(name) == earlier_.end()) {
            const char* current = std::getenv(name.c_str());
            earlier_[name] = current ? std::optional<std::string>(current) : std::nullopt;
        }
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> earlier_;
};

}  // namespace testsupport
