#pragma once

namespace scenes {

// Returns the whole app to its start state: the engine (scenes, routines, clocks,
// device facts), every platform service and every static field of the app.
// Tests call it between cases so that no state leaks from one to the next.
void ResetApp();

}  // namespace scenes
