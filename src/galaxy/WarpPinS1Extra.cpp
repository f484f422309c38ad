/*
 * Keeps the pin on its target in every frame and listens for fingers while the component is
 * enabled. LateUpdate projects the target to the screen, moves the pin there and fades its alpha
 * towards a goal of 0 or 1. Picking and warping steer it through currentTarget: once that is
 * empty, the goal stays 0 and the pin fades out.
 */
#include "galaxy/WarpPinS1Extra.h"

#include "core/CommonGlobals.h"
#include "extras/ContentFitterRefresh.h"
#include "flight/TargetPinPick.h"
#include "galaxy/Scene1Globals.h"
#include "platform/engine/Time.h"
#include "platform/input/Touch.h"

namespace Orvenna::GalaxyScene::S1 {

void WarpPinS1Extra::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) {
        live->SetActive(shown);
    }
}

void WarpPinS1Extra::Start() {
    currentOrientation = engine::Screen::orientation;
}

void WarpPinS1Extra::OnEnable() {
    // The lambda holds a bare this, so OnDisable has to remove it by the handle kept here.
    fingerDownListener_ = input::Touch::OnFingerDown.AddListener(
        [this](const input::Finger& finger) { HandleFingerDown(finger); });
}

void WarpPinS1Extra::OnDisable() {
    input::Touch::OnFingerDown.RemoveListener(fingerDownListener_);
    fingerDownListener_ = 0;
}

// --- The pin of each frame

void WarpPinS1Extra::LateUpdate() {
    float goal = 0.0f;
    space::FloatingTarget* target = currentTarget.get();
    const std::optional<engine::Vector3> screen =
        target != nullptr ? ScreenPointOf(*target) : std::nullopt;
    if (screen) {
        if (screen->z >= 0.0f) {
            engine::Vector2 local;
            if (rect && ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                            parent.get(), {screen->x, screen->y}, local)) {
                rect->anchoredPosition = local;
            }
            goal = hideIfTooClose && targetpin::CameraWithinWarpDistance(*target) ? 0.0f : 1.0f;
        } else {
            // A negative z means the target is behind the camera: the pin vanishes at once instead
            // of fading at a misleading spot.
            alpha = 0.0f;
        }
        ShowTargetName(*target);
    }
    alpha = targetpin::Faded(alpha, goal, engine::Time::deltaTime());
    if (ui::CanvasGroup* fade = group.get()) {
        fade->alpha = alpha;
        // Follows the goal and not the alpha, so a pin that is still fading out no longer catches
        // touches.
        fade->blocksRaycasts = goal > 0.0f;
    }
}

void WarpPinS1Extra::ShowTargetName(space::FloatingTarget& target) {
    if (title) {
        title->text = target.warpName;
        if (title->text.size() > 1 && NameLabel) {
            NameLabel->text = title->text;
        }
    }
    if (cfr) {
        cfr->RefreshContentFitters();
    }
    if (NameLabel) {
        CommonGlobals::CurrentName = NameLabel->text;
    }
}

}  // namespace Orvenna::GalaxyScene::S1
