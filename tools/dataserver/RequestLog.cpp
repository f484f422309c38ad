/*
 * Formats one request and its response status as a single log line, passing the method and target
 * through the escaper first.
 */
#include "dataserver/RequestLog.h"

#include <array>

namespace dataserver {

std::string EscapeForLog(std::string_view text) {
    constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                           '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed; as unsigned, a byte above 0x7f gives table indexes from 0 to
        // 15.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            escaped += c;
            continue;
        }
        escaped += "\\x";
        // The high four bits come first: a newline, 0x0a, is written as \x0a.
        escaped += kHex[byte >> 4];
        escaped += kHex[byte & 0xf];
    }
    return escaped;
}

std::string RequestLogLine(const httplib::Request& request, const httplib::Response& response) {
    return EscapeForLog(request.method) + ' ' + EscapeForLog(request.target) + ' ' +
           std::to_string(response.status);
}

}  // namespace dataserver
