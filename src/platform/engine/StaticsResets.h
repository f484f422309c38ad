#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The resets of every library's static state, run together by the app-wide reset. A library
// registers its own when it is loaded, from a constant of one of its sources, so a program
// resets exactly the libraries it links and names none it does not. A registered reset touches
// only the state of the library that registered it.
//
// The engine's own reset runs first: it destroys the scenes, whose components may still read
// any static in their OnDestroy. The platform's resets follow, then the app's: an app reset
// may rely on the platform being at its start state. Within a layer, resets run in the order
// their libraries registered (the order they were loaded), and each owner is registered once.
enum class StaticsLayer { Platform, App };

// Registers `reset` under `owner` (the library's name); a second registration of one owner is
// ignored. Returns true, so that a library can hold its registration in a constant initialised
// at load; it may be called before any other static of this library is initialised.
bool RegisterStaticsReset(StaticsLayer layer, std::string_view owner, void (*reset)());

// The engine first, then every registered reset, platform before app.
void ResetAllStatics();

// The registered owners in the order their resets run.
std::vector<std::string> StaticsResetOwners();

}  // namespace engine
