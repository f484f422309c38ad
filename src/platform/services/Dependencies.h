#pragma once

#include <string_view>

#include "platform/services/Task.h"

namespace services {

// Whether the analytics and push SDK can run on this device.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

// The SDK's dependency check shared by analytics and push messaging.
class Dependencies {
public:
    // Answers on a later frame.
    static Task<DependencyStatus> CheckAndFixDependenciesAsync();
    static void ResetStatics();

    class Testing {
    public:
        static void SetStatus(DependencyStatus status);
    };
};

}  // namespace services
