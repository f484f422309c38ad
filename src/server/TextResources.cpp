/*
 * Finds and reads text files below the resources folder. Load asks Find for the path, and Find
 * rejects names that are not plain relative paths before it tries the known extensions in turn.
 * Find reports a miss as an empty path, which Load turns into a TextResourceError.
 */
#include "server/TextResources.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "platform/assets/DataDirectory.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolder = "resources";
// The order decides which file wins: the bare name comes first, so "a.txt" is matched as it stands
// before "a.txt.json" is tried.
constexpr const char* kExtensions[] = {"", ".json", ".txt", ".bytes"};

// A resource name is a relative path below the resources folder: nothing absolute, no step
// up, so a name coming from data cannot open any other file.
bool IsPlainName(const std::string& name) {
    // Tested on the raw text because a backslash separates folders on some platforms only, and a
    // zero character would end the name early in system calls.
    if (name.empty() || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    const fs::path path(name);
    if (path.is_absolute() || path.has_root_name()) {
        return false;
    }
    for (const fs::path& part : path) {
        if (part == ".." || part == ".") {
            return false;
        }
    }
    return true;
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw TextResourceError("cannot open the text resource " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

fs::path TextResources::Find(const std::string& name) {
    if (!IsPlainName(name)) {
        return {};
    }
    for (const char* extension : kExtensions) {
        const fs::path candidate =
            assets::DataDirectory::Resolve(fs::path(kFolder) / (name + extension));
        // The error code overload reports a failed check as false instead of throwing, so the
        // search goes on.
        std::error_code error;
        if (!candidate.empty() && fs::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return {};
}

engine::TextAssetPtr TextResources::Load(const std::string& name) {
    const fs::path path = Find(name);
    if (path.empty()) {
        throw TextResourceError("no text resource named \"" + name + "\"");
    }
    auto asset = std::make_shared<engine::TextAsset>();
    asset->name = name;
    asset->text = ReadWhole(path);
    return asset;
}
