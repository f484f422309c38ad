/*
 * Checks the routine that the data requests share: send, judge the result, then resend, fail, or
 * decipher the reply and pass it to a handler before reporting. Tests adjust a RequestPlan, start
 * it against a scripted server and step the engine until the report arrives. The flag
 * CommonGlobals::serverDown links one request to the next: a connection error sets it and sends a
 * signal if it was clear, and a completed request clears it. Options in the plan switch parts of
 * this off, and the table test covers the judgement alone, without a server.
 */
#include "server/RequestPattern.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/AppSignals.h"
#include "platform/engine/Time.h"
#include "server/BuildSettings.h"
#include "server/DataServerTest.h"
#include "server/JsonReadError.h"

namespace {

using fixtures::ScriptedServer;
using testing::ElementsAre;
using Reply = ScriptedServer::Reply;

constexpr const char* Succeeded = "Request finished successfully!";
constexpr const char* Resubmitted = "Error 401: Unauthorized. Resubmitted request!";
// This is the start of the line; the reason for the error follows it, so tests append the reason
// they expect.
constexpr const char* ConnectionFailed = "Something went wrong, and returned error: ";

class RequestPatternTest : public DataServerTest {
protected:
    // Gives the common starting point, a ten-second limit with the other options at their
    // defaults; tests change what they need before running it.
    RequestPlan Plan(const std::string& path) const {
        RequestPlan plan;
        plan.url = Url(path);
        plan.timeout = 10;
        return plan;
    }

    // Starts a request whose handler keeps the text it was given.
    void Run(RequestPlan plan) {
        // The handler writes to this fixture, so the routine must not outlive the test object.
        Start(RequestPattern::Run(
            std::move(plan), [this](const std::string& text) { handled.push_back(text); },
            Recorder()));
    }

    // An address where nothing listens: a server's port once it has stopped.
    static std::string RefusingUrl() {
        ScriptedServer gone;
        // BaseUrl ends in a slash, so the path is appended without one. The string is built before
        // the server goes away at the end of the function.
        return gone.BaseUrl() + "Stats";
    }

    DataServerTest::Signal ServerDown() const {
        return {appsignals::ServerDown.category, appsignals::ServerDown.name,
                "Server is down - ConnectionError"};
    }

    // Holds the texts that reached the handler, in order of arrival; it stays empty when a request
    // fails before its reply can be handled.
    std::vector<std::string> handled;
};

TEST_F(RequestPatternTest, SuccessDeciphersTheReplyAndReportsOnce) {
    server.Script("/Stats", {Reply(200, Encipher("{\"a\":1}"))});
    // Set beforehand, so that the check at the end shows the success clearing it.
    CommonGlobals::serverDown = true;
    Run(Plan("Stats"));
    ASSERT_TRUE(WaitForReports(1));
    // Gives a second report time to appear before the reports are counted.
    engine::Loop::Run(3);
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_THAT(handled, ElementsAre("{\"a\":1}"));
    EXPECT_EQ(log.Count(Succeeded), 1u);
    EXPECT_FALSE(CommonGlobals::serverDown);
}

TEST_F(RequestPatternTest, PostSendsTheFormFields) {
    server.Script("/Search", {Reply(200, Encipher("[]"))});
    RequestPlan plan = Plan("Search");
    plan.method = RequestPlan::Method::Post;
    plan.form.AddField("skip", 10);
    plan.form.AddField("constellation", "Canis Major");
    Run(std::move(plan));
    ASSERT_TRUE(WaitForReports(1));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // Fields arrive in the order they were added, with the number 10 sent as text and the space in
    // the name intact.
    EXPECT_THAT(requests[0].form,
                ElementsAre(std::pair<std::string, std::string>("skip", "10"),
                            std::pair<std::string, std::string>("constellation", "Canis Major")));
}

TEST_F(RequestPatternTest, UnauthorizedIsSentAgainAndOnlyTheNewRequestReports) {
    // Replies are served in turn, so the first request gets the 401 and the resent one gets the
    // 200.
    server.Script("/Stats", {Reply(401), Reply(200, Encipher("{}"))});
    Run(Plan("Stats"));
    ASSERT_TRUE(WaitForReports(1));
    engine::Loop::Run(5);
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(log.Count(Resubmitted), 1u);
    EXPECT_EQ(log.Count(Succeeded), 1u);
}

TEST_F(RequestPatternTest, EndlessUnauthorizedStopsAfterThreeResubmissions) {
    // A single scripted reply answers the resent requests too, which makes the 401 endless.
    server.Script("/Stats", {Reply(401)});
    Run(Plan("Stats"));
    ASSERT_TRUE(WaitForReports(1));
    engine::Loop::Run(5);
    EXPECT_THAT(reports, ElementsAre(false));
    // The first request and three resubmissions make four. The fourth 401 is treated as an
    // ordinary failing status, hence the one "Request failed" line.
    EXPECT_EQ(server.RequestCount(), 1u + RequestPattern::MaxResubmissions);
    EXPECT_EQ(log.Count(Resubmitted), 3u);
    EXPECT_EQ(log.Count("Request failed (status:401)"), 1u);
}

TEST_F(RequestPatternTest, FailingStatusesReportFalseAndClearServerDown) {
    // 204 fails along with the real error codes, since a reply counts as a success at status 200
    // and not at other 2xx codes.
    for (int status : {204, 500, 404}) {
        SCOPED_TRACE(status);
        reports.clear();
        log.Clear();
        // Set again in each round, because the previous round has cleared it.
        CommonGlobals::serverDown = true;
        server.Script("/Stats", {Reply(status, Encipher("{}"))});
        Run(Plan("Stats"));
        ASSERT_TRUE(WaitForReports(1));
        EXPECT_THAT(reports, ElementsAre(false));
        EXPECT_EQ(log.Count("Request failed (status:" + std::to_string(status) + ")"), 1u);
        EXPECT_FALSE(CommonGlobals::serverDown);
        EXPECT_TRUE(handled.empty());
    }
    // The server answered in all three rounds, so the signal for a lost server must not have been
    // sent.
    EXPECT_TRUE(SentSignals().empty());
}

// How each finished request is judged, for the full pattern and the 401-only variant.
TEST(RequestPatternJudge, OutcomeByResultStatusAndVariant) {
    using web::Result;
    using Outcome = RequestPattern::Outcome;
    RequestPlan full;
    RequestPlan only401;
    // With this off, a 401 is still resent, but a result that carries no status is a failure at
    // once.
    only401.resubmitWithoutStatus = false;
    struct Case {
        // Refers to one of the two plans above, which therefore have to outlive the table.
        const RequestPlan& plan;
        Result result;
        long status;
        int resubmissions;
        Outcome expected;
    } cases[] = {
        {full, Result::Success, 200, 0, Outcome::Success},
        {full, Result::ConnectionError, 0, 0, Outcome::ConnectionError},
        {full, Result::ConnectionError, 0, 3, Outcome::ConnectionError},
        {full, Result::ProtocolError, 401, 0, Outcome::Resubmit},
        {full, Result::ProtocolError, 401, 2, Outcome::Resubmit},
        {full, Result::ProtocolError, 401, 3, Outcome::Failure},
        {full, Result::DataProcessingError, 0, 0, Outcome::Resubmit},
        {full, Result::DataProcessingError, 0, 3, Outcome::Failure},
        {only401, Result::DataProcessingError, 0, 0, Outcome::Failure},
        {only401, Result::ProtocolError, 401, 0, Outcome::Resubmit},
        {full, Result::Success, 204, 0, Outcome::Failure},
        {full, Result::Success, 201, 0, Outcome::Failure},
        {full, Result::ProtocolError, 500, 0, Outcome::Failure},
    };
    // Judge takes the number of resubmissions made so far: 0 and 2 still allow another, 3 does
    // not. A connection error ignores that count, and a 201 fails just as a 204 does.
    for (const Case& c : cases) {
        EXPECT_EQ(RequestPattern::Judge(c.plan, c.result, c.status, c.resubmissions), c.expected)
            << web::ResultName(c.result) << " " << c.status << " after " << c.resubmissions;
    }
}

TEST_F(RequestPatternTest, RefusedConnectionSignalsOncePerSeriesOfErrors) {
    RequestPlan refused = Plan("Stats");
    refused.url = RefusingUrl();
    // Passes a copy, so the same plan can be run again below.
    Run(refused);
    ASSERT_TRUE(WaitForReports(1));
    Run(refused);
    ASSERT_TRUE(WaitForReports(2));
    EXPECT_THAT(reports, ElementsAre(false, false));
    EXPECT_THAT(SentSignals(), ElementsAre(ServerDown()));
    EXPECT_TRUE(CommonGlobals::serverDown);
    // Both errors are logged, although the signal went out once: the second run found serverDown
    // already set.
    EXPECT_EQ(log.Count(std::string(ConnectionFailed) + "Cannot connect to destination host"), 2u);

    // A completion with a failing status re-arms the signal.
    server.Script("/Stats", {Reply(500)});
    Run(Plan("Stats"));
    ASSERT_TRUE(WaitForReports(3));
    EXPECT_FALSE(CommonGlobals::serverDown);
    Run(refused);
    ASSERT_TRUE(WaitForReports(4));
    // The list runs from the start of the test: one signal before the 500 reply and one after it.
    EXPECT_THAT(SentSignals(), ElementsAre(ServerDown(), ServerDown()));
    EXPECT_TRUE(CommonGlobals::serverDown);
}

TEST_F(RequestPatternTest, TimeOutOnTheEngineClockIsAConnectionError) {
    Reply slow(200, Encipher("{}"));
    // Three times the plan's limit of 10 s, so the reply can't arrive first.
    slow.delay = std::chrono::seconds(30);
    server.Script("/Stats", {slow});
    Run(Plan("Stats"));
    // Waits until the server has the request, so the limit ends a transfer that is under way and
    // not one still connecting.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() >= 1; }));
    EXPECT_TRUE(reports.empty());
    // 10 s of engine time pass in 80 fixed frames, long before the server would answer.
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_GE(engine::Time::realtimeSinceStartupAsDouble(), 10.0);
    // The limit is noticed on a frame, so the clock may pass 10 s by one step at most: 80 frames
    // in 10 s make 0.125 s each.
    EXPECT_LE(engine::Time::realtimeSinceStartupAsDouble(), 10.0 + kStep);
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_TRUE(log.Contains(std::string(ConnectionFailed) + "Request timeout"));
    EXPECT_THAT(SentSignals(), ElementsAre(ServerDown()));
}

TEST_F(RequestPatternTest, ReplyPastTheBuildsLimitIsAConnectionError) {
    // Sixteen pieces of 4096 bytes make exactly 65536, so a reply that never ends is bound to pass
    // this limit.
    BuildSettings::Set("max_reply_bytes", "65536");
    Reply endless(200, std::string(4096, 'A'));
    endless.endless = true;
    server.Script("/Stats", {endless});
    RequestPlan plan = Plan("Stats");
    plan.timeout = 0;  // frames pass faster than the reply comes: only the limit may end it
    Run(std::move(plan));
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_TRUE(handled.empty());
    EXPECT_TRUE(
        log.Contains(std::string(ConnectionFailed) + "Reply larger than the limit of 65536 bytes"));
    EXPECT_FALSE(log.Contains(Succeeded));
    EXPECT_THAT(SentSignals(), ElementsAre(ServerDown()));
}

TEST_F(RequestPatternTest, AbortInFlightIsAConnectionError) {
    Reply slow(200, Encipher("{}"));
    slow.delay = std::chrono::seconds(30);
    server.Script("/Stats", {slow});
    std::shared_ptr<web::WebRequest> sent;
    RequestPlan plan = Plan("Stats");
    // Keeps a shared pointer to the request, as the plan is moved away and the test needs
    // something to abort.
    plan.onSent = [&sent](const std::shared_ptr<web::WebRequest>& request) { sent = request; };
    Run(std::move(plan));
    // Nothing has stepped the engine yet, so this also shows that the request is sent as soon as
    // the routine starts.
    ASSERT_NE(sent, nullptr);
    // Two frames go by first, so the abort meets a transfer in progress; the delayed reply can't
    // have arrived.
    engine::Loop::Run(2);
    sent->Abort();
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_TRUE(log.Contains(std::string(ConnectionFailed) + "Request aborted"));
    EXPECT_THAT(SentSignals(), ElementsAre(ServerDown()));
}

TEST_F(RequestPatternTest, AQuietConnectionErrorLeavesServerDownAlone) {
    RequestPlan plan = Plan("Stats");
    plan.url = RefusingUrl();
    plan.quietConnectionError = [] { return true; };
    // Both starting values are needed: one shows that the flag isn't set, the other that it isn't
    // cleared.
    for (const bool down : {false, true}) {
        SCOPED_TRACE(down);
        CommonGlobals::serverDown = down;
        reports.clear();
        Run(plan);
        ASSERT_TRUE(WaitForReports(1));
        EXPECT_THAT(reports, ElementsAre(false));
        EXPECT_EQ(CommonGlobals::serverDown, down);
    }
    // The log isn't cleared between the rounds, so it holds one line from each: quiet applies to
    // the flag and the signal, not to the log.
    EXPECT_EQ(log.Count(ConnectionFailed), 2u);
    EXPECT_TRUE(SentSignals().empty());
}

TEST_F(RequestPatternTest, StoppedRoutineReleasesItsRequest) {
    Reply slow(200, Encipher("{}"));
    slow.delay = std::chrono::seconds(30);
    server.Script("/Stats", {slow});
    Run(Plan("Stats"));
    engine::Loop::Run(2);
    EXPECT_EQ(web::Transfers::InFlight(), 1u);
    CommonGlobals::Instance()->StopAllCoroutines();
    // The count falls without a frame in between, so stopping the routine is enough to release its
    // transfer.
    EXPECT_EQ(web::Transfers::InFlight(), 0u);
    engine::Loop::Run(2);
    // A stopped routine reports nothing, not even false, so whoever stops it can't wait for a
    // report.
    EXPECT_TRUE(reports.empty());
}

TEST_F(RequestPatternTest, RepliesThatDoNotDecipherReportFalseWithoutParseLine) {
    // Enciphers a valid text with another key and the same initialisation vector: the body is
    // well-formed cipher text but doesn't open with the key in use.
    const std::string other = web::Cipher(TestBytes(32, 8), CommonGlobals::iv).Encrypt("[]").value;
    for (const std::string& body : {std::string("not *base64*"), other}) {
        SCOPED_TRACE(body);
        reports.clear();
        server.Script("/Stats", {Reply(200, body)});
        Run(Plan("Stats"));
        ASSERT_TRUE(WaitForReports(1));
        EXPECT_THAT(reports, ElementsAre(false));
    }
    EXPECT_TRUE(handled.empty());
    // Deciphering fails before any JSON is read, so the parse line would point to the wrong cause.
    EXPECT_FALSE(log.Contains("Cannot parse JSON"));
    EXPECT_FALSE(log.Contains(Succeeded));
}

TEST_F(RequestPatternTest, FailingSuccessCallbackIsReportedAgainAsFalse) {
    server.Script("/Stats", {Reply(200, Encipher("{}"))});
    std::vector<bool> seen;
    // No handler is given; a null one is accepted and the success is still reported.
    Start(RequestPattern::Run(Plan("Stats"), nullptr, [&seen](bool received) {
        seen.push_back(received);
        // Throws on true and returns normally on false. The routine catches the error and calls
        // back a second time, so a callback must cope with false arriving after true.
        if (received) {
            throw JsonReadError(json::JsonError::MissingNode, "\"pages\" is missing");
        }
    }));
    ASSERT_TRUE(StepUntil([&] { return seen.size() >= 2; }));
    EXPECT_THAT(seen, ElementsAre(true, false));
    EXPECT_TRUE(log.Contains("Cannot parse JSON\n\"pages\" is missing"));
}

TEST_F(RequestPatternTest, HandlerFailuresLogTheParseLineOnlyForTreeReads) {
    // logged tells whether the parse line is expected. The error codes for a wrong node kind and
    // for excessive depth produce it, while ParseError and foreign exceptions do not unless
    // logEveryFailure is set, as the two "disk full" rows show.
    struct Case {
        std::function<void()> fail;
        bool logEveryFailure;
        bool logged;
    } cases[] = {
        {[] { throw JsonReadError(json::JsonError::UnsupportedOperation, "not an object"); }, false,
         true},
        {[] { throw JsonReadError(json::JsonError::TooDeep, "too deep"); }, false, true},
        {[] { throw JsonReadError(json::JsonError::ParseError, "bad text"); }, false, false},
        {[] { throw std::runtime_error("disk full"); }, false, false},
        {[] { throw std::runtime_error("disk full"); }, true, true},
    };
    for (const Case& c : cases) {
        reports.clear();
        log.Clear();
        server.Script("/Stats", {Reply(200, Encipher("{}"))});
        RequestPlan plan = Plan("Stats");
        plan.logEveryFailure = c.logEveryFailure;
        // Copies the failing function into the handler, so the handler doesn't depend on the table
        // row.
        Start(RequestPattern::Run(
            std::move(plan), [fail = c.fail](const std::string&) { fail(); }, Recorder()));
        ASSERT_TRUE(WaitForReports(1));
        // Whatever the handler throws, the request itself still ends in one report of false.
        EXPECT_THAT(reports, ElementsAre(false));
        EXPECT_EQ(log.Contains("Cannot parse JSON\n"), c.logged);
        EXPECT_FALSE(log.Contains(Succeeded));
    }
}

TEST_F(RequestPatternTest, PlainVariantWithoutServerDownLogsTheBody) {
    server.Script("/w/api.php", {Reply(200, "{\"query\":{}}")});
    RequestPlan plan = Plan("w/api.php");
    // The scripted body is plain JSON, so deciphering has to be off for it to reach the handler.
    plan.enciphered = false;
    plan.useServerDown = false;
    plan.logBody = true;
    // A plan with useServerDown left on would clear this on success, so it shows whether the
    // option holds.
    CommonGlobals::serverDown = true;
    Run(plan);
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(handled, ElementsAre("{\"query\":{}}"));
    EXPECT_TRUE(log.Contains("{\"query\":{}}"));
    EXPECT_TRUE(CommonGlobals::serverDown) << "left alone by this variant";

    // Run received a copy before, so the plan still has its options and needs a new address only.
    plan.url = RefusingUrl();
    CommonGlobals::serverDown = false;
    Run(plan);
    ASSERT_TRUE(WaitForReports(2));
    EXPECT_THAT(reports, ElementsAre(true, false));
    EXPECT_TRUE(SentSignals().empty());
    // The second half checks the other direction: a refused connection neither sets the flag nor
    // sends the signal.
    EXPECT_FALSE(CommonGlobals::serverDown);
}

TEST_F(RequestPatternTest, ReplacedFailureSignalIsSentInstead) {
    RequestPlan plan = Plan("Planets");
    plan.url = RefusingUrl();
    // The fields are category, name and text; the text is empty here, unlike in the usual signal.
    plan.failureSignal =
        RequestPlan::Signal{appsignals::NoInternet.category, appsignals::NoInternet.name, ""};
    Run(plan);
    ASSERT_TRUE(WaitForReports(1));
    // The list must hold this one signal, so it takes the place of the usual one and isn't sent in
    // addition.
    EXPECT_THAT(SentSignals(),
                ElementsAre(DataServerTest::Signal{appsignals::NoInternet.category,
                                                   appsignals::NoInternet.name, ""}));
}

TEST_F(RequestPatternTest, OfflineBuildSendsNothing) {
    BuildSettings::Set("offline", "true");
    // This reply would make the request succeed, so the failure below can come only from the
    // offline setting.
    server.Script("/Stats", {Reply(200, Encipher("{}"))});
    Run(Plan("Stats"));
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_EQ(server.RequestCount(), 0u);
    // An offline build takes the same path as a connection error, with the log line, the signal
    // and a report of false, so callers need no separate case.
    EXPECT_TRUE(log.Contains(ConnectionFailed));
    EXPECT_THAT(SentSignals(), ElementsAre(ServerDown()));
}

}  // namespace
