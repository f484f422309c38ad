#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/Singleton.h"
#include "model/SystemComponent.h"
#include "platform/engine/Routine.h"
#include "platform/json/JsonNode.h"
#include "platform/web/Cipher.h"

// The app-wide singleton: shared settings and run state in static fields, which live for
// the whole run, and the data server's request routines.
class CommonGlobals : public Singleton<CommonGlobals> {
public:
    using RequestCallback = std::function<void(bool)>;

    // --- Constants
    static constexpr float PI = 3.1415927f;

    // --- Data server
    // A request ended in a connection error and none has completed since.
    static inline bool serverDown = false;
    // The reply cipher's key (32 bytes) and vector (16 bytes), from the build settings.
    // Never logged.
    static inline web::Bytes key;
    static inline web::Bytes iv;

    void Awake() override;

    // Deciphers one data-server reply into its JSON text: Base64, AES-256-CBC with PKCS#7
    // padding, UTF-8 without a leading byte-order mark. Throws DecryptError.
    static std::string Decrypt(const std::string& combinedString);
    // Replaces the key and vector taken from the build settings.
    static void SetCipher(web::Bytes newKey, web::Bytes newIv);

    // Fetches uri (base address + "ObjectInfoV4/" + escaped name) and saves the reply's last
    // system under "ObjectInfo"; action(true) once the reply is handled.
    static engine::Routine GETObjectInfo(std::string uri, RequestCallback action);
    // The address of an object's record: the name stays one path segment.
    static std::string ObjectInfoAddress(const std::string& objectName);

    // The server variant of the component-array parser.
    static std::vector<ComponentPtr> component(const json::JsonNode& node);

    // Back to the run's defaults; the key and vector are taken from the build settings
    // again on their next use.
    static void ResetStatics();

private:
    static void LoadCipher();
    static inline bool cipherLoaded = false;
};
