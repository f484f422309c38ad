#pragma once

#include <string>
#include <vector>

namespace services {

// Opens links in the browser, the store or the mail program. Here each link is recorded,
// never opened: nothing on this machine is run with it.
class Links {
public:
    // Throws std::runtime_error for a link the test made unopenable.
    static void OpenURL(const std::string& url);
    static std::vector<std::string> Opened();
    static void ResetStatics();

    class Testing {
    public:
        // Links starting with prefix throw when opened, as an app link with no app would.
        static void FailLinksStartingWith(const std::string& prefix);
    };
};

}  // namespace services
