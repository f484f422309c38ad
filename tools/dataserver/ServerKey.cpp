/*
 * Builds the reply cipher from two hex texts, normally taken from the environment. FromEnvironment
 * passes both to FromHex, which either sets the cipher or explains in error what is wrong.
 */
#include "dataserver/ServerKey.h"

#include <cstdlib>

namespace dataserver {
namespace {

constexpr const char* kKeyVariable = "ORVENNA_CIPHER_KEY";
constexpr const char* kIvVariable = "ORVENNA_CIPHER_IV";

std::optional<web::Bytes> Bytes(const char* hex, std::size_t size) {
    // getenv gives null for a variable that is not set.
    if (hex == nullptr) {
        return std::nullopt;
    }
    std::optional<web::Bytes> bytes = web::Cipher::ParseHex(hex);
    if (!bytes || bytes->size() != size) {
        return std::nullopt;
    }
    return bytes;
}

// Names the variable and the expected length but not the value found: a size of 16 asks for 32 hex
// digits.
std::string Requirement(const char* variable, std::size_t size) {
    return std::string(variable) + " must hold " + std::to_string(size * 2) + " hex digits (" +
           std::to_string(size) + " bytes)";
}

}  // namespace

ServerKey ServerKey::FromHex(const char* keyHex, const char* ivHex) {
    const std::optional<web::Bytes> key = Bytes(keyHex, web::Cipher::KeySize);
    const std::optional<web::Bytes> iv = Bytes(ivHex, web::Cipher::IvSize);
    ServerKey result;
    if (!key) {
        result.error = Requirement(kKeyVariable, web::Cipher::KeySize);
    }
    if (!iv) {
        // Appended rather than assigned, so one start reports both settings when both are wrong.
        result.error +=
            (result.error.empty() ? "" : "; ") + Requirement(kIvVariable, web::Cipher::IvSize);
    }
    if (key && iv) {
        result.cipher.emplace(*key, *iv);
    }
    return result;
}

ServerKey ServerKey::FromEnvironment() {
    return FromHex(std::getenv(kKeyVariable), std::getenv(kIvVariable));
}

}  // namespace dataserver
