/*
 * Turns an arrow between two positions, deriving the angle from i each time, so repeated resets do
 * not add up.
 */
#include "extras/SearchFilterDropDown.h"

#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"

namespace {

constexpr float kHalfTurn = 180.0f;

}  // namespace

void SearchFilterDropDown::FlipImage() {
    i = i == 1 ? 0 : 1;
    ShowState();
}

void SearchFilterDropDown::ResetImage() {
    i = 1;
    ShowState();
}

void SearchFilterDropDown::ShowState() {
    transform()->SetRotation(engine::Quaternion::Euler(static_cast<float>(i) * kHalfTurn, 0, 0));
}
