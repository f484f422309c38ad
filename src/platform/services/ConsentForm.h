#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/ConsentInformation.h"

namespace services {

// The ad SDK's consent form. Loading and the user's dismissal answer on later frames.
class ConsentForm {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<ConsentForm> form, std::optional<FormError> error)>;

    static void Load(LoadCallback completion);
    void Show(std::function<void(std::optional<FormError>)> onDismissed);
    static void ResetStatics();

    class Testing {
    public:
        static void FailLoad(const std::string& error);
        static void FailShow(const std::string& error);
        // The consent status once the user dismisses the form (default: obtained).
        static void SetStatusAfterShow(ConsentStatus status);
        static int TimesShown();
    };
};

}  // namespace services
