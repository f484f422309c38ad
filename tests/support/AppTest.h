#pragma once

#include <gtest/gtest.h>

#include "platform/assets/AssetPacks.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/RenderTexture.h"
#include "platform/save/SaveFile.h"
#include "scenes/AppReset.h"
#include "support/TempDir.h"

// The whole app at its start state for every test: a fixed frame step, captured
// log lines, and a save directory and an asset-pack folder of the test's own (no pack is on
// the device, whatever the machine holds).
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        scenes::ResetApp();
        engine::Loop::UseFixedStep(kStep);
        save::SaveFile::SetDirectory(saveDir.Path());
        assets::AssetPacks::SetPacksRoot(packsDir.Path());
    }
    void TearDown() override {
        EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 0)
            << "temporary render textures were never released";
        scenes::ResetApp();
    }

    // A binary fraction, so sums of frame times are exact.
    static constexpr double kStep = 0.125;
    testsupport::TempDir saveDir;
    testsupport::TempDir packsDir;
    engine::LogCapture log;
};
