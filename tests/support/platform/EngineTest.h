#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/RenderTexture.h"

// Fresh engine state for every test, a fixed frame step and captured log lines.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngine();
        engine::Loop::UseFixedStep(kStep);
    }
    void TearDown() override {
        EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 0)
            << "temporary render textures were never released";
        engine::ResetEngine();
    }

    // A binary fraction, so sums of frame times are exact.
    static constexpr double kStep = 0.125;
    engine::LogCapture log;
};
