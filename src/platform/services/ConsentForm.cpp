/*
 * Simulates loading and showing a consent form, with outcomes set through Testing. Both calls are
 * recorded at once and answered through Deferred, and a successful show writes the new status into
 * ConsentInformation. The outcomes live in shared state, not in the form object.
 */
#include "platform/services/ConsentForm.h"

#include "platform/services/Deferred.h"
#include "platform/services/ServiceCalls.h"

namespace services {
namespace {

struct State {
    // Once set, either error applies to every later attempt until ResetStatics.
    std::optional<std::string> loadError;
    std::optional<std::string> showError;
    ConsentStatus afterShow = ConsentStatus::Obtained;
    int shown = 0;
};

State& S() {
    static auto* state = new State();
    return *state;
}

}  // namespace

void ConsentForm::Load(LoadCallback completion) {
    ServiceCalls::Record("Consent", "LoadForm");
    Deferred::Post([completion = std::move(completion)] {
        if (!completion) {
            return;
        }
        // Read when the callback runs, so a FailLoad made after Load but before the answer still
        // counts.
        if (S().loadError) {
            completion(nullptr, FormError{*S().loadError});
            return;
        }
        completion(std::make_shared<ConsentForm>(), std::nullopt);
    });
}

void ConsentForm::Show(std::function<void(std::optional<FormError>)> onDismissed) {
    ServiceCalls::Record("Consent", "ShowForm");
    // Does not capture the form, so it may be released before the dismissal is answered.
    Deferred::Post([onDismissed = std::move(onDismissed)] {
        std::optional<FormError> error;
        if (S().showError) {
            error = FormError{*S().showError};
        } else {
            ++S().shown;
            // Set before onDismissed runs, so that callback already reads the new status. A failed
            // show changes neither status nor count.
            ConsentInformation::Testing::SetStatus(S().afterShow);
        }
        if (onDismissed) {
            onDismissed(error);
        }
    });
}

void ConsentForm::ResetStatics() {
    S() = State();
}

void ConsentForm::Testing::FailLoad(const std::string& error) {
    S().loadError = error;
}

void ConsentForm::Testing::FailShow(const std::string& error) {
    S().showError = error;
}

void ConsentForm::Testing::SetStatusAfterShow(ConsentStatus status) {
    S().afterShow = status;
}

int ConsentForm::Testing::TimesShown() {
    return S().shown;
}

}  // namespace services
