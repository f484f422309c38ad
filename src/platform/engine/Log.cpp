/*
 * Delivers each log line to one process-wide sink, or to standard error when none is set. A
 * capture installs itself as that sink and puts the earlier one back when destroyed, so nested
 * captures must end in reverse order of creation.
 */
#include "platform/engine/Log.h"

#include <iostream>

namespace engine {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

}  // namespace

void Log::Line(std::string_view line) {
    Sink sink;
    {
        // Copied under the lock but called after its release, so a sink may itself log or swap
        // sinks without deadlocking on this mutex.
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) {
        sink(line);
        return;
    }
    std::lock_guard lock(SinkMutex());
    std::cerr << line << '\n';
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// Takes no lock here: Count locks the same non-recursive mutex.
bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

size_t LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    size_t count = 0;
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
