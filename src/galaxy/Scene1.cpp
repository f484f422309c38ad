/*
 * Passes the same five counters to the shared ad pacing, for counting a frame and for moving to
 * the next threshold.
 */
#include "galaxy/Scene1.h"

#include "core/AdPacing.h"
#include "platform/engine/Time.h"

namespace Orvenna::GalaxyScene {

void Scene1::Update() {
    adpacing::CountFrame({time, sendOnce, doubleFibo, fibo, fiboMinus1}, engine::Time::deltaTime());
}

void Scene1::GetNextFibonacci() {
    adpacing::NextThreshold({time, sendOnce, doubleFibo, fibo, fiboMinus1});
}

}  // namespace Orvenna::GalaxyScene
