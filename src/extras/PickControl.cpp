/*
 * Owns the texture's life and the pointer handling, leaving the meaning of a position to the
 * derived class's UpdateDrag. A press either grabs the marker, which only records m_Offset, or
 * goes straight to UpdateDrag; later drags go there too, with the offset of that press still in
 * force.
 */
#include "extras/PickControl.h"

#include "extras/PickTexture.h"
#include "platform/ui/RawImage.h"

namespace ColorPickerUtil {

void PickControl::Initialize() {
    // A found rectArea doubles as the done flag, so the calls from Awake, OnEnable and Refresh
    // build the texture once. Without a RectTransform it stays empty and the next call tries
    // again.
    if (rectArea) {
        return;
    }
    rectArea = GetComponent<ui::RectTransform>();
    if (!rectArea) {
        return;
    }
    const engine::Vector2 size = TextureSize(rectArea->rect());
    texture = PickTexture::Make(static_cast<int>(size.x), static_cast<int>(size.y));
    if (auto* image = GetComponent<ui::RawImage>()) {
        image->texture = texture;
    }
    transition = Transition::None;
}

void PickControl::Awake() {
    Selectable::Awake();
    Initialize();
}

// A control laid out anew gets a texture of its new size; it is painted at the next refresh.
void PickControl::OnEnable() {
    Selectable::OnEnable();
    Initialize();
    if (!rectArea || !texture) {
        return;
    }
    const engine::Vector2 size = TextureSize(rectArea->rect());
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    if (width != texture->width() || height != texture->height()) {
        texture->Resize(width, height);
    }
}

void PickControl::OnDestroy() {
    // The raw image shares ownership of the texture, so both references are dropped to let it go.
    if (auto* image = GetComponent<ui::RawImage>()) {
        image->texture.reset();
    }
    texture.reset();
    Selectable::OnDestroy();
}

bool PickControl::Handles(const ui::PointerEventData& data) const {
    return data.button == ui::PointerEventData::InputButton::Left && IsActive() && IsInteractable();
}

void PickControl::OnPointerDown(const ui::PointerEventData& data) {
    if (!Handles(data)) {
        return;
    }
    Selectable::OnPointerDown(data);
    // Clears the offset of an earlier grab; otherwise a press beside the marker would land shifted
    // by it.
    m_Offset = engine::Vector2::zero();
    // On the marker the value stays, so the marker can be grabbed anywhere without jumping.
    engine::Vector2 grab;
    if (PickTexture::GrabOffset(indicator.get(), data.position, grab)) {
        m_Offset = grab;
        return;
    }
    UpdateDrag(data, data.pressEventCamera);
}

void PickControl::OnInitializePotentialDrag(ui::PointerEventData& data) {
    // Without the threshold a drag starts at the first movement, so small adjustments are not
    // swallowed.
    data.useDragThreshold = false;
}

void PickControl::OnDrag(const ui::PointerEventData& data) {
    if (Handles(data)) {
        UpdateDrag(data, data.pressEventCamera);
    }
}

bool PickControl::PointerInRect(const ui::PointerEventData& data, engine::Vector2& point) const {
    return rectArea && PickTexture::PointFromCorner(*rectArea, data.position, point);
}

}  // namespace ColorPickerUtil
