/*
 * SetJoysticks overwrites both shared static references together, and the getters hand out
 * whatever they currently hold.
 */
#include "sector/Scene3GlobalsLinks.h"

engine::Component* Scene3GlobalsLinks::lookJoystick() {
    return lookJoystick_.get();
}

engine::Component* Scene3GlobalsLinks::moveJoystick() {
    return moveJoystick_.get();
}

void Scene3GlobalsLinks::SetJoysticks(engine::Component* look, engine::Component* move) {
    lookJoystick_ = look;
    moveJoystick_ = move;
}
