#pragma once

#include <gtest/gtest.h>

#include "platform/assets/AssetPacks.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/StaticsResets.h"
#include "platform/save/SaveFile.h"
#include "support/TempDir.h"

// The whole app at its start state for every test: every static of the libraries the test
// links at its default (the app-wide reset, which needs no scene), a fixed frame step, captured
// log lines, and a save directory and an asset-pack folder of the test's own (no pack is on
// the device, whatever the machine holds).
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetAllStatics();
        engine::Loop::UseFixedStep(kStep);
        save::SaveFile::SetDirectory(saveDir.Path());
        assets::AssetPacks::SetPacksRoot(packsDir.Path());
    }
    void TearDown() override {
        EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 0)
            << "temporary render textures were never released";
        engine::ResetAllStatics();
    }

    // A binary fraction, so sums of frame times are exact.
    static constexpr double kStep = 0.125;
    testsupport::TempDir saveDir;
    testsupport::TempDir packsDir;
    engine::LogCapture log;
};
