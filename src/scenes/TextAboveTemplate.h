#pragma once

#include "platform/engine/GameObject.h"

namespace scenes {

// The screen name label of a sector system: a rectangle with a canvas group and its pin label,
// and the child "Title" with the rich label that shows the target's name. The creator of each
// copy points the pin label at the copy's own rectangle, group and title, its target and its
// cameras.
engine::GameObject* BuildTextAboveTemplate();

}  // namespace scenes
