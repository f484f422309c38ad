/*
 * Turns KEY=VALUE arguments into checks and writes on the saved settings, and prints those
 * settings grouped by page. CheckSetting answers with text about the first problem it meets, while
 * SaveSettings passes over what it cannot match and does not judge values, so a caller who wants
 * bad input reported has to run CheckSetting first. Both split the text in the same way, so they
 * agree on what the key is.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/MainJob.h"
#include "extras/SavedSettings.h"
#include "menus/MenuMusic.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/Catalogue.h"

namespace app {
namespace {

using Orvenna::SavedSetting;
using Orvenna::SavedSettings;

struct Assignment {
    std::string key;
    std::string value;
};

// "KEY=VALUE" split at the first "="; none without one.
std::optional<Assignment> Split(const std::string& assignment) {
    const auto equals = assignment.find('=');
    if (equals == std::string::npos) {
        return std::nullopt;
    }
    // Only the first "=" counts: "A=b=c" gives key "A" and value "b=c". "A=" gives an empty value
    // and "=b" an empty key.
    return Assignment{assignment.substr(0, equals), assignment.substr(equals + 1)};
}

std::string KeyList() {
    std::string keys;
    for (const SavedSetting& setting : SavedSettings::All()) {
        keys += (keys.empty() ? "" : ", ") + std::string(setting.key);
    }
    return keys;
}

// The tracks the app can play: the one it ships with and the downloadable ones of its
// catalogue.
std::vector<std::string> KnownTracks() {
    std::vector<std::string> tracks = {menus::BuiltInTrack};
    assets::Catalogue catalogue;
    // An unreadable catalogue is not an error here: the built-in track alone then counts as known.
    if (!assets::Catalogue::Read(assets::Addressables::CataloguePath(), catalogue).ok) {
        return tracks;
    }
    for (const assets::CatalogueEntry* entry : catalogue.Find(menus::MusicLabel)) {
        if (entry->type == assets::AssetType::Template) {
            tracks.push_back(entry->key);
        }
    }
    return tracks;
}

// The caller starts page at null and passes the same variable for each setting, so a heading comes
// out only when the page text changes. Settings of one page must follow each other, or its heading
// is printed again.
void PrintSetting(const SavedSetting& setting, const char*& page) {
    if (page == nullptr || std::string(page) != setting.page) {
        page = setting.page;
        std::cout << page << " settings:\n";
    }
    std::cout << "  " << setting.key << ": " << SavedSettings::Describe(setting) << '\n';
}

bool Named(const std::vector<std::string>& assignments, const SavedSetting& setting) {
    for (const std::string& assignment : assignments) {
        const std::optional<Assignment> parts = Split(assignment);
        if (parts && parts->key == setting.key) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool Options::HasAction() const {
    return dump || visit || search || autocomplete || list || tutorial || warp || pictures ||
           images || about || notifications || characters || ships;
}

std::string CheckSetting(const std::string& assignment) {
    const std::optional<Assignment> parts = Split(assignment);
    if (!parts) {
        return "not KEY=VALUE: \"" + assignment + "\"";
    }
    const SavedSetting* setting = SavedSettings::Find(parts->key);
    if (setting == nullptr) {
        return "no setting is saved under \"" + parts->key + "\" (the settings: " + KeyList() + ")";
    }
    return SavedSettings::Check(*setting, parts->value, KnownTracks());
}

// Saves in the order given, once per occurrence of a key.
void SaveSettings(const std::vector<std::string>& assignments) {
    for (const std::string& assignment : assignments) {
        const std::optional<Assignment> parts = Split(assignment);
        const SavedSetting* setting = parts ? SavedSettings::Find(parts->key) : nullptr;
        if (setting != nullptr) {
            SavedSettings::Save(*setting, parts->value);
        }
    }
}

int MainJob::PrintSettings(bool all) const {
    const char* page = nullptr;
    for (const SavedSetting& setting : SavedSettings::All()) {
        if (all || Named(options_.settings, setting)) {
            PrintSetting(setting, page);
        }
    }
    return 0;
}

}  // namespace app
