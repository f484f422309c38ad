/*
 * Both topic calls share one helper, which records the request, posts the change and returns a
 * task that the post completes. The topic set changes just before completion, so a continuation
 * already sees it.
 */
#include "platform/services/Messaging.h"

#include "platform/services/Deferred.h"
#include "platform/services/ServiceCalls.h"

namespace services {
namespace {

struct State {
    std::set<std::string> topics;
    bool fail = false;
};

State& S() {
    static auto* state = new State();
    return *state;
}

Task<bool> Change(const std::string& topic, bool subscribe) {
    ServiceCalls::Record("Messaging", subscribe ? "Subscribe" : "Unsubscribe", {topic});
    Task<bool> task;
    // The outcome is fixed at the call; FailSubscriptions does not alter changes already posted.
    bool ok = !S().fail;
    // The captured task shares its state with the returned one, so completing the copy answers the
    // caller.
    Deferred::Post([task, topic, subscribe, ok] {
        if (ok && subscribe) {
            S().topics.insert(topic);
        } else if (ok) {
            S().topics.erase(topic);
        }
        task.Complete(ok);
    });
    return task;
}

}  // namespace

Task<bool> Messaging::SubscribeAsync(const std::string& topic) {
    return Change(topic, true);
}

Task<bool> Messaging::UnsubscribeAsync(const std::string& topic) {
    return Change(topic, false);
}

std::set<std::string> Messaging::Topics() {
    return S().topics;
}

void Messaging::ResetStatics() {
    S() = State();
}

void Messaging::Testing::FailSubscriptions(bool fail) {
    S().fail = fail;
}

}  // namespace services
