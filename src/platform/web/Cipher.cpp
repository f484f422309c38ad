#include "platform/web/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "platform/web/HexDigit.h"

namespace web {
namespace {

constexpr std::size_t BlockSize = 16;

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Blanks dropped; empty when a character outside the alphabet, a misplaced "=" or a
// length that is not a whole number of quads shows up.
std::optional<std::string> CompactBase64(std::string_view text, std::size_t& padding) {
    std::string compact;
    compact.reserve(text.size());
    padding = 0;
    for (char c : text) {
        if (IsBlank(c)) {
            continue;
        }
        if (c == '=') {
            ++padding;
        } else if (!IsBase64Letter(c) || padding > 0) {
            return std::nullopt;
        }
        compact += c;
    }
    if (compact.size() % 4 != 0 || padding > 2) {
        return std::nullopt;
    }
    return compact;
}

// Runs the whole of `input` through an initialised context; false on a bad final block.
bool RunCipher(EVP_CIPHER_CTX* context, std::string_view input, std::string& output) {
    output.resize(input.size() + BlockSize);
    int written = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    const auto* in = reinterpret_cast<const unsigned char*>(input.data());
    if (EVP_CipherUpdate(context, out, &written, in, static_cast<int>(input.size())) != 1) {
        return false;
    }
    int tail = 0;
    if (EVP_CipherFinal_ex(context, out + written, &tail) != 1) {
        return false;
    }
    output.resize(static_cast<std::size_t>(written + tail));
    return true;
}

}  // namespace

Cipher::Cipher(Bytes key, Bytes iv) : key(std::move(key)), iv(std::move(iv)) {}

bool Cipher::IsValid() const {
    return key.size() == KeySize && iv.size() == IvSize;
}

CipherResult Cipher::Decrypt(std::string_view base64) const {
    if (!IsValid()) {
        return CipherResult::Failure("Cipher key must be 32 bytes and vector 16 bytes");
    }
    auto decoded = DecodeBase64(base64);
    if (!decoded) {
        return decoded;
    }
    const std::string& data = decoded.value;
    if (data.empty() || data.size() % BlockSize != 0) {
        return CipherResult::Failure("Ciphertext length is not a whole number of blocks");
    }
    Context context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1) {
        ERR_clear_error();
        return CipherResult::Failure("Cannot set up the decryptor");
    }
    std::string plain;
    if (!RunCipher(context.get(), data, plain)) {
        // Keep the library's error queue clean for whoever uses it next.
        ERR_clear_error();
        return CipherResult::Failure("Padding is invalid: wrong key or damaged reply");
    }
    return CipherResult::Success(std::move(plain));
}

CipherResult Cipher::Encrypt(std::string_view plaintext) const {
    if (!IsValid()) {
        return CipherResult::Failure("Cipher key must be 32 bytes and vector 16 bytes");
    }
    Context context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1) {
        ERR_clear_error();
        return CipherResult::Failure("Cannot set up the encryptor");
    }
    std::string sealed;
    if (!RunCipher(context.get(), plaintext, sealed)) {
        ERR_clear_error();
        return CipherResult::Failure("Encryption failed");
    }
    return CipherResult::Success(EncodeBase64(sealed));
}

std::optional<Bytes> Cipher::ParseHex(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    Bytes bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        auto high = HexDigitValue(hex[i]);
        auto low = HexDigitValue(hex[i + 1]);
        if (!high || !low) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(*high * 16 + *low));
    }
    return bytes;
}

namespace {

// Decodes compact text with OpenSSL's block decoder; nothing when the decoder refuses it.
std::optional<std::string> DecodeBlocks(std::string_view compact, std::size_t padding) {
    std::string bytes(compact.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(compact.data()),
                                       static_cast<int>(compact.size()));
    if (length < 0) {
        ERR_clear_error();
        return std::nullopt;
    }
    // The block decoder counts the padding as data bytes.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

// The trailing "=" of text that is whole quads with "=" nowhere else, and no blank at either
// end (the block decoder would trim one); nothing for text that needs the careful path.
std::optional<std::size_t> PaddingOfPlainText(std::string_view text) {
    const std::size_t size = text.size();
    if (size == 0 || size % 4 != 0 || IsBlank(text.front()) || IsBlank(text.back())) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    while (padding < 2 && text[size - 1 - padding] == '=') {
        ++padding;
    }
    if (text.substr(0, size - padding).find('=') != std::string_view::npos) {
        return std::nullopt;
    }
    return padding;
}

}  // namespace

CipherResult Cipher::DecodeBase64(std::string_view text) {
    // Replies come as one unbroken line: the block decoder checks their alphabet itself, and
    // anything it refuses goes the careful way, which also skips blanks between characters.
    if (auto padding = PaddingOfPlainText(text)) {
        if (auto bytes = DecodeBlocks(text, *padding)) {
            return CipherResult::Success(std::move(*bytes));
        }
    }
    std::size_t padding = 0;
    auto compact = CompactBase64(text, padding);
    if (!compact) {
        return CipherResult::Failure("The input is not a valid Base64 text");
    }
    if (compact->empty()) {
        return CipherResult::Success({});
    }
    auto bytes = DecodeBlocks(*compact, padding);
    if (!bytes) {
        return CipherResult::Failure("The input is not a valid Base64 text");
    }
    return CipherResult::Success(std::move(*bytes));
}

std::string Cipher::EncodeBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                 reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string_view StripByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (text.substr(0, mark.size()) == mark) {
        text.remove_prefix(mark.size());
    }
    return text;
}

}  // namespace web
