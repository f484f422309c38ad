#pragma once

namespace space {

// Empties every registry of the space package (cameras, objects, targets,
// terrains, gravity sources); part of the app-wide reset.
void ResetStatics();

}  // namespace space
