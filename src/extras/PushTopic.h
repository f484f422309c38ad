#pragma once

// The weekly new-planet topic of the push service. The topic is subscribed only while the
// user has granted notifications and has not switched the weekly message off.
namespace pushtopic {

// "NotifPermission" saved true.
bool PermissionGranted();
// Granted, and "Weekly" not saved off.
bool Allowed();

// Runs the push service's dependency check and then, when the service is available and the
// topic still allowed, subscribes it. With errorLines the failures are logged as errors.
void Subscribe(bool errorLines);
// Leaves the topic.
void Unsubscribe();

}  // namespace pushtopic
