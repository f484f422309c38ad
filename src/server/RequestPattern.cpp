#include "server/RequestPattern.h"

#include <exception>
#include <utility>

#include "core/BuildSettings.h"
#include "core/CommonGlobals.h"
#include "core/PlatformHooks.h"
#include "platform/engine/Log.h"
#include "platform/ui/Signals.h"
#include "server/JsonReadError.h"

namespace {

constexpr const char* OfflineError = "The app is offline: requests are turned off in the build";

bool LogsParseFailure(const RequestSpec& spec, const std::exception& failure) {
    if (spec.logEveryFailure) {
        return true;
    }
    const auto* read = dynamic_cast<const JsonReadError*>(&failure);
    return read != nullptr && read->IsAccessFailure();
}

}  // namespace

engine::Routine RequestPattern::Run(RequestSpec spec, ReplyHandler handle, Callback callback,
                                    int resubmissions) {
    if (BuildSettings::Offline()) {
        ReportConnectionError(spec, OfflineError, callback);
        co_return;
    }
    std::shared_ptr<web::WebRequest> request = Send(spec);
    co_await request;

    const Outcome outcome =
        Judge(spec, request->GetResult(), request->ResponseCode(), resubmissions);
    if (outcome == Outcome::ConnectionError) {
        ReportConnectionError(spec, request->Error(), callback);
        co_return;
    }
    if (spec.useServerDown) {
        CommonGlobals::serverDown = false;
    }
    if (spec.logBody) {
        engine::Log::Line(request->Text());
    }
    if (outcome == Outcome::Resubmit) {
        engine::Log::Line("Error 401: Unauthorized. Resubmitted request!");
        request.reset();
        Resubmit(std::move(spec), std::move(handle), std::move(callback), resubmissions + 1);
        co_return;
    }
    if (outcome == Outcome::Failure) {
        engine::Log::Line("Request failed (status:" + std::to_string(request->ResponseCode()) +
                          ")");
        Report(callback, false);
        co_return;
    }
    engine::Log::Line("Request finished successfully!");
    const std::string body = request->Text();
    request.reset();
    HandleReply(spec, body, handle, callback);
}

RequestPattern::Outcome RequestPattern::Judge(const RequestSpec& spec, web::Result result,
                                              long status, int resubmissions) {
    if (result == web::Result::ConnectionError) {
        return Outcome::ConnectionError;
    }
    if (status == 200) {
        return Outcome::Success;
    }
    const bool resubmittable = status == 401 || (status == 0 && spec.resubmitWithoutStatus);
    if (resubmittable && resubmissions < MaxResubmissions) {
        return Outcome::Resubmit;
    }
    return Outcome::Failure;
}

std::shared_ptr<web::WebRequest> RequestPattern::Send(const RequestSpec& spec) {
    InstallPlatformHooks();
    std::shared_ptr<web::WebRequest> request = spec.method == RequestSpec::Method::Post
                                                   ? web::WebRequest::Post(spec.url, spec.form)
                                                   : web::WebRequest::Get(spec.url);
    request->timeout = spec.timeout;
    request->Send();
    if (spec.onSent) {
        spec.onSent(request);
    }
    return request;
}

void RequestPattern::ReportConnectionError(const RequestSpec& spec, const std::string& error,
                                           const Callback& callback) {
    engine::Log::Line("Something went wrong, and returned error: " + error);
    if (spec.useServerDown) {
        if (!CommonGlobals::serverDown) {
            const std::string payload =
                std::string("Server is down - ") + web::ResultName(web::Result::ConnectionError);
            const RequestSpec::Signal signal =
                spec.failureSignal.value_or(RequestSpec::Signal{"Popups", "ServerDown", payload});
            ui::Signals::Send(signal.category, signal.name, signal.payload);
        }
        CommonGlobals::serverDown = true;
    }
    Report(callback, false);
}

void RequestPattern::Resubmit(RequestSpec spec, ReplyHandler handle, Callback callback,
                              int resubmissions) {
    engine::Component* owner = spec.owner ? spec.owner() : CommonGlobals::Instance();
    if (owner == nullptr) {
        Report(callback, false);
        return;
    }
    owner->StartCoroutine(
        Run(std::move(spec), std::move(handle), std::move(callback), resubmissions));
}

void RequestPattern::HandleReply(const RequestSpec& spec, const std::string& body,
                                 const ReplyHandler& handle, const Callback& callback) {
    try {
        const std::string text = spec.enciphered ? CommonGlobals::Decrypt(body) : body;
        if (handle) {
            handle(text);
        }
        // Still part of the handling: a callback that fails is reported as a failure too.
        Report(callback, true);
    } catch (const std::exception& failure) {
        if (LogsParseFailure(spec, failure)) {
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
