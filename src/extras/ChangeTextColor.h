#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// Colour switches of a label pair and an image, bound to UI events in scene data. Each label
// colour goes to both labels; a label or image left unset is skipped.
class ChangeTextColor : public engine::Component {
public:
    engine::Ref<ui::Text> text;
    engine::Ref<ui::RichText> richText;
    engine::Ref<ui::Image> image;

    // Green and bold, as a chosen entry.
    virtual void GreenTextColor();
    // Light grey and normal, as an entry not chosen.
    virtual void GrayTextColor();
    void BlueTextColor();
    void TealTextColor();
    void WhiteTextColor();
    // Green, keeping the font style.
    void SetGreenTextColor();
    void SetGreenImage();
    void SetBlueImage();

protected:
    // The font style a colour switch gives the labels.
    enum class Style { Unchanged, Normal, Bold };
    void PaintLabels(engine::Color color, Style style);
    void PaintImage(engine::Color color);
};
