#pragma once

#include <filesystem>

#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "model/OrvennaGlobals.h"
#include "platform/assets/AssetPacks.h"
#include "platform/assets/DataDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Analytics.h"
#include "server/GenerateLocalFiles.h"
#include "support/AppTest.h"
#include "support/TempDir.h"
#include "support/platform/SourceDir.h"

// The app at its start state with the small data directory of tests/model/fixtures, no
// optional asset pack on the device, and a CommonGlobals whose local database parser is set
// as scene data would set it.
class GlobalsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        assets::DataDirectory::Set(FixtureDir());
        assets::AssetPacks::SetPacksRoot(packs.Path());
        CommonGlobals::SetCipher(web::Bytes(32, 1), web::Bytes(16, 2));
        engine::GameObject* object = engine::GameObject::Create("Globals");
        common = object->AddComponent<CommonGlobals>();
        parser = object->AddComponent<GenerateLocalFiles>();
        common->loadLocalDB = parser;
        // Analytics events are sent once the service is up on a device that may send them.
        CommonGlobals::deviceMemory = 4096;
        CommonGlobals::app = services::Analytics::DefaultInstance();
    }

    static std::filesystem::path FixtureDir() {
        return testsupport::SourceDir() / "tests/model/fixtures";
    }

    testsupport::TempDir packs;
    CommonGlobals* common = nullptr;
    GenerateLocalFiles* parser = nullptr;
};
