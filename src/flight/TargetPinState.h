#pragma once

#include <optional>

#include "flight/TargetPinPick.h"
#include "platform/engine/Ref.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/FloatingWarp.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace targetpin {

// What the sector and galaxy target pins both hold: the followed target, the pin's own
// drawing, the cameras it projects through and its warp event. Scene data sets the references.
struct PinState {
    // Raised after each warp request; listeners come from scene data.
    using WarpTargetEvent = ui::Event<>;

    // Names of mass centres and of objects that are never picked.
    static constexpr const char* MassCentreMark = "MC";
    static constexpr const char* UnpickableMark = "ctf";

    int guiLayers = 1 << 5;
    // The pick radius as a fraction of the shorter screen side.
    float pickDistance = 0.025f;
    engine::Ref<space::FloatingTarget> currentTarget;
    engine::Ref<ui::RectTransform> parent;
    engine::Ref<ui::RectTransform> rect;
    engine::Ref<ui::Text> title;
    engine::Ref<ui::CanvasGroup> group;
    engine::Ref<space::FloatingWarp> warp;
    engine::Ref<space::FloatingCamera> floatingCamera;
    engine::Ref<space::Camera> worldCamera;
    bool hideIfTooClose = true;
    float alpha = 0.0f;
    // Made on first read (OnWarp).
    std::optional<WarpTargetEvent> onWarp;

    WarpTargetEvent& OnWarp() {
        if (!onWarp) {
            onWarp.emplace();
        }
        return *onWarp;
    }

    // The screen point of a target as the pin projects it (z: depth, negative behind the
    // camera); none without cameras.
    std::optional<engine::Vector3> ScreenPointOf(space::FloatingTarget& target) const {
        return targetpin::ScreenPointOf(floatingCamera.get(), worldCamera.get(), target);
    }
};

}  // namespace targetpin
