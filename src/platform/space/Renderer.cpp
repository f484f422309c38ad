/*
 * Sets the first material, adding a slot when there is none.
 */
#include "platform/space/Renderer.h"

namespace space {

void Renderer::SetMaterial(engine::MaterialPtr value) {
    if (materials.empty()) {
        materials.push_back(std::move(value));
        return;
    }
    materials[0] = std::move(value);
}

}  // namespace space
