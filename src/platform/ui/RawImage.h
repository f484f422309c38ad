#pragma once

#include "platform/engine/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace ui {

// A texture drawn in a rectangle, with the part of it to show in texture coordinates.
class RawImage : public Graphic {
public:
    engine::TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace ui
