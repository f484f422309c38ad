#pragma once

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Object.h"

namespace engine {

// Takes effect at the end of the frame, or after `delaySeconds` of scaled time.
inline void Destroy(Object* object, float delaySeconds = 0) {
    Lifecycle::MarkForDestroy(object, delaySeconds);
}

// Takes effect at once.
inline void DestroyImmediate(Object* object) {
    Lifecycle::DestroyNow(object);
}

}  // namespace engine
