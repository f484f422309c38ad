#pragma once

namespace input {

// Clears the touch hub (fingers, keys, wheel, UI hook, listeners); part of the
// app-wide reset.
void ResetStatics();

}  // namespace input
