#pragma once

#include <functional>
#include <optional>
#include <string>

namespace services {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct FormError {
    std::string message;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

// The ad SDK's user-consent state. An update answers on a later frame.
class ConsentInformation {
public:
    static void Update(const ConsentRequestParameters& parameters,
                       std::function<void(std::optional<FormError>)> completion);
    static bool IsConsentFormAvailable();
    static ConsentStatus consentStatus();
    static void ResetStatics();

    class Testing {
    public:
        // What the next update reports (default: consent required, a form available).
        static void SetUpdateAnswer(ConsentStatus status, bool formAvailable);
        static void FailUpdate(const std::string& error);
        // Used by the consent form when the user dismisses it.
        static void SetStatus(ConsentStatus status);
    };
};

}  // namespace services
