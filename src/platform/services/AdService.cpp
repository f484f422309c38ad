/*
 * Stands in for the advertising SDK's start with settable answers: each call is recorded, and
 * Initialize either throws at once or posts its completion through Deferred.
 */
#include "platform/services/AdService.h"

#include <optional>
#include <stdexcept>

#include "platform/services/Deferred.h"
#include "platform/services/ServiceCalls.h"

namespace services {
namespace {

struct State {
    bool mainThread = false;
    bool initialized = false;
    std::map<std::string, AdapterStatus> adapters{{"StandInAdapter", {AdapterState::Ready, ""}}};
    std::optional<std::string> initError;
};

State& S() {
    // Never deleted, so it stays usable during static destruction at exit.
    static auto* state = new State();
    return *state;
}

}  // namespace

void AdService::SetRaiseAdEventsOnMainThread(bool value) {
    ServiceCalls::Record("Ads", "SetRaiseAdEventsOnMainThread", {value ? "true" : "false"});
    S().mainThread = value;
}

void AdService::Initialize(InitCallback completion) {
    ServiceCalls::Record("Ads", "Initialize");
    if (S().initError) {
        // Thrown before anything is posted, so the completion never runs for a failed start.
        throw std::runtime_error(*S().initError);
    }
    // Copied now: a later SetAdapters does not change this answer. The initialized flag turns true
    // only when the posted callback runs, just before the completion.
    auto adapters = S().adapters;
    Deferred::Post([completion = std::move(completion), adapters] {
        S().initialized = true;
        if (completion) {
            completion(adapters);
        }
    });
}

bool AdService::initialized() {
    return S().initialized;
}

void AdService::ResetStatics() {
    S() = State();
}

void AdService::Testing::SetAdapters(std::map<std::string, AdapterStatus> adapters) {
    S().adapters = std::move(adapters);
}

void AdService::Testing::FailInitialize(const std::string& error) {
    S().initError = error;
}

}  // namespace services
