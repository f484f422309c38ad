/*
 * Turns a failure thrown while opening a link into a log line and a false result, which lets Open
 * go on to the fallback.
 */
#include "extras/SocialLinks.h"

#include <exception>

#include "platform/engine/Log.h"
#include "platform/services/Links.h"

namespace sociallinks {
namespace {

bool TryOpen(const std::string& url) {
    try {
        services::Links::OpenURL(url);
        return true;
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot open a link: ") + failure.what());
        return false;
    }
}

}  // namespace

bool Open(std::string_view what, const std::string& url, const std::string& fallback) {
    // Checked before the fallback is considered, so an empty url ends the call even when a
    // fallback was given.
    if (url.empty()) {
        engine::Log::Line("No link is set for " + std::string(what) + " in this build");
        return false;
    }
    if (TryOpen(url)) {
        return true;
    }
    return !fallback.empty() && TryOpen(fallback);
}

}  // namespace sociallinks
