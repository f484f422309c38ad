#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "dataserver/Exchange.h"

namespace dataserver {

// A shipped data file that is missing or not the JSON it should be.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One system of the shipped database: its record as stored (the local format) and the
// sector cell the app computes for it.
struct CatalogueSystem {
    Json record;
    int sectorX = 0;
    int sectorY = 0;
    int sectorZ = 0;

    std::string Name() const;
};

// The shipped data the server answers from, read once at start.
struct Catalogue {
    std::vector<CatalogueSystem> systems;
    Json nomenclators = Json::array();
    Json translations = Json::array();
    // English country names, as the flag requests send them.
    std::vector<std::string> countries;
    // The UI languages on offer: English and every language the shipped translations know.
    std::vector<std::string> languages;

    // The files below dataDir: addressables/LocalDB.json, addressables/translations.json,
    // resources/nomenclators.json and resources/countries.json.
    static Catalogue Load(const std::filesystem::path& dataDir);

    // The systems of a database text, with the cells the app's local parser gives them.
    static std::vector<CatalogueSystem> ReadSystems(const std::string& text);
    // Country names and language codes from the country and translation files.
    void ReadCountries(const Json& countryList);
};

}  // namespace dataserver
