#pragma once

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace testsupport {

// A root canvas over the whole screen, unscaled, in the active scene.
inline engine::Transform* MakeScreenCanvas() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<ui::RectTransform>();
    canvas->AddComponent<ui::Canvas>();
    return canvas->transform();
}

// The screen pixel at a fraction of a rectangle ((0, 0) its lower-left corner, (1, 1) its
// upper-right), for a rectangle under an unscaled root canvas over the whole screen.
inline engine::Vector2 ScreenPointOf(const ui::RectTransform& rect, engine::Vector2 fraction) {
    const ui::Rect own = rect.rect();
    const engine::Vector2 local = own.min() + engine::Vector2::Scale(own.size(), fraction);
    const engine::Vector2 centre(static_cast<float>(engine::Screen::width) / 2,
                                 static_cast<float>(engine::Screen::height) / 2);
    return rect.canvasPosition() + engine::Vector2::Scale(local, rect.canvasScale()) + centre;
}

}  // namespace testsupport
