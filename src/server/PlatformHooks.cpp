#include "server/PlatformHooks.h"

#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/web/Transfers.h"
#include "platform/web/WebRequest.h"
#include "server/BuildSettings.h"

void InstallPlatformHooks() {
    static const bool installed = [] {
        engine::Loop::AddHook(engine::Loop::Stage::BeforeUpdate, [] { web::Transfers::Step(); });
        return true;
    }();
    (void)installed;
    // Set again each time: resetting the transfers puts their own clock back, and resetting
    // the requests their body limit.
    web::Transfers::SetClock([] { return engine::Time::realtimeSinceStartupAsDouble(); });
    web::WebRequest::maxBodyBytes = BuildSettings::MaxReplyBytes();
}
