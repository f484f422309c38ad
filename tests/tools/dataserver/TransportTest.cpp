// What sits between the endpoints and the socket: form bodies, the reply key, sealing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataserver/DataServer.h"
#include "dataserver/Exchange.h"
#include "dataserver/ServerKey.h"
#include "platform/web/Form.h"
#include "tools/dataserver/CatalogueFixture.h"

namespace {

using dataserver::Form;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The key is 32 bytes as 64 hex digits and the vector 16 bytes as 32, the lengths ServerKey
// demands below.
const std::string kKeyHex(64, 'a');
const std::string kIvHex = "00112233445566778899aabbccddeeff";

TEST(FormTest, ReadsWhatTheAppsFormsSend) {
    // The body is written by the app's encoder and read by the server's parser, so both must agree
    // on escaping. The values hold &, =, + and %, which all have a meaning in an encoded form.
    web::Form sent;
    sent.AddField("searchString", "&q=Rock & roll+50%");
    sent.AddField("subtype[1]", "PlanetStatus");
    sent.AddField("subtype[0]", "HC");
    sent.AddField("name", "Barnard's Star");
    sent.AddField("subtype[10]", "Facility");
    const Form form = Form::Parse(sent.Encode());

    EXPECT_EQ(form.Get("searchString"), "&q=Rock & roll+50%");
    EXPECT_EQ(form.Get("name"), "Barnard's Star");
    EXPECT_EQ(form.Get("missing"), std::nullopt);
    // Elements are ordered by the number in the brackets. Sorting the field names as text would
    // put subtype[10] before subtype[1], since "0" sorts before "]".
    EXPECT_THAT(form.Array("subtype"), ElementsAre("HC", "PlanetStatus", "Facility"));
}

TEST(FormTest, SkipsFieldsThatAreNotArrayElements) {
    const Form form = Form::Parse("a[0]=x&a[]=y&a[-1]=z&a[1=w&ab[0]=v&a[2]=u&&=&flag&a[0x1]=t");
    // Only a[0] and a[2] are elements: an index needs plain decimal digits and a closing bracket.
    // The gap at 1 leaves no empty entry.
    EXPECT_THAT(form.Array("a"), ElementsAre("x", "u"));
    // A field without "=" is present with an empty value, unlike a missing one, which gives
    // nullopt.
    EXPECT_EQ(form.Get("flag"), "");
}

TEST(ServerKeyTest, NeedsBothValuesWithTheirExactSizes) {
    struct Case {
        const char* what;
        const char* key;
        const char* iv;
        std::vector<const char*> errors;
    };
    const std::string shortKey = kKeyHex.substr(2);
    // This has the full 64 characters, so only the letter g can be the reason for the refusal.
    const std::string notHex = std::string(63, 'a') + "g";
    const Case cases[] = {
        {"both set", kKeyHex.c_str(), kIvHex.c_str(), {}},
        {"neither", nullptr, nullptr, {"ORVENNA_CIPHER_KEY", "ORVENNA_CIPHER_IV"}},
        {"short key", shortKey.c_str(), kIvHex.c_str(), {"ORVENNA_CIPHER_KEY must hold 64"}},
        {"not hex", notHex.c_str(), kIvHex.c_str(), {"ORVENNA_CIPHER_KEY"}},
        {"key as vector", kKeyHex.c_str(), kKeyHex.c_str(), {"ORVENNA_CIPHER_IV must hold 32"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dataserver::ServerKey key = dataserver::ServerKey::FromHex(c.key, c.iv);
        EXPECT_EQ(key.cipher.has_value(), c.errors.empty());
        for (const char* error : c.errors) {
            EXPECT_THAT(key.error, HasSubstr(error));
        }
        // The key is secret, so a message may name the variable and the length but not quote the
        // value. The null test is needed because HasSubstr cannot take a null pointer.
        if (c.key != nullptr) {
            EXPECT_THAT(key.error, Not(HasSubstr(c.key)));
        }
    }
}

using SendTest = CatalogueTest;

TEST_F(SendTest, SealsWhatTheAppDeciphersAndLeavesTheRestPlain) {
    const web::Cipher cipher(*web::Cipher::ParseHex(kKeyHex), *web::Cipher::ParseHex(kIvHex));
    const dataserver::DataServer server(catalogue, cipher);

    httplib::Response sealed;
    server.Send(dataserver::Reply::Document({{"count", 3}}), sealed);
    EXPECT_EQ(sealed.status, 200);
    // The sealed body is checked by opening it with the same cipher, not by comparing ciphertext.
    const web::CipherResult opened = cipher.Decrypt(sealed.body);
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_EQ(opened.value, R"({"count":3})");

    httplib::Response plain;
    server.Send(dataserver::Reply::PlainDocument({{"data", 1}}), plain);
    EXPECT_EQ(plain.body, R"({"data":1})");
    EXPECT_EQ(plain.get_header_value("Content-Type"), "application/json");

    httplib::Response refused;
    server.Send(dataserver::Reply::Error(404, "No such query"), refused);
    EXPECT_EQ(refused.status, 404);
    EXPECT_EQ(refused.body, "No such query");
}

}  // namespace
