#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace dataserver {

// What one client may take of the server.
struct ServerLimits {
    // Reading one whole request, headers and body, from its first byte: a client that sends
    // a byte now and then cannot hold a thread for longer.
    std::chrono::milliseconds requestDeadline{10000};
    // One wait for the next bytes of a request, and for room to send a reply.
    std::chrono::milliseconds readTimeout{5000};
    std::chrono::milliseconds writeTimeout{5000};
    // How long a kept-alive connection may wait for its next request.
    std::chrono::seconds keepAlive{5};
    // The endpoints take forms of a few kilobytes.
    std::size_t maxBodyBytes = 64 * 1024;
    // The request line and headers.
    std::size_t maxHeaderBytes = 64 * 1024;
    // Connections served at once; slow clients wait on their own thread without blocking the
    // others.
    std::size_t threads = 64;
};

// The HTTP server the data server listens with: the library's server, reading each connection
// itself so that every request has a deadline and a size limit, with Nagle's algorithm off, the
// system's listen backlog and multi-part ranges ignored.
class GuardedServer : public httplib::Server {
public:
    explicit GuardedServer(ServerLimits limits = {});

    // Binds to the host and port (0: a free one) and starts listening; the port, or -1.
    // Serve with listen_after_bind().
    int Bind(const std::string& host, int port);

    const ServerLimits& Limits() const { return limits_; }

private:
    bool process_and_close_socket(socket_t sock) override;

    ServerLimits limits_;
};

}  // namespace dataserver
