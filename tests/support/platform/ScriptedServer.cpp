/*
 * Answers HTTP requests with replies that a test scripts beforehand, and keeps a record of the
 * requests it handles. Handler threads pass through one function, which records the request, wakes
 * waiting callers, picks a reply and then sends, delays, drops or endlessly repeats it. Test and
 * handler threads share the scripts, the record and the stop flag under one mutex. The port is
 * bound before the listening thread starts, and teardown wakes sleeping handlers and breaks open
 * connections before it joins that thread.
 */
#include "support/platform/ScriptedServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace fixtures {
namespace {

struct ScriptedPath {
    std::vector<ScriptedServer::Reply> replies;
    std::size_t next = 0;

    // The list must not be empty, or size() - 1 wraps round; Next() checks this first. Two replies
    // are used as index 0, 1, 1 and so on. The reference points into the script, so copy it before
    // releasing the mutex.
    const ScriptedServer::Reply& Take() {
        const auto& reply = replies[std::min(next, replies.size() - 1)];
        ++next;
        return reply;
    }
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string WithSlash(std::string path) {
    if (path.empty() || path.front() != '/') {
        path.insert(path.begin(), '/');
    }
    return path;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// An escape needs two hex digits after the percent sign: "%4d" gives 4 * 16 + 13 = 77, the letter
// M, while "%4" at the end or "%zz" is copied as it stands.
std::string FormDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits before decoding, so an escaped "&" or "=" stays inside its value. "a=1&b" gives ("a",
// "1") and ("b", ""); only the first "=" divides a field, so "a=b=c" has the value "b=c".
ScriptedServer::Pairs ParseForm(std::string_view body) {
    ScriptedServer::Pairs fields;
    while (!body.empty()) {
        auto end = body.find('&');
        auto field = body.substr(0, end);
        auto equals = field.find('=');
        fields.emplace_back(FormDecode(field.substr(0, equals)),
                            equals == std::string_view::npos
                                ? std::string()
                                : FormDecode(field.substr(equals + 1)));
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
    }
    return fields;
}

int PortOf(const sockaddr_storage& address) {
    if (address.ss_family != AF_INET) {
        return -1;
    }
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

// Shuts down the accepted connections on `localPort` (all of them, or only the one whose
// peer uses `peerPort`). The socket stays open for the server to close, so nothing is
// closed twice; the server only sees its next write or read fail.
void ShutdownConnections(int localPort, int peerPort) {
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", failure)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (...) {
            continue;
        }
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof(local), peerSize = sizeof(peer);
        // Plain files fail the first call, and the listening socket, having no peer, fails the
        // second, so only connected sockets go on.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
            getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) {
            continue;
        }
        // A client in this process has the server's port as its peer, not as its own, so only the
        // server's end matches.
        if (PortOf(local) == localPort && (peerPort < 0 || PortOf(peer) == peerPort)) {
            shutdown(fd, SHUT_RDWR);
        }
    }
}

}  // namespace

struct ScriptedServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = -1;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool stopping = false;
    std::map<std::string, ScriptedPath> exact;
    std::map<std::string, ScriptedPath> prefixes;
    Reply fallback{404, "Not found"};
    std::vector<Received> received;

    // The caller must hold the mutex. An exact path wins over a prefix, and an empty script counts
    // as none. Prefixes are compared as plain text: for "/a/b/c", "/a" (2) gives way to "/a/b"
    // (4), and "/a" also matches "/ab".
    Reply Next(const std::string& path) {
        auto found = exact.find(path);
        if (found != exact.end() && !found->second.replies.empty()) {
            return found->second.Take();
        }
        ScriptedPath* best = nullptr;
        std::size_t bestLength = 0;
        for (auto& [prefix, script] : prefixes) {
            if (path.compare(0, prefix.size(), prefix) == 0 && prefix.size() >= bestLength &&
                !script.replies.empty()) {
                best = &script;
                bestLength = prefix.size();
            }
        }
        return best != nullptr ? best->Take() : fallback;
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        Reply reply;
        {
            std::unique_lock lock(mutex);
            received.push_back(Record(request));
            // Waiters learn of the request before its delay, so a test can act while the reply is
            // still held back.
            changed.notify_all();
            reply = Next(request.path);
            if (reply.delay.count() > 0) {
                // The wait releases the mutex, so other requests go on meanwhile; the predicate
                // keeps their notifications from ending the delay early.
                changed.wait_for(lock, reply.delay, [this] { return stopping; });
            }
        }
        if (reply.drop) {
            ShutdownConnections(port, request.remote_port);
            return;
        }
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) {
            response.set_header(name, value);
        }
        // The provider runs after this function has returned, so it owns a copy of the body.
        // Returning false ends the stream, at shutdown or when a write fails. An empty body goes
        // out as an ordinary reply.
        if (reply.endless && !reply.body.empty()) {
            response.set_chunked_content_provider(
                reply.contentType, [this, body = reply.body](std::size_t, httplib::DataSink& sink) {
                    return !IsStopping() && sink.write(body.data(), body.size());
                });
            return;
        }
        response.set_content(reply.body, reply.contentType);
    }

    bool IsStopping() const {
        std::lock_guard lock(mutex);
        return stopping;
    }

    // The target "/a%20b?x=1" gives rawPath "/a%20b" and query "x=1", while path comes decoded
    // from the library.
    static Received Record(const httplib::Request& request) {
        Received record;
        record.method = request.method;
        record.path = request.path;
        const std::string& target = request.target.empty() ? request.path : request.target;
        auto question = target.find('?');
        record.rawPath = target.substr(0, question);
        record.query = question == std::string::npos ? std::string() : target.substr(question + 1);
        record.body = request.body;
        for (const auto& [name, value] : request.headers) {
            record.headers.emplace_back(Lower(name), value);
        }
        // A prefix test, as the type may be followed by a charset. The headers must be copied by
        // now, for Header() searches the record.
        if (record.Header("content-type").rfind("application/x-www-form-urlencoded", 0) == 0) {
            record.form = ParseForm(request.body);
        }
        return record;
    }
};

ScriptedServer::Reply ScriptedServer::Reply::Drop() {
    Reply reply;
    reply.drop = true;
    return reply;
}

// The first of several equal names wins; a missing header and an empty one both give an empty
// string.
std::string ScriptedServer::Received::Header(std::string_view name) const {
    std::string wanted = Lower(std::string(name));
    for (const auto& [key, value] : headers) {
        if (key == wanted) {
            return value;
        }
    }
    return {};
}

ScriptedServer::ScriptedServer() : impl(std::make_unique<Impl>()) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        impl->Handle(request, response);
    };
    impl->server.Get(".*", handler);
    impl->server.Post(".*", handler);
    impl->server.Put(".*", handler);
    impl->server.Patch(".*", handler);
    impl->server.Delete(".*", handler);
    // One request per connection, so that stopping never waits on an idle kept-alive client.
    impl->server.set_keep_alive_max_count(1);
    impl->port = impl->server.bind_to_any_port("127.0.0.1");
    if (impl->port <= 0) {
        return;
    }
    impl->thread = std::thread([this] { impl->server.listen_after_bind(); });
    // stop() only takes effect once the accept loop runs, so wait for it (briefly).
    for (int i = 0; i < 5000 && !impl->server.is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

ScriptedServer::~ScriptedServer() {
    {
        // Set under the mutex, so a handler about to sleep cannot check the flag too early and
        // miss the wake-up.
        std::lock_guard lock(impl->mutex);
        impl->stopping = true;
    }
    impl->changed.notify_all();
    if (impl->port > 0) {
        // Makes reads and writes blocked on a client fail, so the handlers end and join() can
        // return.
        ShutdownConnections(impl->port, -1);
    }
    impl->server.stop();
    if (impl->thread.joinable()) {
        impl->thread.join();
    }
}

bool ScriptedServer::IsRunning() const {
    return impl->port > 0 && impl->server.is_running();
}

int ScriptedServer::Port() const {
    return impl->port;
}

std::string ScriptedServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(impl->port) + "/";
}

// Scripting a path again replaces its list and starts from the first reply; an empty list leaves
// the path to the prefixes or the fallback.
void ScriptedServer::Script(std::string path, std::vector<Reply> replies) {
    std::lock_guard lock(impl->mutex);
    impl->exact[WithSlash(std::move(path))] = ScriptedPath{std::move(replies)};
}

void ScriptedServer::ScriptPrefix(std::string prefix, std::vector<Reply> replies) {
    std::lock_guard lock(impl->mutex);
    impl->prefixes[WithSlash(std::move(prefix))] = ScriptedPath{std::move(replies)};
}

void ScriptedServer::SetFallback(Reply reply) {
    std::lock_guard lock(impl->mutex);
    impl->fallback = std::move(reply);
}

std::vector<ScriptedServer::Received> ScriptedServer::Requests() const {
    std::lock_guard lock(impl->mutex);
    return impl->received;
}

// Compares with the decoded path and adds no slash, unlike Script().
std::vector<ScriptedServer::Received> ScriptedServer::RequestsTo(const std::string& path) const {
    std::lock_guard lock(impl->mutex);
    std::vector<Received> found;
    for (const Received& request : impl->received) {
        if (request.path == path) {
            found.push_back(request);
        }
    }
    return found;
}

std::size_t ScriptedServer::RequestCount() const {
    std::lock_guard lock(impl->mutex);
    return impl->received.size();
}

// Counts from the server's start, not from this call, so enough earlier requests make it return at
// once.
bool ScriptedServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(impl->mutex);
    return impl->changed.wait_for(lock, limit, [&] { return impl->received.size() >= count; });
}

}  // namespace fixtures
