#pragma once

#include <functional>
#include <map>
#include <string>

namespace services {

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
    AdapterState state = AdapterState::Ready;
    std::string description;
};

// The advertising SDK's start: initialisation with the state of each mediation adapter.
class AdService {
public:
    using InitCallback = std::function<void(const std::map<std::string, AdapterStatus>&)>;

    static void SetRaiseAdEventsOnMainThread(bool value);
    // Throws std::runtime_error when the SDK cannot start; answers on a later frame.
    static void Initialize(InitCallback completion);
    static bool initialized();
    static void ResetStatics();

    class Testing {
    public:
        static void SetAdapters(std::map<std::string, AdapterStatus> adapters);
        static void FailInitialize(const std::string& error);
    };
};

}  // namespace services
