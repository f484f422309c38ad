#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/SaveTypes.h"
#include "platform/assets/DataDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "platform/web/Cipher.h"
#include "platform/web/Transfers.h"
#include "server/BuildSettings.h"
#include "support/AppTest.h"
#include "support/platform/ScriptedServer.h"
#include "support/platform/SourceDir.h"
#include "support/platform/StepUntil.h"

// The app at its start state with a scene to build in, an online build pointed at a local
// data server, a cipher key of the test's own and the offline translations of the fixture.
class LanguagesTest : public AppTest {
protected:
    using Reply = fixtures::ScriptedServer::Reply;

    void SetUp() override {
        AppTest::SetUp();
        engine::SceneManager::RegisterScene("Menu", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneNow("Menu");
        BuildSettings::Set("offline", "false");
        BuildSettings::Set("server_address", server.BaseUrl());
        web::Bytes key(web::Cipher::KeySize);
        web::Bytes iv(web::Cipher::IvSize);
        for (std::size_t i = 0; i < key.size(); ++i) {
            key[i] = static_cast<std::uint8_t>(3 + 11 * i);
        }
        for (std::size_t i = 0; i < iv.size(); ++i) {
            iv[i] = static_cast<std::uint8_t>(29 + 7 * i);
        }
        CommonGlobals::SetCipher(key, iv);
        assets::DataDirectory::Set(testsupport::SourceDir() / "tests/core/languages/fixture");
        // Unscripted language lists answer with a short list, so that no test waits on it.
        server.ScriptPrefix("/GoogleLanguages/", {Reply(200, LanguageList())});
    }

    static std::string LanguageList() {
        return R"({"data": {"languages": [{"language": "fr", "name": "French"}]}})";
    }

    static std::string Encipher(const std::string& plaintext) {
        return web::Cipher(CommonGlobals::key, CommonGlobals::iv).Encrypt(plaintext).value;
    }

    // A translation reply for the pairs (English, translation).
    static std::string TranslationReply(
        const std::vector<std::pair<std::string, std::string>>& pairs) {
        save::Json reply = save::Json::array();
        for (const auto& [english, translated] : pairs) {
            reply.push_back(
                {{"englishText", english}, {"translations", {{{"translatedText", translated}}}}});
        }
        return Encipher(reply.dump());
    }

    // The scene's CommonGlobals with its common table as scene data fills it.
    CommonGlobals* Globals(std::vector<std::string> common) {
        auto* object = engine::GameObject::Create("CommonGlobals");
        auto* globals = object->AddComponent<CommonGlobals>();
        globals->CommonStrings = std::move(common);
        return globals;
    }

    static bool StepUntil(const std::function<bool()>& condition) {
        return testsupport::StepUntil(condition);
    }

    // Steps a few frames, each until no request is in flight: a request that should not come
    // would be sent and answered within them.
    static void Settle(int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            engine::Loop::Step();
            EXPECT_TRUE(StepUntil([] { return web::Transfers::InFlight() == 0; }));
        }
    }

    static std::string Field(const fixtures::ScriptedServer::Received& request,
                             const std::string& name) {
        for (const auto& [key, value] : request.form) {
            if (key == name) {
                return value;
            }
        }
        return "<absent>";
    }

    static int SignalCount(const std::string& category, const std::string& name) {
        int count = 0;
        for (const ui::SignalRecord& record : ui::Signals::History()) {
            count += record.category == category && record.name == name ? 1 : 0;
        }
        return count;
    }

    fixtures::ScriptedServer server;
};
