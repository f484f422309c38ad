/*
 * Moves a target window by the distance between the pointer's grab point and its present point,
 * both measured in the window's own space.
 */
#include "extras/FloatingWindow.h"

namespace ColorPickerUtil::Demo {

void FloatingWindow::OnBeginDrag(const ui::PointerEventData& data) {
    eventCam = data.pressEventCamera;
    beginPos = GetMousePosition(data);
}

void FloatingWindow::OnDrag(const ui::PointerEventData& data) {
    if (!target) {
        return;
    }
    dragPos = GetMousePosition(data);
    // beginPos stays fixed because the window's space moves along: grabbed at 10 and dragged to
    // 15, an unscaled window moves 5 and the pointer reads 10 again.
    target->anchoredPosition += dragPos - beginPos;
}

engine::Vector2 FloatingWindow::GetMousePosition(const ui::PointerEventData& data) const {
    engine::Vector2 local;
    if (target) {
        ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(target.get(), data.position,
                                                                     local);
    }
    return local;
}

}  // namespace ColorPickerUtil::Demo
