/*
 * Each request is recorded first and then checked against the scripted failing prefixes, so a
 * refused link still shows in ServiceCalls but not in Opened().
 */
#include "platform/services/Links.h"

#include <stdexcept>

#include "platform/services/ServiceCalls.h"

namespace services {
namespace {

struct State {
    std::vector<std::string> opened;
    std::vector<std::string> failing;
};

State& S() {
    static auto* state = new State();
    return *state;
}

}  // namespace

void Links::OpenURL(const std::string& url) {
    ServiceCalls::Record("Links", "OpenURL", {url});
    for (const auto& prefix : S().failing) {
        // rfind from position 0 matches only at the start: "app:" refuses "app:x" but not
        // "my-app:x". An empty prefix refuses every link.
        if (url.rfind(prefix, 0) == 0) {
            throw std::runtime_error("No application can open " + url);
        }
    }
    S().opened.push_back(url);
}

std::vector<std::string> Links::Opened() {
    return S().opened;
}

void Links::ResetStatics() {
    S() = State();
}

void Links::Testing::FailLinksStartingWith(const std::string& prefix) {
    S().failing.push_back(prefix);
}

}  // namespace services
