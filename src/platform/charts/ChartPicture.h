#pragma once

#include "platform/engine/Material.h"
#include "platform/maths/Color.h"

namespace charts {

// The colour a chart's picture gives a slice or bar at t (0 at its base or centre, 1 at
// its end): a gradient material's two colours, else the material's main colour, white
// without a material.
engine::Color PictureColor(const engine::MaterialPtr& material, float t);

}  // namespace charts
