#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/web/Form.h"

namespace web {

// How a request ended. A time-out, an abort, a reply body past the limit or a server that
// cannot be reached is a connection error; a reply with status 400 or more is a protocol error.
enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// "Success", "ConnectionError", ...: the name shown to the user in failure popups.
const char* ResultName(Result result);

// What WebRequest keeps for every request (a complete type before the class uses it).
struct WebRequestStatics {
    static constexpr std::size_t DefaultMaxBodyBytes = std::size_t{32} << 20;
    std::size_t maxBodyBytes = DefaultMaxBodyBytes;
};

// One HTTP request, stepped by the shared Transfers once per frame; it never blocks.
// Owned through shared_ptr: dropping the last owner mid-flight aborts and cleans it up.
class WebRequest {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    // The form goes out URL-encoded; an empty form posts an empty body.
    static std::shared_ptr<WebRequest> Post(std::string url, const Form& form);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // The most reply body a request keeps, after any decompression; a reply that goes past it
    // ends the request at once as a connection error, so that a server sending without end
    // cannot exhaust memory. Read when a request is sent.
    static constexpr std::size_t DefaultMaxBodyBytes = WebRequestStatics::DefaultMaxBodyBytes;
    static inline WebRequestStatics statics;
    static inline std::size_t& maxBodyBytes = statics.maxBodyBytes;
    static void ResetStatics() { statics = WebRequestStatics{}; }

    // Whole seconds on the engine clock, taken when the request is sent; 0 (or less)
    // waits until the server answers, the connection fails or the request is aborted.
    int timeout = 0;

    // Before Send only. A name or value holding a line break or NUL is refused (false),
    // since it would let the text forge further header lines.
    bool SetRequestHeader(const std::string& name, const std::string& value);

    // Starts the transfer; a second call does nothing.
    void Send();
    // Ends the request at once as a connection error ("Request aborted", status 0).
    void Abort();
    bool IsDone() const { return phase == Phase::Done; }

    const std::string& Method() const { return method; }
    const std::string& Url() const { return url; }
    // The reply's status code; 0 when no reply came.
    long ResponseCode() const { return responseCode; }
    Result GetResult() const { return result; }
    // Empty on success.
    const std::string& Error() const { return error; }
    // The reply body as text (its bytes unchanged) and as bytes.
    const std::string& Text() const { return body; }
    std::vector<std::uint8_t> Data() const { return {body.begin(), body.end()}; }

private:
    friend class Transfers;
    enum class Phase { Created, Sending, Done };

    WebRequest(std::string method, std::string url, std::string payload);

    bool Configure();
    bool HasHeader(std::string_view name) const;
    void Complete(int curlCode);
    void Finish(Result endResult, long code, std::string text);
    void Release();

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    std::string method;
    std::string url;
    std::string payload;
    std::vector<std::pair<std::string, std::string>> headers;

    Phase phase = Phase::Created;
    bool timed = false;
    double deadline = 0;
    long responseCode = 0;
    Result result = Result::InProgress;
    std::string error;
    std::string body;
    std::string statusLine;
    std::size_t bodyLimit = DefaultMaxBodyBytes;
    bool bodyTooLarge = false;

    void* easy = nullptr;
    void* headerList = nullptr;
    std::vector<char> errorBuffer;
};

}  // namespace web
