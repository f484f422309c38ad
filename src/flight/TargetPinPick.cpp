/*
 * Does the screen maths behind picking and drawing a pin. NearestOnScreen projects the registered
 * targets through ScreenPointOf and keeps the smallest squared distance, the form WithinReach
 * takes. CameraWithinWarpDistance and Faded stand apart from that path and work on world distance
 * and opacity.
 */
#include "flight/TargetPinPick.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Device.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingTarget.h"

namespace targetpin {

namespace {

// How fast a pin fades: 1 - e^(-rate * dt) of the way each frame.
constexpr float kFadeRate = 10.0f;

}  // namespace

std::optional<engine::Vector3> ScreenPointOf(const space::FloatingCamera* floating,
                                             const space::Camera* camera,
                                             space::FloatingTarget& target) {
    if (floating == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    const engine::Vector3 world = floating->CalculatePosition(target.CachedPosition()).ToVector3();
    return camera->WorldToScreenPoint(world);
}

Nearest NearestOnScreen(const space::FloatingCamera* floating, const space::Camera* camera,
                        engine::Vector2 screenPoint) {
    Nearest best;
    for (space::FloatingTarget* target : space::FloatingTarget::Instances()) {
        const std::optional<engine::Vector3> screen = ScreenPointOf(floating, camera, *target);
        // Without cameras no target has a screen point, so the result keeps its null target and
        // infinite distance, which no finite reach accepts.
        if (!screen || screen->z < 0.0f) {
            continue;
        }
        const float dx = screen->x - screenPoint.x;
        const float dy = screen->y - screenPoint.y;
        const float squared = dx * dx + dy * dy;
        // Less or equal: of two targets at one distance the later one wins.
        if (squared <= best.squared) {
            best = {target, squared};
        }
    }
    return best;
}

bool WithinReach(float squared, float pickDistance) {
    // On a 1080 by 1920 screen a pickDistance of 0.025 reaches 27 pixels, so squared distances up
    // to 729 pass.
    const float reach =
        pickDistance * static_cast<float>(std::min(engine::Screen::width, engine::Screen::height));
    return squared <= reach * reach;
}

bool CameraWithinWarpDistance(const space::FloatingTarget& target) {
    const space::FloatingCamera* first = space::FloatingCamera::First();
    if (first == nullptr) {
        return false;
    }
    const double reach = target.warpDistance.meters();
    // Comparing squares spares the root; a camera exactly at the warp distance counts as within.
    return space::FloatingPosition::SqrDistance(first->GetPosition(), target.cachedPosition()) <=
           reach * reach;
}

float Faded(float alpha, float goal, float deltaTime) {
    // A negative frame time would make the factor negative; the clamp keeps it a blend.
    const float factor = std::clamp(1.0f - std::exp(-kFadeRate * deltaTime), 0.0f, 1.0f);
    // 0.1 seconds covers about 63% of the gap, and two frames of 0.05 seconds cover the same, so
    // the fade does not depend on frame rate.
    return alpha + (goal - alpha) * factor;
}

}  // namespace targetpin
