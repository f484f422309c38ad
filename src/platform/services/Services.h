#pragma once

namespace services {

// Clears every service's recorded calls, scripts and answers (the engine reset leaves them).
void ResetServices();

}  // namespace services
