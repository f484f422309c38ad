#pragma once

namespace engine {

// Returns the whole engine to its start state: scenes and templates destroyed,
// routines stopped, clocks, device facts and settings back to their defaults.
// Scene builders and frame hooks stay registered.
void ResetEngine();

}  // namespace engine
