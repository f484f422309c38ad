#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"

namespace ui {

// The engine's plain text label. Its preferred size follows the deterministic metric of
// TextMetrics; with Wrap it wraps words within its own rectangle's width.
class Text : public Graphic, public ILayoutElement {
public:
    enum class Overflow { Wrap, Overflow };

    std::string text;
    std::string font = "Arial";
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Overflow horizontalOverflow = Overflow::Wrap;
    float lineSpacing = 1.0f;
    bool supportRichText = true;

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::string MeasuredText() const;
};

}  // namespace ui
