#pragma once

#include <string>

#include "platform/engine/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

namespace ui {

// A sprite drawn in a rectangle, possibly only in part (filled images such as bars).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    engine::SpritePtr sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;

    // The sprite's name, empty without a sprite.
    std::string spriteName() const { return sprite ? sprite->name : std::string(); }
    // The filled fraction, kept within 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);

    float preferredWidth() const override { return sprite ? sprite->width : 0.0f; }
    float preferredHeight() const override { return sprite ? sprite->height : 0.0f; }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace ui
