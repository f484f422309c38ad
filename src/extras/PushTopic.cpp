/*
 * Subscribes and unsubscribes the push topic through asynchronous service calls, and logs how each
 * ends. Subscribe tests the permission, waits for the dependency check, tests the saved switches
 * again and only then calls SubscribeNow. Nothing is returned to the caller, so the log is the
 * only sign of the outcome.
 */
#include "extras/PushTopic.h"

#include <string>

#include "core/SavedSetting.h"
#include "extras/ExtrasNames.h"
#include "platform/engine/Log.h"
#include "platform/services/Dependencies.h"
#include "platform/services/Messaging.h"

namespace pushtopic {
namespace {

using services::DependencyStatus;
using services::Task;

const std::string kTopic = extras::names::Topic;

void Line(bool error, const std::string& line) {
    engine::Log::Line(error ? "Error: " + line : line);
}

void SubscribeNow(bool errorLines) {
    // The flag is captured by value because the continuation can run after this function has
    // returned.
    services::Messaging::SubscribeAsync(kTopic).ContinueWith([errorLines](const Task<bool>& done) {
        if (done.Result()) {
            engine::Log::Line("Subscribed to the push topic " + kTopic);
        } else {
            // A failure is logged either way; errorLines only decides whether it carries the error
            // prefix.
            Line(errorLines, "Could not subscribe to the push topic " + kTopic);
        }
    });
}

}  // namespace

bool PermissionGranted() {
    // A permission never saved counts as refused.
    return LoadSavedSetting<bool>(extras::names::keys::NotifPermission).value_or(false);
}

bool Allowed() {
    // The weekly switch counts as on until it is saved off, so granting the permission alone is
    // enough.
    return PermissionGranted() &&
           LoadSavedSetting<bool>(extras::names::keys::Weekly).value_or(true);
}

void Subscribe(bool errorLines) {
    // Tests the permission alone, to spare the dependency check; the weekly switch is read once
    // that check has finished.
    if (!PermissionGranted()) {
        engine::Log::Line("The push topic " + kTopic +
                          " is not subscribed: notifications are not permitted");
        return;
    }
    services::Dependencies::CheckAndFixDependenciesAsync().ContinueWith(
        [errorLines](const Task<DependencyStatus>& check) {
            if (check.Result() != DependencyStatus::Available) {
                Line(errorLines, "The push dependencies are unavailable: " +
                                     std::string(services::DependencyStatusName(check.Result())));
                return;
            }
            // The switch may have been turned off while the check ran.
            if (!Allowed()) {
                engine::Log::Line("The push topic " + kTopic +
                                  " is not subscribed: the weekly message is switched off");
                return;
            }
            SubscribeNow(errorLines);
        });
}

void Unsubscribe() {
    // Needs neither permission nor dependency check, so it can be called after the user has
    // withdrawn consent.
    services::Messaging::UnsubscribeAsync(kTopic).ContinueWith([](const Task<bool>& done) {
        engine::Log::Line(done.Result()
                              ? "Unsubscribed from the push topic " + kTopic
                              : "Error: could not unsubscribe from the push topic " + kTopic);
    });
}

}  // namespace pushtopic
