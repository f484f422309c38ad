#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

using Bytes = std::vector<std::uint8_t>;

// The value of a decode or cipher step, or a clear error text. The text never holds the
// key, the vector or the data.
struct CipherResult {
    bool ok = false;
    std::string value;
    std::string error;

    explicit operator bool() const { return ok; }
    static CipherResult Success(std::string value) { return {true, std::move(value), {}}; }
    static CipherResult Failure(std::string error) { return {false, {}, std::move(error)}; }
};

// AES-256-CBC with PKCS#7 padding behind Base64 text, as the data server sends its replies.
class Cipher {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IvSize = 16;

    Cipher(Bytes key, Bytes iv);

    // True when the key holds 32 bytes and the vector 16; otherwise every step fails.
    bool IsValid() const;

    // Base64 text in, plaintext out (as it was enciphered: a byte-order mark stays).
    CipherResult Decrypt(std::string_view base64) const;
    // Plaintext in, Base64 text out.
    CipherResult Encrypt(std::string_view plaintext) const;

    // Hex digits (either case, even count, nothing else) as bytes.
    static std::optional<Bytes> ParseHex(std::string_view hex);

    // Strict standard-alphabet Base64 with padding; line breaks and blanks between the
    // characters are skipped, anything else outside the alphabet fails. Bytes in `value`.
    static CipherResult DecodeBase64(std::string_view text);
    static std::string EncodeBase64(std::string_view bytes);

private:
    Bytes key;
    Bytes iv;
};

// The text without one UTF-8 byte-order mark at its front.
std::string_view StripByteOrderMark(std::string_view text);

}  // namespace web
