/*
 * Copies the orbit's angle into the object's rotation each frame; without an orbit component the
 * object keeps its rotation.
 */
#include "menus/LookAtMC.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"
#include "platform/space/FloatingOrbit.h"

namespace Orvenna::SectorScene::S3 {

void LookAtMC::Start() {
    objectOrbit = gameObject()->GetComponent<space::FloatingOrbit>();
}

void LookAtMC::Update() {
    const space::FloatingOrbit* orbit = objectOrbit.get();
    if (orbit == nullptr) {
        return;
    }
    // The angle replaces the whole local rotation instead of adding to it, so frames do not
    // accumulate, but any tilt set elsewhere is lost.
    transform()->localRotation =
        engine::Quaternion::AngleAxis(static_cast<float>(orbit->angle), engine::Vector3::up());
}

}  // namespace Orvenna::SectorScene::S3
