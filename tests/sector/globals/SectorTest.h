#pragma once

#include "model/HalcyraGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "support/AppTest.h"

// The app at its start state with an empty sector scene loaded to build into.
class SectorTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::SceneManager::RegisterScene("Halcyra", [](engine::Scene&) {});
        scene = engine::SceneManager::LoadSceneNow("Halcyra", engine::LoadSceneMode::Single);
        ASSERT_NE(scene, nullptr);
    }

    // Frames until the condition holds, counting the frame that makes it hold; -1 when it does
    // not within maxFrames.
    static int FramesUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            engine::Loop::Step();
            if (condition()) {
                return frame;
            }
        }
        return -1;
    }

    engine::Scene* scene = nullptr;
};
