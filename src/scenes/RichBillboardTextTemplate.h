#pragma once

#include "platform/engine/GameObject.h"

namespace scenes {

// The 3D rich-text name label of system objects: one object with its rich label, centred.
engine::GameObject* BuildRichBillboardTextTemplate();

}  // namespace scenes
