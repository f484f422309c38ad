/*
 * Resets the engine's global state by calling the ResetStatics of one subsystem after another,
 * with scenes and routines ahead of the lifecycle lists and the clocks.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Device.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Loop.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/maths/ClockRandom.h"
#include "platform/maths/Random.h"

namespace engine {

void ResetEngine() {
    SceneManager::ResetStatics();
    Routines::ResetStatics();
    Lifecycle::ResetStatics();
    Time::ResetStatics();
    Loop::ResetStatics();
    Application::ResetStatics();
    QualitySettings::ResetStatics();
    // Restores the defaults written in Device::Statics, so values from an earlier ReadFromHost are
    // gone until it runs again.
    Device::ResetStatics();
    Screen::ResetStatics();
    Clock::ResetStatics();
    Random::ResetStatics();
    ClockRandom::ResetStatics();
    RenderTexture::ResetStatics();
    Graphics::ResetStatics();
}

}  // namespace engine
