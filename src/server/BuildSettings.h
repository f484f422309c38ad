#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/web/Cipher.h"

// Values fixed for a build (data server address, cipher key and vector, ad units, link
// targets), read once from the data directory's build-settings.json. The environment
// variable ORVENNA_<NAME>, the setting's name in capitals, overrides each of them, so a
// real key never has to sit in the repository.
class BuildSettings {
public:
    static constexpr const char* FileName = "build-settings.json";

    // $ORVENNA_DATA_DIR, else the source tree's data folder.
    static std::filesystem::path DataDirectory();

    // The setting as text; empty when it is set nowhere.
    static std::string Get(std::string_view name);
    // "true"/"false" (any case, "1"/"0" too); the fallback for anything else.
    static bool GetBool(std::string_view name, bool fallback);
    // Replaces a setting for the rest of the run (command line, tests).
    static void Set(std::string_view name, std::string value);

    static std::string ServerAddress();
    // The server address followed by path, with one "/" between them.
    static std::string ServerUrl(std::string_view path);
    // An offline build sends no request; every request ends as a connection error.
    static bool Offline();
    static std::string EncyclopediaHost();
    // The most bytes a reply body may hold ("max_reply_bytes"); the web layer's default when
    // unset or not a whole number above 0.
    static std::size_t MaxReplyBytes();
    // The cipher key and vector from their hex settings; empty when unset or not hex.
    static web::Bytes CipherKey();
    static web::Bytes CipherIv();

    // Forgets what was read and set; the next use reads the file again.
    static void ResetStatics();
};
