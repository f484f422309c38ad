/*
 * Checks AES-256-CBC sealing and opening of Base64 text against a published vector, round trips
 * and malformed input. Hex constants become bytes through ParseHex, a Cipher is built from key and
 * vector, Encrypt gives Base64 and Decrypt takes it back. Failures come back as a false result
 * with an error text, and several tests pin the exact wording. Each test builds its own ciphers,
 * so no state passes between tests.
 */
#include "platform/web/Cipher.h"

#include <gtest/gtest.h>

namespace {

using web::Bytes;
using web::Cipher;

// NIST SP 800-38A F.2.5 (CBC-AES256); with PKCS#7 a whole block of padding follows the
// four blocks of the standard's ciphertext. The Base64 text came from the openssl tool.
constexpr const char* NistKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
constexpr const char* NistIv = "000102030405060708090a0b0c0d0e0f";
constexpr const char* NistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
constexpr const char* NistCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
// 64 bytes of data and 16 of padding make 80, which is 27 quads or 108 characters; 80 leaves a
// remainder of 2 when divided by 3, hence the single '='.
constexpr const char* NistBase64 =
    "9YxMBNbl8bp3nqv7X3v71pz8TpZ+24CNZ593e8ZwLH058jNpqdm6z6Uw4mMEIxRhsusF4sOb6fzabBkHjGqdGz9GF5bW"
    "sNay4MKnK02A5kQ=";
// '\xEF\xBB\xBF{"Name":"Sagittarius A*","Mass_sol":4.3e6}' under the same key and vector.
constexpr const char* BomReply = "IcNltaOtMUd2JwJ4oQ0qJZ5vwTRmuQHGRgE5MRMarWQpwRQnHElNej3j/kLMxOkg";

// Copies by iterator range, so a zero byte inside the data does not end the string.
std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes Hex(const char* hex) {
    return Cipher::ParseHex(hex).value();
}

Cipher NistCipherUnderTest() {
    return Cipher(Hex(NistKey), Hex(NistIv));
}

TEST(CipherTest, MatchesTheKnownAnswerVector) {
    Cipher cipher = NistCipherUnderTest();

    // One cipher object seals here and opens below, so each call has to start its chain from the
    // original vector and not from where the last call stopped.
    auto sealed = cipher.Encrypt(AsText(Hex(NistPlain)));
    ASSERT_TRUE(sealed) << sealed.error;
    EXPECT_EQ(sealed.value, NistBase64);
    auto raw = Cipher::DecodeBase64(sealed.value);
    ASSERT_TRUE(raw);
    // Only the first 64 bytes can be compared: the fifth block is PKCS#7 padding, which the
    // standard's vector does not contain.
    EXPECT_EQ(raw.value.substr(0, 64), AsText(Hex(NistCipher)));

    auto opened = cipher.Decrypt(NistBase64);
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_EQ(opened.value, AsText(Hex(NistPlain)));
}

TEST(CipherTest, RoundTripsTextsOfEveryLengthAroundABlock) {
    Cipher cipher = NistCipherUnderTest();
    // PKCS#7 adds 1 to 16 bytes: 15 characters fill one block, 16 need a second block of pure
    // padding, and the empty text still gives one block. The last text passes its length, 10,
    // because a plain literal would end at the zero byte.
    const std::vector<std::string> texts = {"",
                                            "{}",
                                            std::string(15, 'x'),
                                            std::string(16, 'y'),
                                            std::string(17, 'z'),
                                            "{\"Name\":\"Åland 星\",\"Distance_pc\":1.3}",
                                            std::string("nul\0inside", 10)};
    for (const auto& text : texts) {
        SCOPED_TRACE(text.size());
        auto sealed = cipher.Encrypt(text);
        ASSERT_TRUE(sealed);
        EXPECT_EQ(Cipher::DecodeBase64(sealed.value).value.size() % 16, 0u);
        auto opened = cipher.Decrypt(sealed.value);
        ASSERT_TRUE(opened) << opened.error;
        EXPECT_EQ(opened.value, text);
    }
}

// Blanks at either end or between quads are skipped, as line-broken text has them.
TEST(CipherTest, DecodeBase64SkipsBlanks) {
    for (const char* text : {" YWJj", "YWJj\n", "YW\r\nJj", "\tYWJjZA==\n"}) {
        SCOPED_TRACE(text);
        auto decoded = Cipher::DecodeBase64(text);
        ASSERT_TRUE(decoded);
        // The last text decodes to "abcd", so only the first three bytes are compared.
        EXPECT_EQ(decoded.value.substr(0, 3), "abc");
    }
}

TEST(CipherTest, DecryptAcceptsLineBrokenBase64) {
    std::string wrapped = std::string(NistBase64).insert(64, "\r\n") + "\n";
    auto opened = NistCipherUnderTest().Decrypt(wrapped);
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_EQ(opened.value, AsText(Hex(NistPlain)));
}

TEST(CipherTest, RejectsRepliesThatAreNotBase64) {
    Cipher cipher = NistCipherUnderTest();
    // The cases cover foreign characters, incomplete quads, padding that is too long, comes first
    // or has data after it, and the URL alphabet's '-' and '_'. The zero byte needs the explicit
    // length 4 to reach the decoder, and the appended "A" makes 109 characters, one past a whole
    // quad.
    const std::vector<std::string> replies = {"<html>Server error</html>",
                                              "abc",
                                              "ab=c",
                                              "abc===",
                                              "a===",
                                              "ab-_",
                                              "YWJj\x01",
                                              "====",
                                              "=YWJ",
                                              "YW\xffj",
                                              std::string("YW\0j", 4),
                                              std::string(NistBase64) + "A"};
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply);
        auto opened = cipher.Decrypt(reply);
        EXPECT_FALSE(opened);
        EXPECT_EQ(opened.error, "The input is not a valid Base64 text");
        EXPECT_EQ(opened.value, "");
    }
}

TEST(CipherTest, DecodeBase64SubtractsPadding) {
    struct Case {
        std::string text;
        std::string bytes;
    };
    // Four characters stand for three bytes, less one per '=': "YQ==" gives 3 - 2 = 1 byte.
    const std::vector<Case> cases = {{"", ""}, {"YQ==", "a"}, {"YWI=", "ab"}, {"YWJj", "abc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto decoded = Cipher::DecodeBase64(c.text);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded.value, c.bytes);
        EXPECT_EQ(Cipher::EncodeBase64(c.bytes), c.text);
    }
}

TEST(CipherTest, RejectsCiphertextsThatAreNotWholeBlocks) {
    Cipher cipher = NistCipherUnderTest();
    std::string raw = Cipher::DecodeBase64(NistBase64).value;
    // Lengths 79, 81 and 0 against blocks of 16. The empty one is valid Base64 yet still refused,
    // since padding gives even an empty text one block.
    const std::vector<std::string> ciphertexts = {raw.substr(0, raw.size() - 1), raw + "x", ""};
    for (const auto& ciphertext : ciphertexts) {
        SCOPED_TRACE(ciphertext.size());
        auto opened = cipher.Decrypt(Cipher::EncodeBase64(ciphertext));
        EXPECT_FALSE(opened);
        EXPECT_EQ(opened.error, "Ciphertext length is not a whole number of blocks");
    }
}

TEST(CipherTest, WrongKeyFailsWithoutShowingTheKey) {
    Bytes otherKey = Hex(NistKey);
    // One flipped key bit garbles the deciphered last block, so its padding bytes no longer check
    // out; that is what gives the wrong key away.
    otherKey[0] ^= 0x01;
    auto opened = Cipher(otherKey, Hex(NistIv)).Decrypt(NistBase64);
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.error, "Padding is invalid: wrong key or damaged reply");
    EXPECT_EQ(opened.value, "");
}

TEST(CipherTest, KeyOrVectorOfTheWrongSizeFails) {
    // A 16-byte key with a good vector, a good key with a 32-byte vector, and both empty. Sixteen
    // bytes would suit AES-128, but here they are refused. Construction itself goes through;
    // IsValid and the calls report the problem.
    const std::vector<Cipher> ciphers = {Cipher(Hex(NistIv), Hex(NistIv)),
                                         Cipher(Hex(NistKey), Hex(NistKey)), Cipher({}, {})};
    for (const auto& cipher : ciphers) {
        EXPECT_FALSE(cipher.IsValid());
        EXPECT_FALSE(cipher.Decrypt(NistBase64));
        EXPECT_FALSE(cipher.Encrypt("{}"));
    }
    EXPECT_TRUE(NistCipherUnderTest().IsValid());
}

TEST(CipherTest, ParseHexTakesEvenRunsOfHexDigitsOnly) {
    EXPECT_EQ(Cipher::ParseHex("00ff7A"), (Bytes{0x00, 0xff, 0x7a}));
    // An empty text parses to zero bytes and is no failure, unlike an odd digit count or a "0x"
    // prefix.
    EXPECT_EQ(Cipher::ParseHex(""), Bytes{});
    EXPECT_FALSE(Cipher::ParseHex("abc"));
    EXPECT_FALSE(Cipher::ParseHex("zz"));
    EXPECT_FALSE(Cipher::ParseHex("0x00"));
    EXPECT_FALSE(Cipher::ParseHex("00 11"));
}

TEST(CipherTest, ByteOrderMarkOfADecipheredReplyIsStripped) {
    auto opened = NistCipherUnderTest().Decrypt(BomReply);
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_EQ(opened.value.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(web::StripByteOrderMark(opened.value),
              "{\"Name\":\"Sagittarius A*\",\"Mass_sol\":4.3e6}");
}

TEST(CipherTest, StripByteOrderMarkTakesOneWholeMarkOnly) {
    struct Case {
        std::string text;
        std::string stripped;
    };
    // Of two marks the second stays, two of the three bytes are not a mark, and a mark at the end
    // is left alone.
    const std::vector<Case> cases = {{"\xEF\xBB\xBF{}", "{}"},
                                     {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
                                     {"\xEF\xBB{}", "\xEF\xBB{}"},
                                     {"{}\xEF\xBB\xBF", "{}\xEF\xBB\xBF"},
                                     {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(web::StripByteOrderMark(c.text), c.stripped);
    }
}

}  // namespace
