/*
 * Answers the SDK dependency check with a status held in one process-wide variable. The check
 * returns a task at once and completes it later through Deferred.
 */
#include "platform/services/Dependencies.h"

#include "platform/services/Deferred.h"
#include "platform/services/ServiceCalls.h"

namespace services {
namespace {

DependencyStatus& Status() {
    // Starts as available, so the check succeeds unless Testing sets something else.
    static DependencyStatus status = DependencyStatus::Available;
    return status;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only for a value outside the enumeration. The switch has no default, which lets
    // compilers warn when a new enumerator lacks a name.
    return "Unknown";
}

Task<DependencyStatus> Dependencies::CheckAndFixDependenciesAsync() {
    ServiceCalls::Record("Dependencies", "CheckAndFixDependencies");
    Task<DependencyStatus> task;
    // Taken at the time of the call: a SetStatus made before the answer arrives affects only later
    // checks.
    DependencyStatus status = Status();
    // The lambda holds its own copy of the task, so the caller may drop the returned one.
    Deferred::Post([task, status] { task.Complete(status); });
    return task;
}

void Dependencies::ResetStatics() {
    Status() = DependencyStatus::Available;
}

void Dependencies::Testing::SetStatus(DependencyStatus status) {
    Status() = status;
}

}  // namespace services
