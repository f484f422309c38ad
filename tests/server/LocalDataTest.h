#pragma once

#include <filesystem>

#include "platform/assets/DataDirectory.h"
#include "platform/engine/GameObject.h"
#include "server/GenerateLocalFiles.h"
#include "support/AppTest.h"
#include "support/platform/SourceDir.h"

// The app at its start state with the small databases of tests/server/fixtures as the app's
// text resources, and the parser component as scene data places it.
class LocalDataTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        assets::DataDirectory::Set(testsupport::SourceDir() / "tests/server/fixtures");
        parser = engine::GameObject::Create("LocalDB")->AddComponent<GenerateLocalFiles>();
    }

    GenerateLocalFiles* parser = nullptr;
};
