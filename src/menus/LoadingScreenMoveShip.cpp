/*
 * Sets the ship's x each frame from the engine's clock alone, so no direction is stored and y and
 * z stay as they were.
 */
#include "menus/LoadingScreenMoveShip.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Mathf.h"

namespace {

// The sway's width and its left end.
constexpr float kSwayWidth = 0.4f;
constexpr float kLeftEnd = -0.2f;

}  // namespace

void LoadingScreenMoveShip::Update() {
    engine::Transform* ship = transform();
    engine::Vector3 position = ship->position();
    // At speed 0.1, PingPong gives 0.2 after 2 seconds, so x is 0; after 4 seconds x is 0.2 and
    // the ship turns back.
    position.x = engine::Mathf::PingPong(engine::Time::time() * speed, kSwayWidth) + kLeftEnd;
    ship->SetPosition(position);
}
