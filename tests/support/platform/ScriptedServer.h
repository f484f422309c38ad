#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fixtures {

// A local HTTP server for tests on 127.0.0.1 and a free port, running on its own thread.
// Each path (exact, or the longest matching prefix) answers from its scripted list of
// replies in turn, the last one repeating; unscripted paths get the fallback reply. Every
// request is recorded and can be read from the test thread at any time.
class ScriptedServer {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    struct Reply {
        Reply() = default;
        Reply(int status, std::string body = {}, std::string contentType = "text/plain")
            : status(status), body(std::move(body)), contentType(std::move(contentType)) {}

        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        std::chrono::milliseconds delay{0};  // cut short when the server stops
        bool drop = false;                   // close the connection without a reply
        bool endless = false;                // send the body again and again until the client goes
        Pairs headers;

        static Reply Drop();
    };

    struct Received {
        std::string method;
        std::string path;     // percent-decoded
        std::string rawPath;  // as sent
        std::string query;    // as sent, after "?"
        Pairs form;           // a URL-encoded body's fields, decoded, in order
        std::string body;
        Pairs headers;  // names in lower case

        std::string Header(std::string_view name) const;
    };

    ScriptedServer();
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    bool IsRunning() const;
    int Port() const;
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;

    // Paths start with "/"; one is added when missing.
    void Script(std::string path, std::vector<Reply> replies);
    void ScriptPrefix(std::string prefix, std::vector<Reply> replies);
    void SetFallback(Reply reply);

    std::vector<Received> Requests() const;
    // The requests that arrived for one path ("/..."), in order.
    std::vector<Received> RequestsTo(const std::string& path) const;
    std::size_t RequestCount() const;
    // True once at least `count` requests have arrived, false when `limit` passes first.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace fixtures
