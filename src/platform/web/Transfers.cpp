/*
 * Drives the requests in flight through one curl multi handle. WebRequest::Send adds a request;
 * Step lets curl move data, hands finished transfers to WebRequest::Complete and then ends those
 * past their deadline. Both ways lead through WebRequest::Finish to Remove, so the active list
 * shrinks during these walks. The list holds plain pointers and owns nothing.
 */
#include "platform/web/Transfers.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/web/WebRequest.h"

namespace web {
namespace {

double SteadySeconds() {
    using namespace std::chrono;
    // Fixed at the first call, so the clock counts from about zero.
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

struct TransferState {
    // Send reads the clock before it makes its easy handle, which builds this state and so runs
    // curl's global setup first.
    TransferState() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    CURLM* multi = nullptr;
    std::vector<WebRequest*> active;
    std::function<double()> clock = SteadySeconds;
};

// Never destroyed: requests held in static fields may outlive any ordered teardown.
TransferState& State() {
    static auto* state = new TransferState();
    return *state;
}

}  // namespace

void Transfers::SetClock(std::function<double()> clock) {
    State().clock = clock ? std::move(clock) : std::function<double()>(SteadySeconds);
}

double Transfers::Now() {
    return State().clock();
}

void Transfers::Step() {
    auto& state = State();
    if (state.active.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(state.multi, &running);
    // Completions come before deadlines, so a transfer that finished in this step keeps its
    // outcome even when its time is up.
    ReadCompletions();
    ExpireDeadlines(Now());
}

std::size_t Transfers::InFlight() {
    return State().active.size();
}

void Transfers::ResetStatics() {
    // A copy, because Abort takes the request out of the active list.
    auto inFlight = State().active;
    for (WebRequest* request : inFlight) {
        request->Abort();
    }
    SetClock(nullptr);
}

bool Transfers::Add(WebRequest& request) {
    auto& state = State();
    if (!state.multi || curl_multi_add_handle(state.multi, request.easy) != CURLM_OK) {
        return false;
    }
    state.active.push_back(&request);
    return true;
}

void Transfers::Remove(WebRequest& request) {
    auto& state = State();
    auto found = std::find(state.active.begin(), state.active.end(), &request);
    // A request that Add refused was never listed, and its handle isn't in the multi either.
    if (found == state.active.end()) {
        return;
    }
    state.active.erase(found);
    curl_multi_remove_handle(state.multi, request.easy);
}

void Transfers::ReadCompletions() {
    auto& state = State();
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // The message dies with the handle's removal, so take what it says first.
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        char* owner = nullptr;
        // WebRequest::Configure stored the request's address in the handle, which leads back from
        // curl's message to its owner.
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
        auto* request = reinterpret_cast<WebRequest*>(owner);
        if (request != nullptr) {
            request->Complete(code);
        }
    }
}

void Transfers::ExpireDeadlines(double now) {
    auto inFlight = State().active;
    for (WebRequest* request : inFlight) {
        // A deadline reached exactly counts as passed: sent at 10 with a timeout of 5, a request
        // ends in the step that reads 15.
        if (request->timed && now >= request->deadline) {
            request->body.clear();
            request->Finish(Result::ConnectionError, 0, "Request timeout");
        }
    }
}

}  // namespace web
