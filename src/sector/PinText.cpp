/*
 * Each late update works out a visibility goal of 0 or 1, moves the label to its target and eases
 * alpha towards that goal. Without a target or either camera the goal stays 0, and the label fades
 * out where it was last placed.
 */
#include "sector/PinText.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void PinText::LateUpdate() {
    float goal = 0.0f;
    space::FloatingTarget* target = currentTarget.get();
    if (floatingCamera && worldCamera && target != nullptr) {
        goal = Follow(*target);
    }
    // The exponential makes the fade independent of frame rate: a 0.02 s frame covers 18% of the
    // remaining gap, and two 0.01 s frames cover the same.
    float rate = 1.0f - std::exp(-kFadeRate * engine::Time::deltaTime());
    alpha = std::clamp(alpha + (goal - alpha) * rate, 0.0f, 1.0f);
    if (group) {
        group->alpha = alpha;
        // Touches follow the goal, not the fade: a label on its way out stops catching them.
        group->blocksRaycasts = goal > 0.0f;
    }
}

float PinText::Follow(space::FloatingTarget& target) {
    float goal = 0.0f;
    engine::Vector3 world = floatingCamera->CalculatePosition(target.CachedPosition()).ToVector3();
    engine::Vector3 screen = worldCamera->WorldToScreenPoint(world);
    if (screen.z >= 0.0f) {
        PlaceAt(screen);
        goal = 1.0f;
        // The label has already been placed by now, so it keeps following the target while it
        // fades out.
        if (hideIfTooClose && TooClose(target)) {
            goal = 0.0f;
        }
    } else {
        // Skips the fade, as the label has no valid place on screen for a target behind the
        // camera.
        alpha = 0.0f;
    }
    // Setting the text scans and re-shapes it; this runs every frame for every label, so only
    // a changed name is set.
    if (title && title->text() != target.warpName) {
        title->SetText(target.warpName);
    }
    // This only switches the label off; nothing here switches it on again when the target returns.
    if (!target.gameObject()->activeInHierarchy()) {
        gameObject()->SetActive(false);
    }
    return goal;
}

bool PinText::TooClose(space::FloatingTarget& target) const {
    space::FloatingCamera* viewer = space::FloatingCamera::First();
    if (viewer == nullptr) {
        return false;
    }
    double warpDistance = target.warpDistance.meters();
    double sqrDistance =
        space::FloatingPosition::SqrDistance(viewer->GetPosition(), target.CachedPosition());
    // Comparing squares saves a square root; a camera exactly at the warp distance counts as too
    // close.
    return sqrDistance <= warpDistance * warpDistance;
}

void PinText::PlaceAt(engine::Vector3 screenPoint) {
    engine::Vector2 local;
    if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            parent.get(), engine::Vector2(screenPoint.x, screenPoint.y), local)) {
        return;
    }
    if (rect) {
        rect->anchoredPosition = local;
    }
}
