/*
 * Holds the current consent status and whether a form is available, next to the answer the next
 * update will bring. Update posts a callback that copies the answer into the current values and
 * then reports to the caller. Until that callback runs, the getters return the old values.
 */
#include "platform/services/ConsentInformation.h"

#include "platform/services/Deferred.h"
#include "platform/services/ServiceCalls.h"

namespace services {
namespace {

struct State {
    ConsentStatus status = ConsentStatus::Unknown;
    bool formAvailable = false;
    // The prepared answer, kept apart from the current values so that setting it has no visible
    // effect before an update.
    ConsentStatus answerStatus = ConsentStatus::Required;
    bool answerForm = true;
    std::optional<std::string> updateError;
};

State& S() {
    static auto* state = new State();
    return *state;
}

}  // namespace

void ConsentInformation::Update(const ConsentRequestParameters& parameters,
                                std::function<void(std::optional<FormError>)> completion) {
    // The age tag is only recorded; it does not influence the answer.
    ServiceCalls::Record("Consent", "Update",
                         {parameters.tagForUnderAgeOfConsent ? "underAge" : "adult"});
    Deferred::Post([completion = std::move(completion)] {
        std::optional<FormError> error;
        if (S().updateError) {
            // On failure the status and form availability keep their earlier values.
            error = FormError{*S().updateError};
        } else {
            S().status = S().answerStatus;
            S().formAvailable = S().answerForm;
        }
        // Called last, so the completion can read the updated status.
        if (completion) {
            completion(error);
        }
    });
}

bool ConsentInformation::IsConsentFormAvailable() {
    return S().formAvailable;
}

ConsentStatus ConsentInformation::consentStatus() {
    return S().status;
}

void ConsentInformation::ResetStatics() {
    S() = State();
}

void ConsentInformation::Testing::SetUpdateAnswer(ConsentStatus status, bool formAvailable) {
    S().answerStatus = status;
    S().answerForm = formAvailable;
}

void ConsentInformation::Testing::FailUpdate(const std::string& error) {
    S().updateError = error;
}

void ConsentInformation::Testing::SetStatus(ConsentStatus status) {
    // Takes effect at once, unlike SetUpdateAnswer.
    S().status = status;
}

}  // namespace services
