#pragma once

#include "platform/maths/Vector2.h"
#include "platform/maths/Vector3.h"
#include "platform/maths/Vector3d.h"

namespace space {

// Where an outward direction from a sphere's centre (in the sphere's own space) meets
// its texture, as the built-in sphere maps it: u once round the equator, counter-clockwise
// seen from above, starting (u = 0.5) at +x; v from the south pole (0) to the north (1).
engine::Vector2 SphereTextureCoord(engine::Vector3 outward);

// Where a point on a mesh collider meets its texture, the mesh taken as a quad across its
// bounds' XY face as the built-in quad maps it: (0, 0) at the lower-left corner, (1, 1) at
// the upper right. local is the point from the bounds' centre along the collider's axes,
// half the bounds' half extents, both scaled; a flat side gives its middle (0.5).
engine::Vector2 QuadTextureCoord(engine::Vector3d local, engine::Vector3d half);

}  // namespace space
