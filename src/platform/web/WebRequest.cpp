/*
 * Carries one HTTP request from creation to its result on a curl easy handle. Headers can be set
 * until Send, which configures the handle and gives it to Transfers; from there Transfers::Step
 * drives curl, whose callbacks fill body and statusLine. Completion, timeout, abort and a failed
 * start all meet in Finish, which releases the curl objects and records the outcome. Curl holds
 * pointers to this object, its errorBuffer and its payload, so these must stay in place until
 * Release.
 */
#include "platform/web/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/web/Transfers.h"

namespace web {
namespace {

constexpr long MaxRedirects = 10;

// Header names don't depend on case: "content-type" matches "Content-Type".
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts are needed because tolower is undefined for the negative values a plain char
        // can hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool IsHeaderSafe(const std::string& text) {
    // The length 3 keeps the NUL in the set, where a plain literal would end before it. A line
    // break inside a name or value would start a header line of its own.
    return text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

Result KindOf(CURLcode code) {
    switch (code) {
        case CURLE_BAD_CONTENT_ENCODING:
        // Curl reports this when OnBody or OnHeader returns fewer bytes than it was given.
        // Complete sorts out a reply over the limit before it asks here.
        case CURLE_WRITE_ERROR:
            return Result::DataProcessingError;
        default:
            return Result::ConnectionError;
    }
}

const char* Describe(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            return "Cannot connect to destination host";
        case CURLE_COULDNT_RESOLVE_HOST:
            return "Cannot resolve destination host";
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "Cannot resolve proxy";
        case CURLE_OPERATION_TIMEDOUT:
            return "Request timeout";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "Unsupported protocol";
        case CURLE_URL_MALFORMAT:
            return "Malformed URL";
        case CURLE_GOT_NOTHING:
            return "Received no data in response";
        case CURLE_TOO_MANY_REDIRECTS:
            return "Redirect limit exceeded";
        case CURLE_SEND_ERROR:
            return "Failed to transmit data";
        case CURLE_RECV_ERROR:
            return "Failed to receive data";
        case CURLE_PARTIAL_FILE:
            return "Received an incomplete reply";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
            return "Unable to complete SSL connection";
        case CURLE_BAD_CONTENT_ENCODING:
            return "Cannot decode the reply body";
        case CURLE_WRITE_ERROR:
            return "Cannot store the reply body";
        default:
            // Null makes Complete fall back on curl's own text.
            return nullptr;
    }
}

std::string TrimLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.pop_back();
    }
    return line;
}

}  // namespace

const char* ResultName(Result result) {
    switch (result) {
        case Result::InProgress:
            return "InProgress";
        case Result::Success:
            return "Success";
        case Result::ConnectionError:
            return "ConnectionError";
        case Result::ProtocolError:
            return "ProtocolError";
        case Result::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached only by a value that is none of the cases above.
    return "Unknown";
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const Form& form) {
    return std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url), form.Encode()));
}

WebRequest::WebRequest(std::string method, std::string url, std::string payload)
    : method(std::move(method)), url(std::move(url)), payload(std::move(payload)) {}

WebRequest::~WebRequest() {
    // Also takes the request out of Transfers, which would otherwise keep a dangling pointer to
    // it.
    Release();
}

bool WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    // Once sending has begun, Configure has already read the headers and a new one would have no
    // effect. A colon is refused because it ends the name in a header line.
    if (phase != Phase::Created || name.empty() || !IsHeaderSafe(name) || !IsHeaderSafe(value) ||
        name.find(':') != std::string::npos) {
        return false;
    }
    headers.emplace_back(name, value);
    return true;
}

void WebRequest::Send() {
    if (phase != Phase::Created) {
        return;
    }
    phase = Phase::Sending;
    // The limit and the deadline are fixed here, so later changes to maxBodyBytes or timeout don't
    // touch a request under way. A timeout of 0 or less means no deadline.
    bodyLimit = maxBodyBytes;
    timed = timeout > 0;
    deadline = Transfers::Now() + timeout;
    // A failed start shows in the result, not in a return value, and the request is done when Send
    // returns.
    if (!Configure() || !Transfers::Add(*this)) {
        Finish(Result::ConnectionError, 0, "Cannot start the request");
    }
}

void WebRequest::Abort() {
    if (phase == Phase::Done) {
        return;
    }
    body.clear();
    Finish(Result::ConnectionError, 0, "Request aborted");
}

bool WebRequest::Configure() {
    CURL* handle = curl_easy_init();
    if (handle == nullptr) {
        return false;
    }
    easy = handle;
    // Sized before curl gets its address, since a later resize could move it. The zeros make it
    // read as empty when curl writes nothing.
    errorBuffer.assign(CURL_ERROR_SIZE, '\0');
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // Only web addresses, also after a redirect: no file, mail or other schemes.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Curl decodes a compressed reply itself, so OnBody counts and stores decoded bytes.
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer.data());
    // Lets Transfers::ReadCompletions find the request that a finished handle belongs to.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, reinterpret_cast<char*>(this));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    // Refuses a reply whose announced length is already too large; OnBody checks the rest.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(bodyLimit));

    curl_slist* list = nullptr;
    if (method == "POST") {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // With the size given, curl doesn't look for a NUL to find the end. Curl doesn't copy the
        // text, so payload must stay unchanged during the transfer.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(payload.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, payload.c_str());
        // The caller's own Content-Type takes the place of the default; adding both would send the
        // header twice.
        if (!HasHeader("Content-Type")) {
            list = curl_slist_append(list, "Content-Type: application/x-www-form-urlencoded");
        }
        // Send the body at once rather than waiting for a go-ahead the server may never give.
        list = curl_slist_append(list, "Expect:");
    }
    for (const auto& [name, value] : headers) {
        // Curl sends "Name;" as a header without a value, while "Name:" with nothing after it
        // would suppress the header.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        list = curl_slist_append(list, line.c_str());
    }
    // Curl doesn't copy the list either, so it is kept until Release has cleaned up the handle.
    headerList = list;
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, list);
    return true;
}

bool WebRequest::HasHeader(std::string_view name) const {
    for (const auto& header : headers) {
        if (SameName(header.first, name)) {
            return true;
        }
    }
    return false;
}

void WebRequest::Complete(int curlCode) {
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    auto status = static_cast<CURLcode>(curlCode);
    // Tested first, because a refusal by OnBody arrives as CURLE_WRITE_ERROR and would otherwise
    // end as a data processing error.
    if (bodyTooLarge || status == CURLE_FILESIZE_EXCEEDED) {
        body = std::string();
        Finish(Result::ConnectionError, code,
               "Reply larger than the limit of " + std::to_string(bodyLimit) + " bytes");
        return;
    }
    if (status == CURLE_OK) {
        // For curl an HTTP error status is still a completed transfer, so it is sorted out here,
        // and the body is kept. A 404 gives the server's status line as error text, or "HTTP 404"
        // without one.
        if (code >= 400) {
            std::string text = statusLine.empty() ? "HTTP " + std::to_string(code) : statusLine;
            Finish(Result::ProtocolError, code, std::move(text));
            return;
        }
        Finish(Result::Success, code, {});
        return;
    }
    const char* described = Describe(status);
    // The fixed wording comes first, then the detail curl left in errorBuffer, then curl's general
    // text for the code.
    std::string text = described != nullptr ? described : errorBuffer.data();
    if (text.empty()) {
        text = curl_easy_strerror(status);
    }
    Finish(KindOf(status), code, std::move(text));
}

void WebRequest::Finish(Result endResult, long code, std::string text) {
    Release();
    phase = Phase::Done;
    result = endResult;
    responseCode = code;
    error = std::move(text);
}

void WebRequest::Release() {
    if (easy != nullptr) {
        // The handle has to leave the multi before it is cleaned up. Setting it to null makes a
        // second Release, such as the destructor's after Finish, do nothing.
        Transfers::Remove(*this);
        curl_easy_cleanup(easy);
        easy = nullptr;
    }
    if (headerList != nullptr) {
        curl_slist_free_all(static_cast<curl_slist*>(headerList));
        headerList = nullptr;
    }
}

std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t length = size * count;
    // Compares with the room left rather than adding, so no sum can overflow, and min keeps the
    // room from going below zero. With a limit of 100 and 90 bytes stored, 10 more pass and 11 are
    // refused.
    if (length > request->bodyLimit - std::min(request->body.size(), request->bodyLimit)) {
        request->bodyTooLarge = true;
        return 0;  // curl then ends the transfer
    }
    // An exception must not travel through curl's C code, so running out of memory becomes a short
    // count.
    try {
        request->body.append(data, length);
        return length;
    } catch (...) {
        return 0;  // the transfer then ends as a data processing error
    }
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    std::string_view line(data, size * count);
    if (line.substr(0, 5) == "HTTP/") {
        try {
            // After a redirect the last status line is the one that counts.
            static_cast<WebRequest*>(self)->statusLine = TrimLineEnd(std::string(line));
        } catch (...) {
            return 0;
        }
    }
    // The full count tells curl to go on; lines other than status lines are passed over.
    return size * count;
}

}  // namespace web
