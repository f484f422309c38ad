#pragma once

#include <functional>

namespace services {

// Service answers run on the main thread on a later frame, before Update, never inside
// the call that asked; the frame loop steps them.
class Deferred {
public:
    static void Post(std::function<void()> completion);
    static void Step();
    static size_t Pending();
    static void ResetStatics();
};

}  // namespace services
