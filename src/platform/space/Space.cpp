/*
 * Clears the package's static state by calling each class's own reset in turn; the terrain call
 * also forgets the chunk listeners of terrain colliders.
 */
#include "platform/space/Space.h"

#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Physics.h"
#include "platform/space/Terrain.h"

namespace space {

void ResetStatics() {
    FloatingCamera::ResetStatics();
    FloatingObject::ResetStatics();
    FloatingTarget::ResetStatics();
    GravitySource::ResetStatics();
    Terrain::ResetStatics();
    Physics::ResetStatics();
}

}  // namespace space
