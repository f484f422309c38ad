#pragma once

#include <optional>
#include <string>

#include "platform/web/Cipher.h"

namespace dataserver {

// The cipher key and vector the server seals its replies with, from ORVENNA_CIPHER_KEY (64 hex
// digits) and ORVENNA_CIPHER_IV (32 hex digits), the settings the app reads. There is no
// built-in key: without both the server does not start.
struct ServerKey {
    std::optional<web::Cipher> cipher;
    // Why there is none; never holds the values themselves.
    std::string error;

    static ServerKey FromHex(const char* keyHex, const char* ivHex);
    static ServerKey FromEnvironment();
};

}  // namespace dataserver
