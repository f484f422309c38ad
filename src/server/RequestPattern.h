#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/web/Form.h"
#include "platform/web/WebRequest.h"

// One request as the common pattern sends and judges it, with the ways a request may differ.
struct RequestPlan {
    enum class Method { Get, Post };

    struct Signal {
        std::string category;
        std::string name;
        std::string payload;
    };

    Method method = Method::Get;
    std::string url;
    web::Form form;
    // Seconds on the engine clock; 0 waits for as long as it takes.
    int timeout = 0;

    // The body is Base64 of an enciphered document (CommonGlobals::Decrypt).
    bool enciphered = true;
    // A completion without a status code is resubmitted like a 401; else it is a failure.
    bool resubmitWithoutStatus = true;
    // Connection errors raise the failure signal once per series and set serverDown, and
    // completions clear it. False: neither, and serverDown is left alone.
    bool useServerDown = true;
    // Replaces "Popups"/"ServerDown" with "Server is down - " and the result name.
    std::optional<Signal> failureSignal;
    // Asked on a connection error; true ends it without the signal and leaves serverDown
    // alone (a request the user aborted is no server failure).
    std::function<bool()> quietConnectionError;
    // Log the body as soon as the request has completed without a connection error.
    bool logBody = false;
    // Write the parse log line for every failure of the reply handling, not only for
    // failed reads of the JSON tree.
    bool logEveryFailure = false;

    // Told of the request once it is sent (for a request that may be aborted later).
    std::function<void(const std::shared_ptr<web::WebRequest>&)> onSent;
    // Where a resubmission runs; the CommonGlobals component when empty.
    std::function<engine::Component*()> owner;

    // A plan with its method, address and timeout; everything else as above.
    static RequestPlan Get(std::string url, int timeout) {
        RequestPlan plan;
        plan.url = std::move(url);
        plan.timeout = timeout;
        return plan;
    }
    static RequestPlan Post(std::string url, int timeout) {
        RequestPlan plan = Get(std::move(url), timeout);
        plan.method = Method::Post;
        return plan;
    }
};

// The shared request routine: send, wait without blocking the frame loop, judge the outcome,
// decipher and hand the reply to the handler, then report through the callback.
class RequestPattern {
public:
    // Reads the reply text (deciphered when enciphered) into records and saves them; throws
    // on any failure, so that nothing is reported as received that was not.
    using ReplyHandler = std::function<void(const std::string& text)>;
    using Callback = std::function<void(bool)>;

    // A 401 (or status 0) is sent again at most this many times in a row; the next one
    // fails the request, so a misbehaving server cannot make the app flood it.
    static constexpr int MaxResubmissions = 3;

    enum class Outcome { ConnectionError, Success, Resubmit, Failure };

    static engine::Routine Run(RequestPlan plan, ReplyHandler handle, Callback callback,
                               int resubmissions = 0);

    // Sets the plan's onSent to keep the request it sends; the returned test tells, once the
    // request has ended, whether it ended without a connection: none was sent (as in an
    // offline build) or it failed with a connection error.
    static std::function<bool()> WatchConnection(RequestPlan& plan);

    // How a finished request is judged.
    static Outcome Judge(const RequestPlan& plan, web::Result result, long status,
                         int resubmissions);

private:
    static std::shared_ptr<web::WebRequest> Send(const RequestPlan& plan);
    static void ReportConnectionError(const RequestPlan& plan, const std::string& error,
                                      const Callback& callback);
    static void Resubmit(RequestPlan plan, ReplyHandler handle, Callback callback,
                         int resubmissions);
    static void HandleReply(const RequestPlan& plan, const std::string& body,
                            const ReplyHandler& handle, const Callback& callback);
    static void Report(const Callback& callback, bool received);
};
