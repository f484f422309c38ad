// A data-server reply as the app takes it: Base64 and the cipher, the system record parser, and
// a save and load of the records it gave. The first byte picks the way in: a reply as sent
// (Base64 of an enciphered document) or the document the cipher would have given.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "fuzz/FuzzSaveDirectory.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "platform/web/Cipher.h"
#include "server/JsonReadError.h"
#include "server/SystemRecordParser.h"

namespace {

// A key of the fuzzer's own; the committed enciphered seeds were sealed with it.
const web::Cipher& FuzzCipher() {
    static const web::Cipher cipher(web::Bytes(web::Cipher::KeySize, 0x5a),
                                    web::Bytes(web::Cipher::IvSize, 0xa5));
    return cipher;
}

std::string Dumped(const ObjectInfo& info) {
    return ObjectInfoSaveType::ToJson(info).dump(-1, ' ', false,
                                                 save::Json::error_handler_t::replace);
}

void SaveAndLoad(const std::vector<ObjectInfo>& systems) {
    fuzzing::SaveDirectory();
    const save::SaveFile file;
    for (const ObjectInfo& info : systems) {
        file.Save("ObjectInfo", info);
        const ObjectInfo loaded = file.Load<ObjectInfo>("ObjectInfo");
        if (Dumped(loaded) != Dumped(info)) {
            __builtin_trap();  // a record changed on its way through the save file
        }
    }
}

void TakeDocument(const std::string& text) {
    // Sealing and opening give the document back unchanged.
    const web::CipherResult sealed = FuzzCipher().Encrypt(text);
    if (!sealed) {
        return;
    }
    const web::CipherResult opened = FuzzCipher().Decrypt(sealed.value);
    if (!opened || opened.value != text) {
        __builtin_trap();
    }
    std::vector<ObjectInfo> systems;
    try {
        const json::JsonNode root = SystemRecordParser::ParseDocument(text);
        systems = SystemRecordParser::Systems(root, SystemRecordParser::Variant::Server);
    } catch (const JsonReadError&) {
        return;  // the app's own refusal of a malformed reply
    }
    SaveAndLoad(systems);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        TakeDocument(rest);
        return 0;
    }
    const web::CipherResult opened = FuzzCipher().Decrypt(rest);
    if (opened) {
        TakeDocument(opened.value);
    }
    return 0;
}
