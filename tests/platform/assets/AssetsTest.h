/*
 * Fixture that gives the asset classes their test data and clears their static state both before
 * and after a test, so that packs, faults or paths set by one test cannot reach the next.
 */
#pragma once

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetPacks.h"
#include "platform/assets/DataDirectory.h"
#include "support/TempDir.h"
#include "support/platform/EngineTest.h"
#include "support/platform/SourceDir.h"

// The test catalogue and pack sizes from the fixture folder; packs live in a fresh folder.
class AssetsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets::Addressables::ResetStatics();
        assets::AssetPacks::ResetStatics();
        assets::DataDirectory::Set(testsupport::SourceDir() / "tests/platform/assets/fixture");
        assets::AssetPacks::SetPacksRoot(packs.Path());
    }
    void TearDown() override {
        assets::Addressables::ResetStatics();
        assets::AssetPacks::ResetStatics();
        assets::DataDirectory::ResetStatics();
        EngineTest::TearDown();
    }

    // Members are destroyed after TearDown, so the folder object still exists while the statics
    // are reset.
    testsupport::TempDir packs;
};
