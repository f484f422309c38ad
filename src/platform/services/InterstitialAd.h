#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct AdError {
    std::string message;
};

// A full-screen ad of one ad unit (one floor tier). Loads answer on a later frame with
// the ad or an error, as the test script of the unit says.
class InterstitialAd {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;

    // Loads with a default request.
    static void Load(const std::string& adUnitId, LoadCallback completion);

    const std::string& adUnitId() const { return adUnitId_; }
    bool CanShowAd() const;
    // Throws std::runtime_error when scripted to.
    void Show();
    void Destroy();
    bool shown() const { return shown_; }
    bool destroyed() const { return destroyed_; }

    static void ResetStatics();

    class Testing {
    public:
        enum class Outcome { Loads, Fails, LoadsNotReady, LoadsShowThrows };
        // The next loads of the unit take these outcomes in order; later ones load.
        static void Script(const std::string& adUnitId, std::vector<Outcome> outcomes);
        // Units asked for, and units shown, in order.
        static std::vector<std::string> LoadRequests();
        static std::vector<std::string> Shown();
    };

private:
    std::string adUnitId_;
    bool ready_ = true;
    bool showThrows_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace services
