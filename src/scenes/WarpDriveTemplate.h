#pragma once

#include "platform/engine/Transform.h"
#include "sector/WarpDrive.h"

namespace scenes {

// The warp effect of the sector scene: the object "WarpDrive" under the camera, with the streak
// particles and their renderer, and the full-screen overlay "WarpFlash" (hidden) under canvas.
WarpDrive* BuildWarpDrive(engine::Transform* camera, engine::Transform* canvas);

}  // namespace scenes
