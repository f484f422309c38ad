#pragma once

#include <set>
#include <string>

#include "platform/services/Task.h"

namespace services {

// Push messaging topics. Subscriptions answer on a later frame: true on success.
class Messaging {
public:
    static Task<bool> SubscribeAsync(const std::string& topic);
    static Task<bool> UnsubscribeAsync(const std::string& topic);
    static std::set<std::string> Topics();
    static void ResetStatics();

    class Testing {
    public:
        // Subscription changes fail while set.
        static void FailSubscriptions(bool fail);
    };
};

}  // namespace services
