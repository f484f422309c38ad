/*
 * Loads the shipped JSON files into a Catalogue held in memory. The system database is parsed
 * twice, once as raw JSON to keep each record as stored and once by SystemRecordParser to get its
 * sector cell, and the two results are paired by position. ReadCountries has to run after
 * translations is filled, because it gathers language codes from there as well as from its
 * argument. A file that cannot be opened or is no JSON array ends the load with a CatalogueError.
 */
#include "dataserver/Catalogue.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <set>
#include <sstream>

#include "dataserver/StoredRecord.h"
#include "server/SystemRecordParser.h"

namespace dataserver {
namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw CatalogueError("Cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Json ParseArray(const std::string& text, const std::string& what) {
    // With exceptions switched off, a syntax error gives a discarded value, so bad syntax and a
    // wrong top-level type end in the same error.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_array()) {
        throw CatalogueError(what + " is not a JSON array");
    }
    return document;
}

Json ReadArray(const std::filesystem::path& path) {
    return ParseArray(ReadText(path), path.string());
}

void AddCodes(const Json& list, const char* key, std::set<std::string>& codes) {
    if (!list.is_array()) {
        return;
    }
    for (const Json& entry : list) {
        if (entry.is_object() && entry.contains(key) && entry[key].is_string()) {
            codes.insert(entry[key].get<std::string>());
        }
    }
}

}  // namespace

std::string CatalogueSystem::Name() const {
    return TextAt(record, "SystemName");
}

std::vector<CatalogueSystem> Catalogue::ReadSystems(const std::string& text) {
    const Json raw = ParseArray(text, "The system database");
    std::vector<ObjectInfo> parsed;
    // Failures of the app's parser are rethrown as CatalogueError, so a caller has one type to
    // catch for bad data.
    try {
        parsed = SystemRecordParser::Systems(SystemRecordParser::ParseDocument(text),
                                             SystemRecordParser::Variant::Local);
    } catch (const std::exception& failure) {
        throw CatalogueError(std::string("The system database does not parse: ") + failure.what());
    }
    std::vector<CatalogueSystem> systems;
    systems.reserve(raw.size());
    // Entry i of both lists is taken to be the same system, which relies on the parser returning
    // one record per array entry, in order. The second bound keeps parsed[i] in range.
    for (std::size_t i = 0; i < raw.size() && i < parsed.size(); ++i) {
        systems.push_back({raw[i], parsed[i].SECTORX, parsed[i].SECTORY, parsed[i].SECTORZ});
    }
    return systems;
}

void Catalogue::ReadCountries(const Json& countryList) {
    // The set removes duplicates and sorts, and "en" is in it whatever the files hold: fr, de, fr
    // becomes de, en, fr.
    std::set<std::string> codes = {"en"};
    for (const Json& entry : countryList) {
        if (!entry.is_object()) {
            continue;
        }
        if (entry.contains("Country") && entry["Country"].is_string()) {
            countries.push_back(entry["Country"].get<std::string>());
        }
        if (entry.contains("Translation")) {
            AddCodes(entry["Translation"], "code", codes);
        }
    }
    for (const Json& entry : translations) {
        if (entry.is_object() && entry.contains("translations")) {
            AddCodes(entry["translations"], "code", codes);
        }
    }
    languages.assign(codes.begin(), codes.end());
}

Catalogue Catalogue::Load(const std::filesystem::path& dataDir) {
    Catalogue catalogue;
    catalogue.systems = ReadSystems(ReadText(dataDir / "addressables" / "LocalDB.json"));
    catalogue.translations = ReadArray(dataDir / "addressables" / "translations.json");
    catalogue.nomenclators = ReadArray(dataDir / "resources" / "nomenclators.json");
    catalogue.ReadCountries(ReadArray(dataDir / "resources" / "countries.json"));
    return catalogue;
}

}  // namespace dataserver
