#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/maths/Color.h"

namespace ui {

// Base of every UI component that draws: a tint, an optional material, and whether it
// catches touches.
class Graphic : public engine::Component {
public:
    engine::Color color = engine::Color::white();
    engine::MaterialPtr material;
    bool raycastTarget = true;
};

}  // namespace ui
