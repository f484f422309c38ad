#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Orvenna::GalaxyScene {

// A squared length below which a direction counts as none.
inline constexpr double kZeroSquared = 1e-10;

// Shows or hides an object that may already be gone.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) {
        live->SetActive(shown);
    }
}

}  // namespace Orvenna::GalaxyScene
