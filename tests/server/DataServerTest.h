#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "core/CommonGlobals.h"
#include "platform/engine/Loop.h"
#include "platform/save/SaveFile.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Signals.h"
#include "platform/web/Cipher.h"
#include "platform/web/Transfers.h"
#include "server/BuildSettings.h"
#include "support/AppTest.h"
#include "support/TempDir.h"
#include "support/platform/ScriptedServer.h"
#include "support/platform/StepUntil.h"

// A local data server, an online build pointed at it, a cipher key of the test's own, a
// save directory of its own, and the signals and reports the app sent.
class DataServerTest : public AppTest {
protected:
    using Signal = std::tuple<std::string, std::string, std::string>;

    void SetUp() override {
        AppTest::SetUp();
        BuildSettings::Set("offline", "false");
        BuildSettings::Set("server_address", server.BaseUrl());
        CommonGlobals::SetCipher(TestBytes(web::Cipher::KeySize, 7),
                                 TestBytes(web::Cipher::IvSize, 91));
    }

    // Analytics events are recorded from here on, as on a device that may send them.
    static void RecordAnalytics() {
        services::Analytics::ResetStatics();
        CommonGlobals::deviceMemory = 4000;
        CommonGlobals::app = services::Analytics::DefaultInstance();
    }

    static bool SentEvent(const std::string& name, const std::string& parameter,
                          const std::string& value) {
        for (const services::AnalyticsEvent& event : services::Analytics::Events()) {
            if (event.name == name && event.parameter == parameter && event.value == value) {
                return true;
            }
        }
        return false;
    }

    // Fixed bytes, so that a reply sealed with another key fails the same way every run.
    static web::Bytes TestBytes(std::size_t count, std::uint8_t seed) {
        web::Bytes bytes(count);
        for (std::size_t i = 0; i < count; ++i) {
            bytes[i] = static_cast<std::uint8_t>(seed + 13 * i);
        }
        return bytes;
    }

    // The reply body the data server sends for a plaintext document.
    static std::string Encipher(const std::string& plaintext) {
        return web::Cipher(CommonGlobals::key, CommonGlobals::iv).Encrypt(plaintext).value;
    }

    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    // The callback of a request under test: every report, in order.
    CommonGlobals::RequestCallback Recorder() {
        return [this](bool received) { reports.push_back(received); };
    }

    void Start(engine::Routine routine) {
        CommonGlobals::Instance()->StartCoroutine(std::move(routine));
    }

    static bool StepUntil(const std::function<bool()>& condition) {
        return testsupport::StepUntil(condition);
    }

    bool WaitForReports(std::size_t count) {
        return StepUntil([&] { return reports.size() >= count; });
    }

    // Every signal sent on the bus during the test, in order.
    static std::vector<Signal> SentSignals() {
        std::vector<Signal> sent;
        for (const ui::SignalRecord& record : ui::Signals::History()) {
            sent.emplace_back(record.category, record.name, record.payload);
        }
        return sent;
    }

    fixtures::ScriptedServer server;
    std::vector<bool> reports;
};
