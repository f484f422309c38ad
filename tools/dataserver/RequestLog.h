#pragma once

#include <httplib.h>

#include <string>
#include <string_view>

namespace dataserver {

// The text with every byte outside printable ASCII, and the backslash, written as \xNN, so
// that what a client sends can never drive the terminal the log is read on.
std::string EscapeForLog(std::string_view text);

// "POST /SearchObjectsV4 200": one line of the request log, client text escaped.
std::string RequestLogLine(const httplib::Request& request, const httplib::Response& response);

}  // namespace dataserver
