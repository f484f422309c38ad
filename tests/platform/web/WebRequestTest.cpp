/*
 * Drives WebRequest and Transfers against a scripted server on loopback. A typical test scripts a
 * reply, sends a request, calls Transfers::Step until IsDone holds, and then reads result, status,
 * error and text. Timeouts are noticed only in a step, while Abort and Transfers::ResetStatics end
 * a request at once. Some tests change process-wide settings, so the fixture resets both classes
 * after each test.
 */
#include "platform/web/WebRequest.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/web/Transfers.h"
#include "platform/web/UrlEscape.h"
#include "support/platform/ScriptedServer.h"

namespace {

using fixtures::ScriptedServer;
using web::Result;
using web::Transfers;
using web::WebRequest;
using namespace std::chrono_literals;

// Real time, not engine time. The 4 s replies below are shorter than this, so they leave a test
// time to act on an open request but would still arrive within one wait.
constexpr auto NetworkLimit = 5s;

// Steps the transfers as frames would, with a short real pause, until the condition holds.
bool StepUntil(const std::function<bool()>& condition) {
    // Uses the steady clock directly, since the timeout test gives Transfers a clock that stands
    // still between its settings. The condition is tested before each step, so one that already
    // holds costs no step.
    auto giveUp = std::chrono::steady_clock::now() + NetworkLimit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        Transfers::Step();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool StepUntilDone(const WebRequest& request) {
    return StepUntil([&] { return request.IsDone(); });
}

// A loopback port that nothing listens on: bound once to get a free number, then closed.
int UnusedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0 from the braces above, which asks the system for a free one; getsockname
    // then reads back the number it gave.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t size = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}

ScriptedServer::Reply Delayed(std::chrono::milliseconds delay) {
    ScriptedServer::Reply reply{200, "late"};
    reply.delay = delay;
    return reply;
}

// The server is a member, so it is built before SetUp and destroyed after TearDown; the requests
// are locals of the test bodies and are gone by then. A failed assert in SetUp skips the test
// body.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.IsRunning()); }
    // The timeout test installs a clock that reads one of its own locals, and the body limit test
    // lowers WebRequest::maxBodyBytes. Neither puts its setting back, so that is left to these
    // resets.
    void TearDown() override {
        Transfers::ResetStatics();
        WebRequest::ResetStatics();
    }

    // BaseUrl ends in a slash, so paths are given without a leading one.
    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    // Sends a request and steps until the server has seen it, so it is truly in flight.
    void SendAndWaitForServer(WebRequest& request, std::size_t expectedCount) {
        request.Send();
        ASSERT_TRUE(StepUntil([&] { return server.RequestCount() >= expectedCount; }));
        ASSERT_FALSE(request.IsDone());
    }

    ScriptedServer server;
};

TEST_F(WebRequestTest, GetReturnsStatusAndBodyOfAnEscapedPath) {
    // The server is scripted by the decoded path, with or without a leading slash, while rawPath
    // below keeps the escapes as they were sent.
    server.Script("/ObjectInfoV4/Sagittarius A*", {{200, "{\"a\":1}", "application/json"}});
    auto request = WebRequest::Get(Url("ObjectInfoV4/" + web::EscapePathSegment("Sagittarius A*")));
    request->Send();

    ASSERT_TRUE(StepUntilDone(*request));
    EXPECT_EQ(request->GetResult(), Result::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "{\"a\":1}");
    EXPECT_EQ(request->Data(), (std::vector<std::uint8_t>{'{', '"', 'a', '"', ':', '1', '}'}));
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].rawPath, "/ObjectInfoV4/Sagittarius%20A%2A");
    EXPECT_EQ(Transfers::InFlight(), 0u);
}

TEST_F(WebRequestTest, PostSendsFormFieldsInOrderAsUtf8) {
    server.Script("/NomenclatorsV3", {{200, "ok"}});
    web::Form form;
    form.AddField("language", "zh-TW");
    form.AddField("type", "Spectral Class");
    // Holds characters that would split or alter a form body if sent bare. It travels as
    // a%26b%3Dc%2Bd+%25%2F%3F, and the fields parsed by the server must equal the originals.
    form.AddField("subtype[0]", "a&b=c+d %/?");
    form.AddField("subtype[1]", "Å 星 ü");
    form.AddField("skip", 20);
    form.AddField("empty", "");
    auto request = WebRequest::Post(Url("NomenclatorsV3"), form);
    request->Send();

    ASSERT_TRUE(StepUntilDone(*request));
    EXPECT_EQ(request->GetResult(), Result::Success);
    EXPECT_EQ(request->Text(), "ok");
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].body, form.Encode());
    EXPECT_EQ(seen[0].form, form.Fields());
}

TEST_F(WebRequestTest, PostOfAnEmptyFormSendsAnEmptyBody) {
    server.Script("/DBStatsV4", {{200, "stats"}});
    auto request = WebRequest::Post(Url("DBStatsV4"), web::Form());
    request->Send();

    ASSERT_TRUE(StepUntilDone(*request));
    EXPECT_EQ(request->GetResult(), Result::Success);
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, "");
    EXPECT_EQ(seen[0].Header("Content-Length"), "0");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(seen[0].form.empty());
}

// An answer with an error status is a ProtocolError, not a ConnectionError: status and body stay
// readable, and Error holds the status line.
TEST_F(WebRequestTest, StatusCodesGiveTheirResultKinds) {
    struct Case {
        int status;
        std::string body;
        Result result;
        std::string error;
    };
    const std::vector<Case> cases = {
        {204, "", Result::Success, ""},
        {401, "denied", Result::ProtocolError, "HTTP/1.1 401 Unauthorized"},
        {404, "missing", Result::ProtocolError, "HTTP/1.1 404 Not Found"},
        {500, "broken", Result::ProtocolError, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        std::string path = "status" + std::to_string(c.status);
        server.Script(path, {{c.status, c.body}});
        auto request = WebRequest::Get(Url(path));
        request->Send();

        ASSERT_TRUE(StepUntilDone(*request));
        EXPECT_EQ(request->ResponseCode(), c.status);
        EXPECT_EQ(request->GetResult(), c.result);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(request->Text(), c.body);
    }
}

TEST_F(WebRequestTest, NoReplyIsAConnectionErrorWithStatusZero) {
    server.Script("dropped", {ScriptedServer::Reply::Drop()});
    struct Case {
        std::string url;
        std::string error;
    };
    // None of these gets an HTTP status, so the code stays 0. The ftp address uses the live
    // server's port, so its failure comes from the scheme and not from a missing listener.
    const std::vector<Case> cases = {
        {"http://127.0.0.1:" + std::to_string(UnusedPort()) + "/DBStatsV4",
         "Cannot connect to destination host"},
        {Url("dropped"), "Received no data in response"},
        {"file:///etc/hostname", "Unsupported protocol"},
        {"ftp://127.0.0.1:" + std::to_string(server.Port()) + "/", "Unsupported protocol"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url);
        request->Send();

        ASSERT_TRUE(StepUntilDone(*request));
        EXPECT_EQ(request->GetResult(), Result::ConnectionError);
        EXPECT_EQ(request->ResponseCode(), 0);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(request->Text(), "");
    }
}

TEST_F(WebRequestTest, ReplyBodiesPastTheLimitEndTheRequestAsAConnectionError) {
    constexpr std::size_t kLimit = 64 * 1024;
    WebRequest::maxBodyBytes = kLimit;
    ScriptedServer::Reply endless{200, std::string(4096, 'x')};
    endless.endless = true;
    server.Script("endless", {endless});
    // This is 65537 bytes, one over; the next script, with exactly 65536, must succeed, so the
    // limit itself is allowed. A refused body leaves Text empty, with no partial data.
    server.Script("announced", {{200, std::string(kLimit + 1, 'y')}});
    server.Script("exact", {{200, std::string(kLimit, 'z')}});
    const std::string tooLarge = "Reply larger than the limit of 65536 bytes";
    struct Case {
        const char* path;
        Result result;
        std::string error;
        std::size_t length;
    };
    const Case cases[] = {
        {"endless", Result::ConnectionError, tooLarge, 0},    // no length given: counted
        {"announced", Result::ConnectionError, tooLarge, 0},  // refused by its length
        {"exact", Result::Success, "", kLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Get(Url(c.path));
        request->Send();
        ASSERT_TRUE(StepUntilDone(*request));
        EXPECT_EQ(request->GetResult(), c.result);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(request->Text().size(), c.length);
    }
    EXPECT_EQ(Transfers::InFlight(), 0u);
}

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyToWebAddresses) {
    // A relative Location is resolved against the request's own address. The caller sees the final
    // status, 200, and not the 302 on the way; the redirect to a file address ends its request
    // with no text.
    ScriptedServer::Reply moved{302, ""};
    moved.headers = {{"Location", "/new"}};
    ScriptedServer::Reply toFile{302, ""};
    toFile.headers = {{"Location", "file:///etc/hostname"}};
    server.Script("old", {moved});
    server.Script("new", {{200, "moved here"}});
    server.Script("sneaky", {toFile});

    auto followed = WebRequest::Get(Url("old"));
    auto refused = WebRequest::Get(Url("sneaky"));
    followed->Send();
    refused->Send();

    ASSERT_TRUE(StepUntil([&] { return followed->IsDone() && refused->IsDone(); }));
    EXPECT_EQ(followed->GetResult(), Result::Success);
    EXPECT_EQ(followed->ResponseCode(), 200);
    EXPECT_EQ(followed->Text(), "moved here");
    EXPECT_EQ(refused->GetResult(), Result::ConnectionError);
    EXPECT_EQ(refused->Text(), "");
}

TEST_F(WebRequestTest, TimeoutEndsTheRequestWhenTheEngineClockPassesIt) {
    // A timeout of 6 from a start at 100 gives 106: at 105.9 the request runs on, at 106 it ends,
    // so reaching the limit is enough. The clock is set before Send so that the start is read from
    // it.
    double now = 100;
    Transfers::SetClock([&] { return now; });
    server.Script("slow", {Delayed(4s)});
    auto timed = WebRequest::Get(Url("slow"));
    timed->timeout = 6;
    auto untimed = WebRequest::Get(Url("slow"));
    timed->Send();
    SendAndWaitForServer(*untimed, 2);

    now = 105.9;
    Transfers::Step();
    EXPECT_FALSE(timed->IsDone());

    now = 106;
    // Moving the clock alone changes nothing; the check happens inside Step.
    EXPECT_FALSE(timed->IsDone());
    Transfers::Step();
    ASSERT_TRUE(timed->IsDone());
    EXPECT_EQ(timed->GetResult(), Result::ConnectionError);
    EXPECT_EQ(timed->ResponseCode(), 0);
    EXPECT_EQ(timed->Error(), "Request timeout");

    // The second request kept the default timeout, so even this jump must not end it.
    now = 1e6;
    Transfers::Step();
    EXPECT_FALSE(untimed->IsDone());
    EXPECT_EQ(Transfers::InFlight(), 1u);
}

TEST_F(WebRequestTest, AbortEndsAnInFlightRequestAsAConnectionError) {
    server.Script("slow", {Delayed(4s)});
    auto request = WebRequest::Get(Url("slow"));
    SendAndWaitForServer(*request, 1);

    // The request is done at once, with no step between; the later Step must not replace the error
    // with another outcome.
    request->Abort();

    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(Transfers::InFlight(), 0u);
    Transfers::Step();
    EXPECT_EQ(request->Error(), "Request aborted");
}

TEST_F(WebRequestTest, AbortAfterCompletionKeepsTheReply) {
    server.Script("fast", {{200, "done"}});
    auto request = WebRequest::Get(Url("fast"));
    request->Send();
    ASSERT_TRUE(StepUntilDone(*request));

    request->Abort();

    EXPECT_EQ(request->GetResult(), Result::Success);
    EXPECT_EQ(request->Text(), "done");
}

TEST_F(WebRequestTest, DroppingARequestInFlightLeavesTheOthersRunning) {
    server.Script("slow", {Delayed(4s)});
    server.Script("fast", {{200, "still here"}});
    auto dropped = WebRequest::Get(Url("slow"));
    SendAndWaitForServer(*dropped, 1);
    auto kept = WebRequest::Get(Url("fast"));
    kept->Send();
    ASSERT_EQ(Transfers::InFlight(), 2u);

    // Destroying the request takes its transfer out of Transfers, which does not keep it alive,
    // and the other one goes on.
    dropped.reset();

    EXPECT_EQ(Transfers::InFlight(), 1u);
    ASSERT_TRUE(StepUntilDone(*kept));
    EXPECT_EQ(kept->Text(), "still here");
}

TEST_F(WebRequestTest, ResetStaticsAbortsEveryRequestInFlight) {
    server.Script("slow", {Delayed(4s)});
    auto request = WebRequest::Get(Url("slow"));
    SendAndWaitForServer(*request, 1);

    // The request object outlives the reset and reads as done and aborted, so code waiting on
    // IsDone sees an end.
    Transfers::ResetStatics();

    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(Transfers::InFlight(), 0u);
}

TEST_F(WebRequestTest, RequestHeadersAreSentAndLineBreaksRefused) {
    server.Script("headers", {{200, "ok"}});
    auto request = WebRequest::Get(Url("headers"));
    EXPECT_TRUE(request->SetRequestHeader("X-Client", "explorer"));
    // A line break in the value would end this header and start another, "Injected: yes"; the call
    // returns false and nothing of it is sent. Headers are also refused once Send has run.
    EXPECT_FALSE(request->SetRequestHeader("X-Forged", "a\r\nInjected: yes"));
    EXPECT_FALSE(request->SetRequestHeader("X-Bad\nName", "b"));
    request->Send();
    EXPECT_FALSE(request->SetRequestHeader("X-Late", "c"));

    ASSERT_TRUE(StepUntilDone(*request));
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Header("X-Client"), "explorer");
    EXPECT_EQ(seen[0].Header("X-Forged"), "");
    EXPECT_EQ(seen[0].Header("Injected"), "");
    EXPECT_EQ(seen[0].Header("X-Late"), "");
}

TEST_F(WebRequestTest, OwnContentTypeReplacesTheFormDefault) {
    server.Script("typed", {{200, "ok"}});
    web::Form form;
    form.AddField("a", "b");
    auto request = WebRequest::Post(Url("typed"), form);
    ASSERT_TRUE(request->SetRequestHeader("content-type", "text/plain"));
    request->Send();

    ASSERT_TRUE(StepUntilDone(*request));
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    // Header gives a single value, so a second content type beside it could go unnoticed; the
    // pairs are counted instead, each match adding 1 through the bool.
    int contentTypes = 0;
    for (const auto& [name, value] : seen[0].headers) {
        contentTypes += name == "content-type";
    }
    EXPECT_EQ(contentTypes, 1);
    EXPECT_EQ(seen[0].Header("Content-Type"), "text/plain");
    EXPECT_EQ(seen[0].body, "a=b");
}

TEST_F(WebRequestTest, ScriptedRepliesComeInTurnAndTheLastRepeats) {
    // One reply per request in list order, then the last again: 401, 200, 200. The prefix script
    // answers the longer sector path, and a path without a script gets 404 with "Not found".
    server.Script("auth", {{401, "again"}, {200, "first"}});
    server.ScriptPrefix("SystemsInSectorV4/", {{200, "sector"}});
    std::vector<std::string> urls = {"auth", "auth", "auth", "SystemsInSectorV4/1/2/3/", "other"};
    std::vector<long> codes;
    std::vector<std::string> bodies;
    for (const auto& url : urls) {
        auto request = WebRequest::Get(Url(url));
        request->Send();
        ASSERT_TRUE(StepUntilDone(*request));
        codes.push_back(request->ResponseCode());
        bodies.push_back(request->Text());
    }
    EXPECT_THAT(codes, ::testing::ElementsAre(401, 200, 200, 200, 404));
    EXPECT_THAT(bodies, ::testing::ElementsAre("again", "first", "first", "sector", "Not found"));
}

}  // namespace
