/*
 * Runs one request as a coroutine: it sends, suspends until the request ends, judges the result,
 * then reports, resubmits or hands the body to the handler. A resubmission is a new coroutine on a
 * component; the first one ends without reporting, and the plan, handler and callback move on to
 * the new one. The serverDown flag in CoreLinks outlives a single run, so one request's outcome
 * decides whether the next connection error raises a signal.
 */
#include "server/RequestPattern.h"

#include <exception>
#include <utility>

#include "model/AppSignals.h"
#include "model/CoreLinks.h"
#include "platform/engine/Log.h"
#include "platform/ui/Signals.h"
#include "server/BuildSettings.h"
#include "server/JsonReadError.h"
#include "server/PlatformHooks.h"

namespace {

constexpr const char* OfflineError = "The app is offline: requests are turned off in the build";

// By default only an access failure of a JsonReadError is logged. The cast gives null for other
// exception types, so a std::invalid_argument from a handler, for instance, is logged only with
// logEveryFailure.
bool LogsParseFailure(const RequestPlan& plan, const std::exception& failure) {
    if (plan.logEveryFailure) {
        return true;
    }
    const auto* read = dynamic_cast<const JsonReadError*>(&failure);
    return read != nullptr && read->IsAccessFailure();
}

}  // namespace

engine::Routine RequestPattern::Run(RequestPlan plan, ReplyHandler handle, Callback callback,
                                    int resubmissions) {
    // Nothing is sent and onSent is not called, but the run ends like a real connection error,
    // with the same signal and serverDown handling.
    if (BuildSettings::Offline()) {
        ReportConnectionError(plan, OfflineError, callback);
        co_return;
    }
    std::shared_ptr<web::WebRequest> request = Send(plan);
    co_await request;

    const Outcome outcome =
        Judge(plan, request->GetResult(), request->ResponseCode(), resubmissions);
    if (outcome == Outcome::ConnectionError) {
        ReportConnectionError(plan, request->Error(), callback);
        co_return;
    }
    // A completion with any status, even 500, shows that the server was reached, so the flag is
    // cleared before the status matters. The next connection error then raises the signal again.
    if (plan.useServerDown) {
        CoreLinks::statics.serverDown = false;
    }
    if (plan.logBody) {
        engine::Log::Line(request->Text());
    }
    if (outcome == Outcome::Resubmit) {
        engine::Log::Line("Error 401: Unauthorized. Resubmitted request!");
        request.reset();
        Resubmit(std::move(plan), std::move(handle), std::move(callback), resubmissions + 1);
        co_return;
    }
    if (outcome == Outcome::Failure) {
        engine::Log::Line("Request failed (status:" + std::to_string(request->ResponseCode()) +
                          ")");
        Report(callback, false);
        co_return;
    }
    // The body is copied out first because the request is released before the handler runs.
    const std::string body = request->Text();
    request.reset();
    HandleReply(plan, body, handle, callback);
}

std::function<bool()> RequestPattern::WatchConnection(RequestPlan& plan) {
    // The outer pointer is shared by the hook and the returned test, so the test sees a request
    // stored long after this method has returned. A resubmission calls the hook again, which makes
    // the test judge the latest attempt. Call this before the plan is moved into Run; it replaces
    // an onSent set earlier.
    auto sent = std::make_shared<std::shared_ptr<web::WebRequest>>();
    plan.onSent = [sent](const std::shared_ptr<web::WebRequest>& request) { *sent = request; };
    return [sent] { return !*sent || (*sent)->GetResult() == web::Result::ConnectionError; };
}

RequestPattern::Outcome RequestPattern::Judge(const RequestPlan& plan, web::Result result,
                                              long status, int resubmissions) {
    if (result == web::Result::ConnectionError) {
        return Outcome::ConnectionError;
    }
    if (status == 200) {
        return Outcome::Success;
    }
    // With a limit of 3, a 401 is resubmitted at counts 0, 1 and 2 and fails at count 3, so there
    // are at most four sends. A status such as 500 fails at once.
    const bool resubmittable = status == 401 || (status == 0 && plan.resubmitWithoutStatus);
    if (resubmittable && resubmissions < MaxResubmissions) {
        return Outcome::Resubmit;
    }
    return Outcome::Failure;
}

std::shared_ptr<web::WebRequest> RequestPattern::Send(const RequestPlan& plan) {
    // Called before every send, because a reset may have put back the clock and body limit it
    // sets.
    InstallPlatformHooks();
    std::shared_ptr<web::WebRequest> request = plan.method == RequestPlan::Method::Post
                                                   ? web::WebRequest::Post(plan.url, plan.form)
                                                   : web::WebRequest::Get(plan.url);
    request->timeout = plan.timeout;
    request->Send();
    if (plan.onSent) {
        plan.onSent(request);
    }
    return request;
}

void RequestPattern::ReportConnectionError(const RequestPlan& plan, const std::string& error,
                                           const Callback& callback) {
    engine::Log::Line("Something went wrong, and returned error: " + error);
    const bool quiet = plan.quietConnectionError && plan.quietConnectionError();
    if (plan.useServerDown && !quiet) {
        if (!CoreLinks::statics.serverDown) {
            const std::string payload =
                std::string("Server is down - ") + web::ResultName(web::Result::ConnectionError);
            const RequestPlan::Signal signal = plan.failureSignal.value_or(RequestPlan::Signal{
                appsignals::ServerDown.category, appsignals::ServerDown.name, payload});
            ui::Signals::Send(signal.category, signal.name, signal.payload);
        }
        CoreLinks::statics.serverDown = true;
    }
    Report(callback, false);
}

void RequestPattern::Resubmit(RequestPlan plan, ReplyHandler handle, Callback callback,
                              int resubmissions) {
    // The owner is looked up when the resubmission is due, not when the plan is made. With no
    // component to run on, the request is reported as failed so that the caller still gets an
    // answer.
    engine::Component* owner = plan.owner ? plan.owner() : CoreLinks::Owner();
    if (owner == nullptr) {
        Report(callback, false);
        return;
    }
    owner->StartCoroutine(
        Run(std::move(plan), std::move(handle), std::move(callback), resubmissions));
}

void RequestPattern::HandleReply(const RequestPlan& plan, const std::string& body,
                                 const ReplyHandler& handle, const Callback& callback) {
    try {
        // This runs even without a handler, so an exception from deciphering still turns the reply
        // into a failure. A callback that throws on true is called a second time with false, and
        // that second call is outside the try block.
        const std::string text = plan.enciphered ? CoreLinks::Decrypt(body) : body;
        if (handle) {
            handle(text);
        }
        // Only now: a reply that does not decipher or parse has not succeeded.
        engine::Log::Line("Request finished successfully!");
        // Still part of the handling: a callback that fails is reported as a failure too.
        Report(callback, true);
    } catch (const std::exception& failure) {
        if (LogsParseFailure(plan, failure)) {
            engine::Log::Line(std::string("Cannot parse JSON\n") + failure.what());
        }
        Report(callback, false);
    } catch (...) {
        Report(callback, false);
    }
}

void RequestPattern::Report(const Callback& callback, bool received) {
    if (callback) {
        callback(received);
    }
}
