#pragma once

#include <limits>
#include <optional>

#include "platform/maths/Vector2.h"
#include "platform/maths/Vector3.h"

namespace space {
class Camera;
class FloatingCamera;
class FloatingTarget;
}  // namespace space

// What the target pins of the sector and galaxy scenes share: where a target shows on screen,
// which target lies nearest a tap, how far a tap reaches, when a pin hides beside its target
// and how it fades.
namespace targetpin {

// The target's screen point (z: depth, negative behind the camera); none without cameras.
std::optional<engine::Vector3> ScreenPointOf(const space::FloatingCamera* floating,
                                             const space::Camera* camera,
                                             space::FloatingTarget& target);

struct Nearest {
    space::FloatingTarget* target = nullptr;
    // Squared screen distance from the tap, in pixels.
    float squared = std::numeric_limits<float>::infinity();
};

// The live target whose screen point lies nearest the screen point, in the registry's order;
// targets behind the camera are skipped and of two at one distance the later one wins.
Nearest NearestOnScreen(const space::FloatingCamera* floating, const space::Camera* camera,
                        engine::Vector2 screenPoint);

// A tap reaches pickDistance times the shorter screen side, the edge included.
bool WithinReach(float squared, float pickDistance);

// The first floating camera is within the target's warp distance.
bool CameraWithinWarpDistance(const space::FloatingTarget& target);

// The pin's opacity after a frame of deltaTime seconds fading towards goal.
float Faded(float alpha, float goal, float deltaTime);

}  // namespace targetpin
