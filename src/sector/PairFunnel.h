#pragma once

#include "platform/maths/Color.h"
#include "platform/space/Starfield.h"

// The looks of a pair's funnel nebula, shared by the system view's pairs and the visited pair.
namespace pairfunnel {

// The funnel's stars pulse up to pulseSpeedMax and its own copy of the shader pulses too; the
// time-speed control drives the last funnel made.
void StartPulse(space::StarfieldNebula& nebula, float pulseSpeedMax);

// The thin, pulsing arc of a semi-detached pair, in the donor's colour.
void StyleArc(space::StarfieldNebula& nebula, engine::Color color);

}  // namespace pairfunnel
