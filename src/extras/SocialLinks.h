#pragma once

#include <string>
#include <string_view>

// Opening a link for the about page's buttons: a link the device cannot open is logged and,
// when given, the fallback is opened the same way; an empty target opens nothing.
namespace sociallinks {

// what names the link in log lines. Returns whether a link was handed to the device.
bool Open(std::string_view what, const std::string& url, const std::string& fallback = {});

}  // namespace sociallinks
