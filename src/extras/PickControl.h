#pragma once

#include "extras/ColorPickerMode.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Texture.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace space {
class Camera;
}

namespace ColorPickerUtil {

// What the pick area and the pick bar share: a gradient texture a quarter of the control's
// size, shown by the raw image on the control, a marker anchored at the control's lower-left
// corner, and the pointer handling that grabs the marker or jumps to the pointer.
class PickControl : public ui::Selectable, public ui::ICanvasElement {
public:
    engine::Ref<ui::RectTransform> indicator;
    ColorPickerMode mode = ColorPickerMode::HSV_H;
    // The control's own rectangle, found when the texture is made.
    engine::Ref<ui::RectTransform> rectArea;
    engine::TexturePtr texture;
    // Where inside the marker the pointer grabbed it.
    engine::Vector2 m_Offset;

    // Makes the texture, once.
    void Initialize();
    // Moves the marker to the value and repaints the whole texture.
    virtual void Refresh() = 0;
    // The pointer's place as the value, reported and shown.
    virtual void UpdateDrag(const ui::PointerEventData& data, const space::Camera* camera) = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnPointerDown(const ui::PointerEventData& data) override;
    void OnInitializePotentialDrag(ui::PointerEventData& data) override;
    void OnDrag(const ui::PointerEventData& data) override;

    void Rebuild(ui::CanvasUpdate) override {}
    engine::Transform* canvasTransform() const override { return transform(); }
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}

protected:
    // The texture's size for a control of this rectangle.
    virtual engine::Vector2 TextureSize(const ui::Rect& rect) const = 0;
    // The pointer's place measured from the control's lower-left corner; false when it cannot
    // be placed on the control.
    bool PointerInRect(const ui::PointerEventData& data, engine::Vector2& point) const;

private:
    // Only the primary button of a usable control presses and drags it.
    bool Handles(const ui::PointerEventData& data) const;
};

}  // namespace ColorPickerUtil
