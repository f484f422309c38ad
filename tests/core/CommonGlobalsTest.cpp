/*
 * Tests how CommonGlobals deciphers server replies, where it takes its key from, and how it
 * registers itself. SetUp installs a fixed key and vector, and Seal encrypts with the same pair,
 * so a test can make its own valid replies. A reply that cannot be deciphered has to raise
 * DecryptError.
 */
#include "core/CommonGlobals.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/web/Transfers.h"
#include "server/BuildSettings.h"
#include "server/DecryptError.h"
#include "server/PlatformHooks.h"
#include "support/AppTest.h"

namespace {

// Makes repeatable bytes in steps of 7, wrapping at 256. Sequence(32, 3) runs 3, 10, 17 up to 220,
// and starting at 4 instead changes each byte, which gives the wrong key used below.
web::Bytes Sequence(std::size_t count, std::uint8_t first) {
    web::Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + i * 7);
    }
    return bytes;
}

class CommonGlobalsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        CommonGlobals::SetCipher(Sequence(32, 3), Sequence(16, 101));
    }

    static std::string Seal(const std::string& plain) {
        return web::Cipher(CommonGlobals::key, CommonGlobals::iv).Encrypt(plain).value;
    }
};

TEST_F(CommonGlobalsTest, DecryptReturnsThePlaintextWithoutByteOrderMark) {
    EXPECT_EQ(CommonGlobals::Decrypt(Seal("[{\"SystemName\":\"Vega\"}]")),
              "[{\"SystemName\":\"Vega\"}]");
    EXPECT_EQ(CommonGlobals::Decrypt(Seal("\xEF\xBB\xBF{}")), "{}");
    // The mark is three bytes long, so a reply made of nothing else comes out empty.
    EXPECT_EQ(CommonGlobals::Decrypt(Seal("\xEF\xBB\xBF")), "");
    EXPECT_EQ(CommonGlobals::Decrypt(Seal("Ω Centauri")), "Ω Centauri");
}

TEST_F(CommonGlobalsTest, DecryptRaisesForRepliesThatDoNotDecipher) {
    const std::string sealed = Seal("{\"NomenclatorVersion\": 12}");
    const std::string bytes = web::Cipher::DecodeBase64(sealed).value;
    // Still valid Base64, but the ciphertext inside has lost its last byte, so the failure comes
    // from deciphering and not from decoding.
    const std::string oneByteShort =
        web::Cipher::EncodeBase64(std::string_view(bytes).substr(0, bytes.size() - 1));
    const std::string wrongKey =
        web::Cipher(Sequence(32, 4), CommonGlobals::iv).Encrypt("{\"a\": 1}").value;
    for (const std::string& reply : {std::string("%%not base64%%"), oneByteShort, wrongKey}) {
        EXPECT_THROW(CommonGlobals::Decrypt(reply), DecryptError) << reply;
    }
}

TEST_F(CommonGlobalsTest, KeyAndVectorComeFromTheBuildSettingsWhenNotSet) {
    CommonGlobals::ResetStatics();
    BuildSettings::Set("cipher_key", std::string(64, 'a'));
    BuildSettings::Set("cipher_iv", "000102030405060708090A0B0C0D0E0F");
    // The call fails, yet it is what makes the key and vector load. Two hex digits make one byte,
    // so 64 times 'a' becomes 32 bytes of 0xaa.
    EXPECT_THROW(CommonGlobals::Decrypt("AAAA"), DecryptError);
    EXPECT_EQ(CommonGlobals::key, web::Bytes(32, 0xaa));
    EXPECT_EQ(CommonGlobals::iv.size(), 16u);
    EXPECT_EQ(CommonGlobals::iv[15], 0x0f);
}

TEST_F(CommonGlobalsTest, MissingKeyFailsEveryReply) {
    CommonGlobals::SetCipher({}, {});
    EXPECT_THROW(CommonGlobals::Decrypt(Seal("{}")), DecryptError);
}

TEST_F(CommonGlobalsTest, AwakeRegistersAndPutsTransfersOnTheEngineClock) {
    CommonGlobals* globals = CommonGlobals::Instance();
    ASSERT_NE(globals, nullptr);
    EXPECT_EQ(globals->gameObject()->name, "CommonGlobals");
    engine::Loop::Run(4);
    EXPECT_DOUBLE_EQ(web::Transfers::Now(), engine::Time::realtimeSinceStartupAsDouble());
    // Installing the hooks must leave the registered instance in place.
    InstallPlatformHooks();
    EXPECT_EQ(CommonGlobals::Instance(), globals);
}

}  // namespace
