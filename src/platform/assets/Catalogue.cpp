/*
 * Turns the JSON catalogue into a vector of entries and finds them again by key or label. Read
 * loads the file and hands its text to Parse, which builds one entry per array item through
 * ReadEntry and then runs CheckReferences over the finished set. The helpers report a mistake by
 * throwing through Reject, and Parse turns the exception into a LoadResult. The caller's catalogue
 * is assigned only after every check has passed, so a failed load leaves it as it was. Lookups
 * return pointers into the catalogue's own vector.
 */
#include "platform/assets/Catalogue.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/assets/AssetPacks.h"
#include "platform/assets/DataDirectory.h"

namespace assets {
namespace {

using nlohmann::json;

// AssetTypeName and ParseAssetType both search this table, so the two directions cannot disagree.
// A new asset type needs a row here, a larger array size and a case in ReadKindFields; without the
// row its name does not parse.
constexpr std::array<std::pair<AssetType, std::string_view>, 7> kTypeNames{{
    {AssetType::Texture, "texture"},
    {AssetType::Cubemap, "cubemap"},
    {AssetType::Sprite, "sprite"},
    {AssetType::Material, "material"},
    {AssetType::Text, "text"},
    {AssetType::Audio, "audio"},
    {AssetType::Template, "template"},
}};

// Every catalogue mistake ends up here, with the entry it was found in.
struct CatalogueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Reject(const std::string& where, const std::string& what) {
    throw CatalogueError(where + ": " + what);
}

// An absent field and a null both give empty text, which leaves the caller to decide what empty
// means: ReadEntry rejects an empty key but accepts an empty pack.
std::string Text(const json& object, const char* field, const std::string& where) {
    auto found = object.find(field);
    if (found == object.end() || found->is_null()) {
        return {};
    }
    if (!found->is_string()) {
        Reject(where, std::string("\"") + field + "\" must be text");
    }
    return found->get<std::string>();
}

float Number(const json& value, const std::string& where) {
    if (!value.is_number()) {
        Reject(where, "a number was expected");
    }
    return value.get<float>();
}

// The fallback covers only an absent or null field. A value of the wrong type is still rejected,
// so a typing mistake does not pass as the default.
float Number(const json& object, const char* field, float fallback, const std::string& where) {
    auto found = object.find(field);
    if (found == object.end() || found->is_null()) {
        return fallback;
    }
    return Number(*found, where + " \"" + field + "\"");
}

// Both bounds are inclusive. Callers index the result straight away and rely on minCount for that.
std::vector<float> Numbers(const json& value, size_t minCount, size_t maxCount,
                           const std::string& where) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
        Reject(where, "an array of " + std::to_string(minCount) + " to " +
                          std::to_string(maxCount) + " numbers was expected");
    }
    std::vector<float> numbers;
    for (const auto& item : value) {
        numbers.push_back(Number(item, where));
    }
    return numbers;
}

// Returns a reference either into the document or to one shared empty object, so ReadMaterial can
// loop over a missing field without testing for it. The empty object is static because the
// reference has to outlive the call.
const json& ObjectField(const json& object, const char* field, const std::string& where) {
    static const json empty = json::object();
    auto found = object.find(field);
    if (found == object.end() || found->is_null()) {
        return empty;
    }
    if (!found->is_object()) {
        Reject(where, std::string("\"") + field + "\" must be an object");
    }
    return *found;
}

std::vector<std::string> TextList(const json& object, const char* field, const std::string& where) {
    std::vector<std::string> list;
    auto found = object.find(field);
    if (found == object.end() || found->is_null()) {
        return list;
    }
    if (!found->is_array()) {
        Reject(where, std::string("\"") + field + "\" must be an array of texts");
    }
    for (const auto& item : *found) {
        if (!item.is_string()) {
            Reject(where, std::string("\"") + field + "\" must be an array of texts");
        }
        list.push_back(item.get<std::string>());
    }
    return list;
}

void ReadMaterial(const json& object, CatalogueEntry& entry, const std::string& where) {
    // Assigned only when given, so that the entry's default shader survives an absent field.
    if (auto shader = Text(object, "shader", where); !shader.empty()) {
        entry.shader = shader;
    }
    // The number is read as a float and cut to a whole one: 2000.7 becomes 2000.
    entry.renderQueue = static_cast<int>(Number(object, "renderQueue", -1, where));
    for (const auto& [property, value] : ObjectField(object, "colors", where).items()) {
        auto c = Numbers(value, 3, 4, where + " colour \"" + property + "\"");
        // The fourth component is optional and counts as 1, so [1, 0.5, 0] is stored as (1, 0.5,
        // 0, 1).
        entry.colors[property] = engine::Color(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f);
    }
    for (const auto& [property, value] : ObjectField(object, "floats", where).items()) {
        entry.floats[property] = Number(value, where + " float \"" + property + "\"");
    }
    for (const auto& [property, value] : ObjectField(object, "vectors", where).items()) {
        auto v = Numbers(value, 2, 4, where + " vector \"" + property + "\"");
        // Missing trailing components become zero: [2, 3] is stored as (2, 3, 0, 0).
        v.resize(4, 0.0f);
        entry.vectors[property] = engine::Vector4(v[0], v[1], v[2], v[3]);
    }
    for (const auto& [property, value] : ObjectField(object, "textures", where).items()) {
        if (!value.is_string()) {
            Reject(where, "texture \"" + property + "\" must name a catalogue key");
        }
        // Only the key is kept here. Its target may stand later in the array, so CheckReferences
        // looks it up once all entries are read.
        entry.textures[property] = value.get<std::string>();
    }
    entry.keywords = TextList(object, "keywords", where);
}

// Reads the fields that belong to entry.type, which must therefore be set before the call. Fields
// meant for another kind are ignored, not rejected.
void ReadKindFields(const json& object, CatalogueEntry& entry, const std::string& where) {
    switch (entry.type) {
        case AssetType::Texture:
        case AssetType::Cubemap:
            entry.width = static_cast<int>(Number(object, "width", 0, where));
            entry.height = static_cast<int>(Number(object, "height", 0, where));
            return;
        case AssetType::Sprite:
            entry.texture = Text(object, "texture", where);
            if (auto rect = object.find("rect"); rect != object.end() && !rect->is_null()) {
                // Exactly four numbers are demanded because the copy below fills the four-element
                // rect without a check of its own. Without a "rect" the region stays all zeros.
                auto r = Numbers(*rect, 4, 4, where + " \"rect\"");
                std::copy(r.begin(), r.end(), entry.rect.begin());
            }
            return;
        case AssetType::Material:
            ReadMaterial(object, entry, where);
            return;
        case AssetType::Text:
            entry.file = Text(object, "file", where);
            // Resolve serves only as a test here; the entry keeps the relative path. An absent
            // "file" resolves to nothing as well and is refused with the same message.
            if (DataDirectory::Resolve(entry.file).empty()) {
                Reject(where, "\"file\" must be a relative path inside the data directory");
            }
            return;
        case AssetType::Audio:
            entry.length = Number(object, "length", 0, where);
            if (entry.length < 0) {
                Reject(where, "\"length\" must not be negative");
            }
            return;
        case AssetType::Template:
            entry.builder = Text(object, "builder", where);
            if (entry.builder.empty()) {
                Reject(where, "a template needs a \"builder\"");
            }
            entry.clip = Text(object, "clip", where);
            return;
    }
}

CatalogueEntry ReadEntry(const json& object, size_t index) {
    // Until the key is known, a message can only name the entry by its zero-based position in the
    // array.
    std::string where = "asset " + std::to_string(index);
    if (!object.is_object()) {
        Reject(where, "an object was expected");
    }
    CatalogueEntry entry;
    entry.key = Text(object, "key", where);
    if (entry.key.empty()) {
        Reject(where, "\"key\" is missing");
    }
    where = "asset \"" + entry.key + "\"";
    auto type = ParseAssetType(Text(object, "type", where));
    if (!type) {
        Reject(where, "unknown \"type\"");
    }
    entry.type = *type;
    entry.name = Text(object, "name", where);
    if (entry.name.empty()) {
        entry.name = entry.key;
    }
    entry.labels = TextList(object, "labels", where);
    entry.pack = Text(object, "pack", where);
    if (!entry.pack.empty() && !AssetPacks::IsKnownPack(entry.pack)) {
        Reject(where, "unknown pack \"" + entry.pack + "\"");
    }
    ReadKindFields(object, entry, where);
    return entry;
}

// References between entries must land on an asset of the right kind.
void CheckReferences(const Catalogue& catalogue) {
    auto expectTexture = [&](const std::string& key, const std::string& where) {
        const CatalogueEntry* target = catalogue.FindKey(key);
        // A cube map is accepted wherever a texture is expected; a key of any other kind fails
        // just like an unknown one.
        if (!target || (target->type != AssetType::Texture && target->type != AssetType::Cubemap)) {
            Reject(where, "\"" + key + "\" is no texture of the catalogue");
        }
    };
    for (const auto& entry : catalogue.entries()) {
        std::string where = "asset \"" + entry.key + "\"";
        // A sprite that names no texture passes unchecked.
        if (entry.type == AssetType::Sprite && !entry.texture.empty()) {
            expectTexture(entry.texture, where);
        }
        // ReadMaterial alone fills this map, so it is empty for other kinds and needs no test of
        // the type.
        for (const auto& [property, key] : entry.textures) {
            expectTexture(key, where + " texture \"" + property + "\"");
        }
    }
}

}  // namespace

std::string_view AssetTypeName(AssetType type) {
    for (const auto& [value, name] : kTypeNames) {
        if (value == type) {
            return name;
        }
    }
    return "unknown";
}

std::optional<AssetType> ParseAssetType(std::string_view name) {
    for (const auto& [value, text] : kTypeNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Comparison is exact, including upper and lower case.
bool CatalogueEntry::Matches(std::string_view keyOrLabel) const {
    return key == keyOrLabel || std::find(labels.begin(), labels.end(), keyOrLabel) != labels.end();
}

Catalogue::LoadResult Catalogue::Parse(std::string_view text, Catalogue& out) {
    try {
        json document = json::parse(text);
        if (!document.is_object() || !document.contains("assets") ||
            !document["assets"].is_array()) {
            return {false, "the catalogue must be an object with an \"assets\" array"};
        }
        Catalogue catalogue;
        std::set<std::string> keys;
        size_t index = 0;
        for (const auto& item : document["assets"]) {
            CatalogueEntry entry = ReadEntry(item, index++);
            // insert reports false in second when the key is already present, so the first
            // repeated key ends the load.
            if (!keys.insert(entry.key).second) {
                return {false, "asset \"" + entry.key + "\": the key is used twice"};
            }
            catalogue.entries_.push_back(std::move(entry));
        }
        // Has to follow the loop, since an entry may refer to one that comes after it.
        CheckReferences(catalogue);
        // Replaces the earlier entries, so pointers that Find or FindKey gave out for them are
        // dead from here on.
        out = std::move(catalogue);
        return {true, {}};
    } catch (const json::exception& error) {
        return {false, std::string("the catalogue is not valid JSON: ") + error.what()};
    } catch (const CatalogueError& error) {
        return {false, error.what()};
    }
}

Catalogue::LoadResult Catalogue::Read(const std::filesystem::path& path, Catalogue& out) {
    // Binary mode hands the parser the bytes as stored, without newline conversion.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {false, "cannot read the catalogue " + path.string()};
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto result = Parse(text.str(), out);
    if (!result.ok) {
        result.error = path.string() + ": " + result.error;
    }
    return result;
}

// Scans from the front on each call, so CheckReferences costs entries times references. Parse
// refuses repeated keys, hence at most one entry can match.
const CatalogueEntry* Catalogue::FindKey(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (entry.key == key) {
            return &entry;
        }
    }
    return nullptr;
}

// An entry appears once even when both its key and a label match. The pointers hold as long as the
// catalogue is neither reassigned nor destroyed.
std::vector<const CatalogueEntry*> Catalogue::Find(std::string_view keyOrLabel) const {
    std::vector<const CatalogueEntry*> found;
    for (const auto& entry : entries_) {
        if (entry.Matches(keyOrLabel)) {
            found.push_back(&entry);
        }
    }
    return found;
}

}  // namespace assets
