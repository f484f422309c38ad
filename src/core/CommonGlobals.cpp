/*
 * Connects the core to the code that reaches it through CoreLinks, and holds the cipher state and
 * the object-record request. While the program loads, a table of calls is stored in
 * CoreLinks::calls, before any component has to exist. Awake then installs the platform hooks,
 * loads the cipher and binds the signals. Decrypt works with the static key and vector, which come
 * from the build settings unless SetCipher supplied them first.
 */
#include "core/CommonGlobals.h"

#include <utility>

#include "platform/web/UrlEscape.h"
#include "server/BuildSettings.h"
#include "server/DecryptError.h"
#include "server/GenerateLocalFiles.h"
#include "server/ObjectInfoRequest.h"
#include "server/PlatformHooks.h"
#include "server/RequestPattern.h"
#include "server/SystemRecordParser.h"

namespace {

// What the edition globals and the data server's requests ask of the core, filled when the core
// is loaded.
[[maybe_unused]] const bool kCoreLinked = [] {
    CoreLinks::calls = CoreLinks::Calls{
        .owner = []() -> engine::Component* { return CommonGlobals::Instance(); },
        .logAnalyticsEvent = &CommonGlobals::LogAnalyticsEvent,
        .commonStringAt = &CommonGlobals::CommonStringAt,
        .checkAssetPack = &CommonGlobals::CheckAssetPack,
        .decrypt = &CommonGlobals::Decrypt,
        .localParser = []() -> const GenerateLocalFiles* {
            // Looked up at each call, since no instance exists yet when the table is filled; the
            // answer is null until there is one.
            CommonGlobals* globals = CommonGlobals::Instance();
            return globals != nullptr ? globals->loadLocalDB.get() : nullptr;
        },
        .localComponents =
            [](const engine::TextAsset& asset) {
                return GenerateLocalFiles::FromScene().ParseComponents(asset);
            },
        .localComponentsOf =
            [](const std::string& assetName) {
                return GenerateLocalFiles::FromScene().GenerateComponents(assetName);
            },
        .localStructuresOf =
            [](const std::string& assetName) {
                return GenerateLocalFiles::FromScene().GenerateS1(assetName);
            },
    };
    // The value only gives the constant something to hold; the assignment above is the purpose.
    return true;
}();

}  // namespace

void CommonGlobals::Awake() {
    Singleton::Awake();
    InstallPlatformHooks();
    LoadCipher();
    // Every copy of the component binds its signals as it wakes, as scene data would.
    BindGravitySignals();
    BindStatsAndNomsSignals();
}

std::string CommonGlobals::Decrypt(const std::string& combinedString) {
    // Loaded here too, so that a reply can be deciphered before any Awake or after ResetStatics.
    LoadCipher();
    const web::Cipher cipher(key, iv);
    web::CipherResult plain = cipher.Decrypt(combinedString);
    if (!plain) {
        throw DecryptError(plain.error);
    }
    // The mark is dropped in place: the reply may be megabytes long.
    std::string text = std::move(plain.value);
    // The difference in length is the size of the mark: 100 bytes stripped to 97 erase 3, and
    // without a mark nothing is erased.
    text.erase(0, text.size() - web::StripByteOrderMark(text).size());
    return text;
}

void CommonGlobals::SetCipher(web::Bytes newKey, web::Bytes newIv) {
    key = std::move(newKey);
    iv = std::move(newIv);
    // Keeps a later LoadCipher from overwriting this pair; ResetStatics clears it.
    cipherLoaded = true;
}

void CommonGlobals::LoadCipher() {
    if (cipherLoaded) {
        return;
    }
    SetCipher(BuildSettings::CipherKey(), BuildSettings::CipherIv());
}

engine::Routine CommonGlobals::GETObjectInfo(std::string uri, RequestCallback action) {
    return RequestPattern::Run(ObjectInfoRequest::Plan(std::move(uri)),
                               &ObjectInfoRequest::HandleReply, std::move(action));
}

std::string CommonGlobals::ObjectInfoAddress(const std::string& objectName) {
    // Only the name is escaped, as the slash that ends the path must stay a separator.
    return BuildSettings::ServerUrl(std::string(ObjectInfoRequest::Path) +
                                    web::EscapePathSegment(objectName));
}

std::vector<ComponentPtr> CommonGlobals::component(const json::JsonNode& node) {
    return SystemRecordParser::Components(node, SystemRecordParser::Variant::Server);
}
