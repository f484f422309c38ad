// The data server on a loopback socket under slow, greedy and hostile clients: each waits on
// its own, within a deadline and a size limit, while normal requests go on being answered.

#include "dataserver/GuardedServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "dataserver/DataServer.h"
#include "dataserver/RequestLog.h"
#include "platform/web/Cipher.h"
#include "tools/dataserver/CatalogueFixture.h"

namespace {

using dataserver::GuardedServer;
using dataserver::ServerLimits;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace std::chrono_literals;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kLanguages = "/GoogleLanguages/en";

// A client socket that closes itself.
class Socket {
public:
    explicit Socket(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, kHost, &address.sin_addr);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~Socket() { ::close(fd_); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int Fd() const { return fd_; }
    bool Connected() const { return connected_; }

    bool Send(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // Reads what comes within the wait; true once the server has closed the connection.
    bool ClosedWithin(std::chrono::milliseconds wait, std::string* received = nullptr) const {
        const auto until = std::chrono::steady_clock::now() + wait;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            pollfd watched{fd_, POLLIN, 0};
            if (::poll(&watched, 1, static_cast<int>(std::max<long>(0, left.count()))) <= 0) {
                return false;
            }
            char buffer[4096];
            const ssize_t got = ::recv(fd_, buffer, sizeof(buffer), 0);
            if (got <= 0) {
                return true;
            }
            if (received != nullptr) {
                received->append(buffer, static_cast<std::size_t>(got));
            }
        }
    }

private:
    int fd_;
    bool connected_ = false;
};

// The data server's endpoints on a guarded server of the test's own, on a free port.
class GuardedServerTest : public CatalogueTest {
protected:
    void TearDown() override {
        if (!listener_.joinable()) {
            return;
        }
        // Stopping before the loop runs would be missed, and the loop would never end.
        while (!server_->is_running() && !listenerDone_) {
            std::this_thread::yield();
        }
        server_->stop();
        listener_.join();
    }

    void Start(ServerLimits limits = {}) {
        BindOnly(limits);
        Serve();
    }

    void BindOnly(ServerLimits limits = {}) {
        data_ = std::make_unique<dataserver::DataServer>(catalogue, cipher_);
        server_ = std::make_unique<GuardedServer>(limits);
        data_->Bind(*server_);
        port_ = server_->Bind(kHost, 0);
        ASSERT_GT(port_, 0);
    }

    // Connections made before this wait in the listen queue.
    void Serve() {
        listener_ = std::thread([this] {
            server_->listen_after_bind();
            listenerDone_ = true;
        });
    }

    // A client that gives up after two seconds, far sooner than any slow client's time-out.
    httplib::Client Client() const {
        httplib::Client client(kHost, port_);
        client.set_connection_timeout(2s);
        client.set_read_timeout(2s);
        client.set_write_timeout(2s);
        return client;
    }

    const web::Cipher cipher_{web::Bytes(32, 7), web::Bytes(16, 9)};
    std::unique_ptr<dataserver::DataServer> data_;
    std::unique_ptr<GuardedServer> server_;
    std::thread listener_;
    std::atomic<bool> listenerDone_ = false;
    int port_ = -1;
};

TEST_F(GuardedServerTest, NormalRequestsAreAnsweredWhileTwentySlowClientsHoldConnections) {
    Start();
    std::vector<std::unique_ptr<Socket>> slow;
    for (int i = 0; i < 20; ++i) {
        slow.push_back(std::make_unique<Socket>(port_));
        ASSERT_TRUE(slow.back()->Connected());
        // Half a request line, then nothing: each waits for its read time-out.
        ASSERT_TRUE(slow.back()->Send("GET /GoogleLang"));
    }
    httplib::Client client = Client();
    for (int i = 0; i < 40; ++i) {
        const httplib::Result result =
            i % 2 == 0
                ? client.Get(kLanguages)
                : client.Post("/SearchObjectsV4", "limit=2", "application/x-www-form-urlencoded");
        ASSERT_TRUE(result) << "request " << i << ": " << httplib::to_string(result.error());
        EXPECT_EQ(result->status, 200);
    }
    for (const auto& socket : slow) {
        EXPECT_FALSE(socket->ClosedWithin(0ms)) << "a slow client was dropped early";
    }
}

TEST_F(GuardedServerTest, ReadingOneRequestHasADeadlineHoweverOftenBytesCome) {
    ServerLimits limits;
    limits.requestDeadline = 300ms;  // far less than the read time-out
    Start(limits);
    Socket trickle(port_);
    ASSERT_TRUE(trickle.Send(std::string("GET ") + kLanguages + " HTTP/1.1\r\n"));
    bool closed = false;
    // A header line every 100 ms keeps each wait for bytes well within the read time-out.
    for (int line = 0; line < 50 && !closed; ++line) {
        closed = trickle.ClosedWithin(100ms) || !trickle.Send("X-Slow: 1\r\n");
    }
    EXPECT_TRUE(closed);
}

TEST_F(GuardedServerTest, BodiesPastTheLimitAreRefused) {
    Start();
    const std::size_t limit = server_->Limits().maxBodyBytes;
    {
        // Announced as too long: refused with 413.
        Socket client(port_);
        const std::string body(limit + 1, 'a');
        ASSERT_TRUE(
            client.Send("POST /SearchObjectsV4 HTTP/1.1\r\nHost: t\r\n"
                        "Connection: close\r\n"
                        "Content-Type: application/x-www-form-urlencoded\r\n"
                        "Content-Length: " +
                        std::to_string(body.size()) + "\r\n\r\n" + body));
        std::string reply;
        client.ClosedWithin(2s, &reply);
        EXPECT_THAT(reply, StartsWith("HTTP/1.1 413"));
    }
    {
        // Sent in chunks without end: the server stops reading soon after the limit, long
        // before the client has sent all it would.
        Socket client(port_);
        const int small = 64 * 1024;
        setsockopt(client.Fd(), SOL_SOCKET, SO_SNDBUF, &small, sizeof(small));
        const timeval patience{5, 0};
        setsockopt(client.Fd(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
        ASSERT_TRUE(
            client.Send("POST /SearchObjectsV4 HTTP/1.1\r\nHost: t\r\n"
                        "Transfer-Encoding: chunked\r\n\r\n"));
        const std::string chunk = "10000\r\n" + std::string(0x10000, 'a') + "\r\n";
        std::size_t sent = 0;
        constexpr std::size_t kWouldSend = std::size_t{256} << 20;
        while (sent < kWouldSend && client.Send(chunk)) {
            sent += chunk.size();
        }
        EXPECT_LT(sent, kWouldSend);
    }
    // Normal requests are still answered.
    EXPECT_TRUE(Client().Get(kLanguages));
}

TEST_F(GuardedServerTest, MultiPartRangesGetTheWholeReplyOnce) {
    Start();
    httplib::Client client = Client();
    const httplib::Result whole = client.Get(kLanguages);
    ASSERT_TRUE(whole);
    std::string ranges = "bytes=0-";
    for (int part = 1; part < 1000; ++part) {
        ranges += ",0-";
    }
    const httplib::Result ranged = client.Get(kLanguages, {{"Range", ranges}});
    ASSERT_TRUE(ranged);
    EXPECT_EQ(ranged->status, 200);
    EXPECT_EQ(ranged->body, whole->body);
}

TEST_F(GuardedServerTest, ABurstOfConnectionsFitsTheListenQueue) {
    BindOnly();  // nothing accepts yet, as when every thread is busy
    constexpr int kBurst = 50;
    std::vector<int> sockets;
    for (int i = 0; i < kBurst; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        inet_pton(AF_INET, kHost, &address.sin_addr);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        sockets.push_back(fd);
    }
    // A connection the queue has no room for is dropped and retried a second later.
    int connected = 0;
    const auto until = std::chrono::steady_clock::now() + 900ms;
    for (int fd : sockets) {
        pollfd watched{fd, POLLOUT, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        int error = -1;
        socklen_t size = sizeof(error);
        if (::poll(&watched, 1, static_cast<int>(std::max<long>(0, left.count()))) > 0 &&
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
            ++connected;
        }
    }
    EXPECT_EQ(connected, kBurst);
    for (int fd : sockets) {
        ::close(fd);
    }
    Serve();
}

TEST_F(GuardedServerTest, ServedConnectionsHaveNagleOff) {
    Start();
    httplib::Client client = Client();
    client.set_keep_alive(true);
    ASSERT_TRUE(client.Get(kLanguages));
    // The server's end of the kept-alive connection: our port on this side, a peer on the other.
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::atoi(entry.path().filename().c_str());
        sockaddr_in local{}, peer{};
        socklen_t localSize = sizeof(local), peerSize = sizeof(peer);
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
            local.sin_family != AF_INET || ntohs(local.sin_port) != port_ ||
            getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) {
            continue;
        }
        int noDelay = 0;
        socklen_t size = sizeof(noDelay);
        ASSERT_EQ(getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &size), 0);
        EXPECT_NE(noDelay, 0);
        ++checked;
    }
    EXPECT_GE(checked, 1);
}

TEST_F(GuardedServerTest, NumberFieldsOutOfRangeAreRefusedOverTheWire) {
    Start();
    for (const char* form : {"limit=nan", "skip=1e300", "planetCount=inf"}) {
        SCOPED_TRACE(form);
        const httplib::Result result =
            Client().Post("/SearchObjectsV4", form, "application/x-www-form-urlencoded");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400);
    }
}

TEST(RequestLogTest, ClientTextIsEscapedBeforeItReachesTheLog) {
    const std::pair<std::string, std::string> cases[] = {
        {"/ObjectInfoV4/Alpha%20Centauri", "/ObjectInfoV4/Alpha%20Centauri"},
        {"/x\x1b[2J\x1b]0;owned\x07", "/x\\x1b[2J\\x1b]0;owned\\x07"},
        {"/a\r\nGET /forged 200", "/a\\x0d\\x0aGET /forged 200"},
        {"/back\\slash", "/back\\x5cslash"},
        {"/\xc3\xa9\x9b", "/\\xc3\\xa9\\x9b"},
        {std::string("/nul\0end", 8), "/nul\\x00end"},
    };
    for (const auto& [target, logged] : cases) {
        httplib::Request request;
        request.method = "GET";
        request.target = target;
        httplib::Response response;
        response.status = 404;
        EXPECT_EQ(dataserver::RequestLogLine(request, response), "GET " + logged + " 404");
    }
}

}  // namespace
