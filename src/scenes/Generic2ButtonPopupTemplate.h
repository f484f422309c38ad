#pragma once

#include "platform/engine/GameObject.h"

namespace scenes {

// The popup "Generic2ButtonPopup": child 0 the backdrop; child 1 the content, whose children
// are the plain title (0), the rich title (1), the plain message (2), the rich message (3) and
// the button row (4); the row's children 0 and 1 are the two buttons, each closing the popup
// and holding its plain (0) and rich (1) caption. Each time a copy is shown, its four label pairs
// are fixed for the UI language.
engine::GameObject* BuildGeneric2ButtonPopupTemplate();

}  // namespace scenes
