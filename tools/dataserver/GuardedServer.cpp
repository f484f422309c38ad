#include "dataserver/GuardedServer.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace dataserver {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::duration_cast;
using std::chrono::milliseconds;

// How often an idle connection looks whether the server is stopping.
constexpr milliseconds kIdleSlice{100};

// True when the socket is ready for the events within the wait.
bool Ready(socket_t sock, short events, milliseconds wait) {
    pollfd watched{sock, events, 0};
    const int timeout = static_cast<int>(std::max<milliseconds::rep>(0, wait.count()));
    int ready = 0;
    do {
        ready = ::poll(&watched, 1, timeout);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void AddressOf(socket_t sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof(address);
    auto* named = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? getpeername(sock, named, &size) : getsockname(sock, named, &size)) != 0) {
        return;
    }
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (getnameinfo(named, size, host.data(), host.size(), service.data(), service.size(),
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        port = std::atoi(service.data());
    }
}

// One accepted connection as the library reads and writes it. Each request gets a deadline
// and a byte budget from its first byte; a read past either fails, and the connection is
// then closed, since what is left of that request cannot be told from the next one.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(socket_t sock, const ServerLimits& limits) : sock_(sock), limits_(limits) {}

    bool HasBuffered() const { return begin_ < end_; }

    void BeginRequest() {
        deadline_ = Clock::now() + limits_.requestDeadline;
        budget_ = limits_.maxHeaderBytes + limits_.maxBodyBytes;
    }

    bool Broken() const { return broken_; }

    bool is_readable() const override { return HasBuffered() || WaitToRead(); }

    bool is_writable() const override { return Ready(sock_, POLLOUT, limits_.writeTimeout); }

    ssize_t read(char* ptr, size_t size) override {
        if (size == 0) {
            return 0;
        }
        if (budget_ == 0 || (!HasBuffered() && !Fill())) {
            broken_ = true;
            return -1;
        }
        const std::size_t count = std::min({size, end_ - begin_, budget_});
        std::memcpy(ptr, buffer_.data() + begin_, count);
        begin_ += count;
        budget_ -= count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) {
            return -1;
        }
        return ::send(sock_, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(sock_, true, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(sock_, false, ip, port);
    }

    socket_t socket() const override { return sock_; }

private:
    bool WaitToRead() const {
        const auto left = duration_cast<milliseconds>(deadline_ - Clock::now());
        return left.count() > 0 && Ready(sock_, POLLIN, std::min(left, limits_.readTimeout));
    }

    bool Fill() {
        if (!WaitToRead()) {
            return false;
        }
        ssize_t got = 0;
        do {
            got = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            return false;
        }
        begin_ = 0;
        end_ = static_cast<std::size_t>(got);
        return true;
    }

    socket_t sock_;
    const ServerLimits& limits_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    Clock::time_point deadline_{};
    std::size_t budget_ = 0;
    bool broken_ = false;
};

// Waits for the first byte of the connection's next request, at most the keep-alive time and
// only while the server runs, so that stopping never waits on an idle client.
bool AwaitRequest(const ConnectionStream& stream, const std::atomic<socket_t>& listening,
                  milliseconds keepAlive) {
    const auto until = Clock::now() + keepAlive;
    while (listening != INVALID_SOCKET) {
        if (stream.HasBuffered() || Ready(stream.socket(), POLLIN, kIdleSlice)) {
            return true;
        }
        if (Clock::now() >= until) {
            return false;
        }
    }
    return false;
}

// Thousands of overlapping parts would make a small reply huge; the whole reply is sent
// instead, as a server may do for any range request.
void IgnoreMultipartRanges(httplib::Request& request) {
    if (request.ranges.size() > 1) {
        request.ranges.clear();
    }
}

}  // namespace

GuardedServer::GuardedServer(ServerLimits limits) : limits_(limits) {
    set_tcp_nodelay(true);
    set_payload_max_length(limits_.maxBodyBytes);
    set_keep_alive_timeout(limits_.keepAlive.count());
    set_read_timeout(limits_.readTimeout);
    set_write_timeout(limits_.writeTimeout);
    const std::size_t threads = limits_.threads;
    new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
}

int GuardedServer::Bind(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    if (bound <= 0) {
        return -1;
    }
    // The library listens with a backlog of 5, which a burst of clients overflows; listening
    // again takes the system's own limit.
    if (::listen(svr_sock_, SOMAXCONN) != 0) {
        return -1;
    }
    return bound;
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
    // Small replies go out at once instead of waiting for the client's acknowledgement.
    const int on = 1;
    setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));

    ConnectionStream stream(sock, limits_);
    bool served = false;
    for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
        if (!AwaitRequest(stream, svr_sock_, limits_.keepAlive)) {
            break;
        }
        stream.BeginRequest();
        bool closed = false;
        served = process_request(stream, left == 1, closed, IgnoreMultipartRanges);
        if (!served || closed || stream.Broken()) {
            break;
        }
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace dataserver
