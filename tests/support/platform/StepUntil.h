#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/Loop.h"

namespace testsupport {

// Steps frames until condition holds, giving a local server's thread time to answer; false
// after five seconds of real time.
inline bool StepUntil(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        engine::Loop::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
