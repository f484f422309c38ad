#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

// One thing a service was asked to do.
struct ServiceCall {
    std::string service;
    std::string call;
    std::vector<std::string> args;
};

// What the device services were asked, in order. Nothing is sent anywhere; tests read the
// list, and with echo on every call is also written to the log.
class ServiceCalls {
public:
    static void Record(std::string service, std::string call, std::vector<std::string> args = {});
    static std::vector<ServiceCall> All();
    static std::vector<ServiceCall> Of(std::string_view service);
    static size_t Count(std::string_view service, std::string_view call);
    static void SetEcho(bool on);
    static void ResetStatics();
};

}  // namespace services
