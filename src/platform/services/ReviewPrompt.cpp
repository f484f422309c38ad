/*
 * The two steps are each recorded at once and answered through Deferred. A request yields either
 * an error or a numbered ReviewInfo, and the launch only records that number without checking it
 * against earlier requests.
 */
#include "platform/services/ReviewPrompt.h"

#include "platform/services/Deferred.h"
#include "platform/services/ServiceCalls.h"

namespace services {
namespace {

struct State {
    std::optional<std::string> requestError;
    int launched = 0;
    int nextId = 1;
};

State& S() {
    static auto* state = new State();
    return *state;
}

}  // namespace

void ReviewPrompt::RequestReviewFlow(
    std::function<void(std::optional<ReviewInfo>, std::optional<std::string>)> completion) {
    ServiceCalls::Record("Review", "RequestReviewFlow");
    auto error = S().requestError;
    // A failing request uses up an id too: after one failure, the next success carries id 2.
    int id = S().nextId++;
    Deferred::Post([completion = std::move(completion), error, id] {
        if (!completion) {
            return;
        }
        if (error) {
            completion(std::nullopt, error);
            return;
        }
        completion(ReviewInfo{id}, std::nullopt);
    });
}

void ReviewPrompt::LaunchReviewFlow(const ReviewInfo& info, std::function<void()> completion) {
    ServiceCalls::Record("Review", "LaunchReviewFlow", {std::to_string(info.id)});
    Deferred::Post([completion = std::move(completion)] {
        // Counted when the deferred answer runs, not at the call, and before the completion, which
        // therefore sees the new count.
        ++S().launched;
        if (completion) {
            completion();
        }
    });
}

int ReviewPrompt::timesLaunched() {
    return S().launched;
}

void ReviewPrompt::ResetStatics() {
    S() = State();
}

void ReviewPrompt::Testing::FailRequest(const std::string& error) {
    S().requestError = error;
}

}  // namespace services
