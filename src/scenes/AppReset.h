#pragma once

namespace scenes {

// Returns the whole app to its start state: the engine (scenes, routines, clocks,
// device facts), every platform service and every static field of the app.
// Tests call it between cases so that no state leaks from one to the next.
// A class with static state has its ResetStatics() called from its folder's
// StaticsReset.cpp, which registers the folder's reset when the library is loaded.
void ResetApp();

}  // namespace scenes
