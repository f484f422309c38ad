#pragma once

#include "platform/engine/GameObject.h"

namespace scenes {

// The popup "TipWindowPopup" of the discovery tips: child 0 the backdrop; child 1 the content,
// whose children are the plain title (0), the rich title (1), the rich body (2), the plain
// body (3) and the button row (4); the row's child 0 is the button, which closes the popup and
// holds its icon (0), plain label (1) and rich label (2). Each time a copy is shown, its three
// label pairs are fixed for the UI language.
engine::GameObject* BuildTipWindowPopupTemplate();

}  // namespace scenes
