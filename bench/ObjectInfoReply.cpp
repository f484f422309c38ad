#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "BenchData.h"
#include "core/CommonGlobals.h"
#include "platform/web/Cipher.h"
#include "server/SystemRecordParser.h"

namespace {

constexpr std::size_t kReplyBytes = 1 << 20;

// A key and vector of the benchmark's own; the build settings' are never used here.
web::Bytes FixedBytes(std::size_t count, std::uint8_t seed) {
    web::Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + 31 * i);
    }
    return bytes;
}

// The systems of the local database, repeated in order until the array reaches about 1 MB.
struct Reply {
    std::string plaintext;
    std::string sealed;
    int64_t systems = 0;
};

Reply BuildReply() {
    const simdjson::padded_string localDB(benchdata::ReadLocalDB());
    simdjson::dom::parser parser;
    simdjson::dom::array array;
    if (parser.parse(localDB).get(array) != simdjson::SUCCESS || array.size() == 0) {
        throw std::runtime_error("LocalDB.json is not a non-empty array");
    }
    Reply reply;
    reply.plaintext.reserve(kReplyBytes + kReplyBytes / 4);
    reply.plaintext.push_back('[');
    while (reply.plaintext.size() < kReplyBytes) {
        for (simdjson::dom::element system : array) {
            if (reply.systems > 0) {
                reply.plaintext += ',';
            }
            reply.plaintext += simdjson::minify(system);
            ++reply.systems;
            if (reply.plaintext.size() >= kReplyBytes) {
                break;
            }
        }
    }
    reply.plaintext += ']';
    return reply;
}

const web::Bytes& Key() {
    static const web::Bytes key = FixedBytes(web::Cipher::KeySize, 5);
    return key;
}

const web::Bytes& Iv() {
    static const web::Bytes iv = FixedBytes(web::Cipher::IvSize, 77);
    return iv;
}

const Reply& SealedReply() {
    static const Reply reply = [] {
        const web::Bytes& key = Key();
        const web::Bytes& iv = Iv();
        CommonGlobals::SetCipher(key, iv);
        Reply built = BuildReply();
        built.sealed = web::Cipher(key, iv).Encrypt(built.plaintext).value;
        return built;
    }();
    return reply;
}

// Bytes are those the step reads: the Base64 body, or the deciphered text for the parse alone.
void SetFigures(benchmark::State& state, const Reply& reply, std::size_t bytesRead) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytesRead));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * reply.systems);
    state.counters["systems"] = static_cast<double>(reply.systems);
    state.counters["plaintext_bytes"] = static_cast<double>(reply.plaintext.size());
}

// Base64, AES-256-CBC and the byte-order mark check on the whole reply.
void BM_ReplyDecrypt(benchmark::State& state) {
    const Reply& reply = SealedReply();
    for (auto _ : state) {
        std::string text = CommonGlobals::Decrypt(reply.sealed);
        benchmark::DoNotOptimize(text.data());
    }
    SetFigures(state, reply, reply.sealed.size());
}
BENCHMARK(BM_ReplyDecrypt)->Unit(benchmark::kMillisecond);

// The deciphered text into records, as the server variant reads it.
void BM_ReplyParse(benchmark::State& state) {
    const Reply& reply = SealedReply();
    for (auto _ : state) {
        const json::JsonNode root = SystemRecordParser::ParseDocument(reply.plaintext);
        auto systems = SystemRecordParser::Systems(root, SystemRecordParser::Variant::Server);
        benchmark::DoNotOptimize(systems.data());
    }
    SetFigures(state, reply, reply.plaintext.size());
}
BENCHMARK(BM_ReplyParse)->Unit(benchmark::kMillisecond);

// What a reply costs the app from the body received to its records.
void BM_ReplyDecryptAndParse(benchmark::State& state) {
    const Reply& reply = SealedReply();
    for (auto _ : state) {
        const std::string text = CommonGlobals::Decrypt(reply.sealed);
        const json::JsonNode root = SystemRecordParser::ParseDocument(text);
        auto systems = SystemRecordParser::Systems(root, SystemRecordParser::Variant::Server);
        benchmark::DoNotOptimize(systems.data());
    }
    SetFigures(state, reply, reply.sealed.size());
}
BENCHMARK(BM_ReplyDecryptAndParse)->Unit(benchmark::kMillisecond);

// The floor under the whole path: OpenSSL's Base64 block decoder and AES-256-CBC, then the
// library's DOM parse of the plaintext with a reused parser. No checks beyond the libraries' own.
void BM_ReplyFloor(benchmark::State& state) {
    const Reply& reply = SealedReply();
    simdjson::dom::parser parser;
    std::string decoded(reply.sealed.size() / 4 * 3, '\0');
    std::string plain(decoded.size() + 16 + simdjson::SIMDJSON_PADDING, '\0');
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        const int length =
            EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                            reinterpret_cast<const unsigned char*>(reply.sealed.data()),
                            static_cast<int>(reply.sealed.size()));
        int padding = 0;
        for (auto at = reply.sealed.rbegin(); at != reply.sealed.rend() && *at == '='; ++at) {
            ++padding;
        }
        auto* out = reinterpret_cast<unsigned char*>(plain.data());
        int written = 0;
        int tail = 0;
        EVP_DecryptInit_ex(context, EVP_aes_256_cbc(), nullptr, Key().data(), Iv().data());
        EVP_DecryptUpdate(context, out, &written,
                          reinterpret_cast<const unsigned char*>(decoded.data()), length - padding);
        if (EVP_DecryptFinal_ex(context, out + written, &tail) != 1) {
            state.SkipWithError("the floor could not decipher the reply");
            break;
        }
        simdjson::dom::element root;
        if (parser.parse(plain.data(), static_cast<std::size_t>(written + tail), false).get(root) !=
            simdjson::SUCCESS) {
            state.SkipWithError("simdjson could not parse the reply");
            break;
        }
        benchmark::DoNotOptimize(root);
    }
    EVP_CIPHER_CTX_free(context);
    SetFigures(state, reply, reply.sealed.size());
}
BENCHMARK(BM_ReplyFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
