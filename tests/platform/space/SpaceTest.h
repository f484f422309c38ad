/*
 * Clears the space module's static state before the scene loads and again after the engine fixture
 * is torn down, so one test's registrations don't reach the next.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/space/Space.h"
#include "support/platform/EngineTest.h"

// A loaded scene for space components, with the space registries emptied.
class SpaceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        space::ResetStatics();
        engine::SceneManager::RegisterScene("Space", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneNow("Space", engine::LoadSceneMode::Single);
    }
    void TearDown() override {
        EngineTest::TearDown();
        space::ResetStatics();
    }
};
