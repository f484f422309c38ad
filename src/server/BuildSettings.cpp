/*
 * Looks up named settings as text and converts them to flags, sizes, addresses and bytes. Get asks
 * four sources in turn: values given to Set, the environment, the settings file and the built-in
 * defaults. The typed getters all go through Get, so they follow the same order. The file is read
 * on first use and kept in one shared state until ResetStatics clears it.
 */
#include "server/BuildSettings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/json/JsonNode.h"
#include "platform/text/Case.h"
#include "platform/web/WebRequest.h"

namespace {

// What an offline build with no settings file still needs.
const std::map<std::string, std::string, std::less<>>& Defaults() {
    // The std::less<> comparator lets find take a string_view without building a string.
    static const std::map<std::string, std::string, std::less<>> defaults = {
        {"offline", "true"},
        {"server_address", "http://127.0.0.1:8080/"},
    };
    return defaults;
}

struct SettingsState {
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> fromFile;
    std::map<std::string, std::string, std::less<>> overrides;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing or malformed file is logged and leaves fromFile empty, so lookups go on with the other
// sources.
void LoadFile(SettingsState& state) {
    const std::filesystem::path path = BuildSettings::DataDirectory() / BuildSettings::FileName;
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
        engine::Log::Line("Build settings not found: " + path.string());
        return;
    }
    const json::JsonParseResult parsed = json::JsonNode::Parse(*text);
    if (!parsed.Ok() || !parsed.root.IsObject()) {
        engine::Log::Line("Build settings are not a JSON object: " + path.string());
        return;
    }
    for (const auto& [name, value] : parsed.root.Members()) {
        // A null in the file counts as not set, so the built-in default can still apply.
        if (!value.IsNull()) {
            state.fromFile[name] = value.AsString();
        }
    }
}

SettingsState& Loaded() {
    SettingsState& state = State();
    if (!state.loaded) {
        // Set before the read, so a file that cannot be read is tried and logged once, not on
        // every lookup.
        state.loaded = true;
        LoadFile(state);
    }
    return state;
}

std::string EnvironmentName(std::string_view name) {
    std::string result = "ORVENNA_";
    for (char c : name) {
        // The cast is needed because toupper is undefined for negative char values. "cipher_key"
        // becomes "ORVENNA_CIPHER_KEY".
        result += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

// The bytes of a hex setting; the value itself never reaches the log.
web::Bytes HexSetting(std::string_view name) {
    const std::string text = BuildSettings::Get(name);
    if (text.empty()) {
        return {};
    }
    std::optional<web::Bytes> bytes = web::Cipher::ParseHex(text);
    // Text that is not hex gives the same empty result as an unset value, so callers see no
    // difference; only the log tells them apart.
    if (!bytes) {
        engine::Log::Line("Build setting " + std::string(name) + " is not hex digits; ignored");
        return {};
    }
    return *bytes;
}

}  // namespace

std::filesystem::path BuildSettings::DataDirectory() {
    // An empty variable counts as unset here, unlike in Get.
    if (const char* dir = std::getenv("ORVENNA_DATA_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return std::filesystem::path(ORVENNA_SOURCE_DIR) / "data";
}

std::string BuildSettings::Get(std::string_view name) {
    SettingsState& state = Loaded();
    if (auto found = state.overrides.find(name); found != state.overrides.end()) {
        return found->second;
    }
    // A variable that is set but empty still wins, so it can blank out a value from the file.
    if (const char* value = std::getenv(EnvironmentName(name).c_str()); value != nullptr) {
        return value;
    }
    if (auto found = state.fromFile.find(name); found != state.fromFile.end()) {
        return found->second;
    }
    if (auto found = Defaults().find(name); found != Defaults().end()) {
        return found->second;
    }
    return {};
}

bool BuildSettings::GetBool(std::string_view name, bool fallback) {
    const std::string value = text::ToLowerAscii(Get(name));
    if (value == "true" || value == "1") {
        return true;
    }
    if (value == "false" || value == "0") {
        return false;
    }
    return fallback;
}

void BuildSettings::Set(std::string_view name, std::string value) {
    Loaded().overrides[std::string(name)] = std::move(value);
}

std::string BuildSettings::ServerAddress() {
    return Get("server_address");
}

std::string BuildSettings::ServerUrl(std::string_view path) {
    std::string url = ServerAddress();
    // An empty address gets no slash, and the result is then path alone.
    if (!url.empty() && url.back() != '/') {
        url += '/';
    }
    return url.append(path);
}

bool BuildSettings::Offline() {
    // An unset or unreadable value means offline, so requests need an explicit "false" or "0".
    return GetBool("offline", true);
}

std::string BuildSettings::EncyclopediaHost() {
    return Get("encyclopedia_host");
}

std::size_t BuildSettings::MaxReplyBytes() {
    const std::string text = Get("max_reply_bytes");
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12k" stops before the end, "-1" and values too large for
    // size_t give an error, and "0" is refused. An unset value takes the default without a log
    // line.
    if (text.empty() || error != std::errc() || stop != end || value == 0) {
        if (!text.empty()) {
            engine::Log::Line(
                "Build setting max_reply_bytes is not a whole number above 0; "
                "the default is used");
        }
        return web::WebRequest::DefaultMaxBodyBytes;
    }
    return value;
}

web::Bytes BuildSettings::CipherKey() {
    return HexSetting("cipher_key");
}

web::Bytes BuildSettings::CipherIv() {
    return HexSetting("cipher_iv");
}

void BuildSettings::ResetStatics() {
    State() = SettingsState{};
}
