#pragma once

#include <string>

namespace scenes {

// What the orbit view shows once a visit has settled: the visited object, the visit depth, how
// much the host star is dimmed and how far the orbit camera sits from the object. Empty
// without a target pin.
std::string VisitViewSummary();

}  // namespace scenes
