#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "scenes/VisitCall.h"

namespace scenes {

// What a visit built, as the orbit view would show it: the body and the kind it was built as,
// then the built object and its parts with their looks (textures, tints, lights, jets, disks).
std::string VisitedObjectSummary(const VisitCall& call, const engine::GameObject* built);

}  // namespace scenes
