/*
 * Checks where build settings come from and what happens when they are missing or malformed. A
 * test starts with an empty temporary data directory, may write a settings file there, and then
 * looks values up. For the server address, a value given to Set wins over the environment, and the
 * environment over the file. For several bad inputs the captured log must also show the reason.
 */
#include "server/BuildSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/web/WebRequest.h"
#include "support/AppTest.h"
#include "support/TempDir.h"

namespace {

// A data directory of the test's own, with the settings file it writes.
class BuildSettingsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Set before a test looks up its first setting, so that lookups use this directory and not
        // the shipped settings.
        setenv("ORVENNA_DATA_DIR", dir.Path().c_str(), 1);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so a variable left behind would reach
        // later tests. Clearing one that was not set does no harm.
        unsetenv("ORVENNA_DATA_DIR");
        unsetenv("ORVENNA_SERVER_ADDRESS");
        AppTest::TearDown();
    }

    // The temporary stream is flushed and closed at the end of the statement, so the text is on
    // disk before a lookup reads it.
    void Write(const std::string& text) {
        std::ofstream(dir.Path() / BuildSettings::FileName) << text;
    }

    testsupport::TempDir dir;
    engine::LogCapture log;
};

TEST_F(BuildSettingsTest, ReadsTheFileAndTheEnvironmentOverridesIt) {
    // Values come back as text whatever their JSON type: 3 reads as "3", and null reads as empty,
    // just like a name that is not in the file.
    Write(R"({"server_address": "https://data.example/", "offline": false, "ad_unit_prefix": "p/",
              "retries": 3, "support_email": null})");
    EXPECT_EQ(BuildSettings::ServerAddress(), "https://data.example/");
    EXPECT_FALSE(BuildSettings::Offline());
    EXPECT_EQ(BuildSettings::Get("ad_unit_prefix"), "p/");
    EXPECT_EQ(BuildSettings::Get("retries"), "3");
    EXPECT_EQ(BuildSettings::Get("support_email"), "");
    EXPECT_EQ(BuildSettings::Get("no_such_setting"), "");

    setenv("ORVENNA_SERVER_ADDRESS", "http://127.0.0.1:9000/", 1);
    EXPECT_EQ(BuildSettings::ServerAddress(), "http://127.0.0.1:9000/");
    BuildSettings::Set("server_address", "http://127.0.0.1:9001/");
    EXPECT_EQ(BuildSettings::ServerAddress(), "http://127.0.0.1:9001/");
}

// The whole text must be a number, so 1e6 and 64 KB are not read as 1 or 64. The 20-digit value
// exceeds what 64 bits can hold and must fall back, not wrap around.
TEST_F(BuildSettingsTest, ReplyLimitIsAWholeNumberAboveZeroOrTheDefault) {
    const std::size_t fallback = web::WebRequest::DefaultMaxBodyBytes;
    const std::pair<const char*, std::size_t> cases[] = {
        {"", fallback},
        {"1048576", 1048576},
        {"0", fallback},
        {"-5", fallback},
        {"1e6", fallback},
        {"64 KB", fallback},
        {"99999999999999999999", fallback},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        BuildSettings::Set("max_reply_bytes", text);
        EXPECT_EQ(BuildSettings::MaxReplyBytes(), expected);
    }
    EXPECT_TRUE(log.Contains("max_reply_bytes is not a whole number above 0"));
}

TEST_F(BuildSettingsTest, WithoutAFileTheBuildIsOfflineOnLoopback) {
    EXPECT_TRUE(BuildSettings::Offline());
    EXPECT_EQ(BuildSettings::ServerAddress(), "http://127.0.0.1:8080/");
    EXPECT_TRUE(log.Contains("Build settings not found"));
    EXPECT_TRUE(BuildSettings::CipherKey().empty());
}

// The text breaks off after a readable offline entry, yet that false is not used: the file has to
// parse as a whole.
TEST_F(BuildSettingsTest, BrokenFileFallsBackToTheDefaults) {
    Write("{\"offline\": false,");
    EXPECT_TRUE(BuildSettings::Offline());
    EXPECT_TRUE(log.Contains("Build settings are not a JSON object"));
}

// Two characters at the end that are not hex void the whole key, but not the IV beside it. The
// loop searches for the first eight digits, so that even a shortened key in the log would be
// noticed.
TEST_F(BuildSettingsTest, CipherSettingsAreHexAndNeverLogged) {
    const std::string secret = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeZZ";
    Write(R"({"cipher_key": ")" + secret +
          R"(", "cipher_iv": "0f0e0d0c0b0a09080706050403020100"})");
    EXPECT_TRUE(BuildSettings::CipherKey().empty());
    EXPECT_EQ(BuildSettings::CipherIv().front(), 0x0f);
    EXPECT_TRUE(log.Contains("cipher_key is not hex digits"));
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("00112233"), std::string::npos) << line;
    }
}

// In the first five cases the fallback is the opposite of the expected result, so the answer must
// come from the text. An empty text gives the fallback.
TEST_F(BuildSettingsTest, BoolSettingsAcceptTheUsualSpellings) {
    const struct {
        const char* text;
        bool fallback;
        bool expected;
    } cases[] = {{"true", false, true},  {"TRUE", false, true}, {"1", false, true},
                 {"false", true, false}, {"0", true, false},    {"yes", true, true},
                 {"", false, false}};
    for (const auto& c : cases) {
        BuildSettings::Set("flag", c.text);
        EXPECT_EQ(BuildSettings::GetBool("flag", c.fallback), c.expected) << c.text;
    }
}

TEST_F(BuildSettingsTest, ShippedSettingsAreOfflineWithoutAKey) {
    // SetUp pointed at an empty directory. The variable is removed and the static state reset so
    // that the next lookup starts afresh.
    unsetenv("ORVENNA_DATA_DIR");
    BuildSettings::ResetStatics();
    EXPECT_TRUE(BuildSettings::Offline());
    // A key in the environment takes precedence, so the test also holds on a machine that has one
    // set.
    EXPECT_EQ(BuildSettings::Get("cipher_key"), std::getenv("ORVENNA_CIPHER_KEY") == nullptr
                                                    ? ""
                                                    : std::getenv("ORVENNA_CIPHER_KEY"));
    EXPECT_FALSE(log.Contains("Build settings not found"));
}

}  // namespace
