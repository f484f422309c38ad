#pragma once

#include <functional>
#include <optional>
#include <string>

namespace services {

// The store's rating prompt: a request for the review flow, then its launch. Both answer on
// a later frame.
class ReviewPrompt {
public:
    struct ReviewInfo {
        int id = 0;
    };

    static void RequestReviewFlow(
        std::function<void(std::optional<ReviewInfo> info, std::optional<std::string> error)>
            completion);
    static void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> completion);
    static int timesLaunched();
    static void ResetStatics();

    class Testing {
    public:
        static void FailRequest(const std::string& error);
    };
};

}  // namespace services
