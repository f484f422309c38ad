/*
 * Prepares the galaxy side's saved state from the star-system menu: its favourites, its bloom
 * switch, its structure database and the record handed to the information panel. The methods are
 * independent of each other and share data only through the save file and the statics of
 * OrvennaGlobals. Clearing the record and reading the database log a standard exception instead of
 * passing it on, so such a failure does not stop the caller.
 */
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/SavedSetting.h"
#include "menus/MainMenuChecks.h"
#include "menus/MenuNames.h"
#include "model/OrvennaGlobals.h"
#include "model/SaveTypes.h"
#include "model/SharedKeys.h"
#include "platform/engine/Log.h"
#include "platform/save/SaveFile.h"

// What the menus of the editions with a galaxy side prepare for it.
namespace Orvenna::SectorScene::S3 {
namespace {

struct DefaultGalaxyFavourite {
    const char* object;
    const char* type;
    const char* image;
};

// Seeded in this order. The Crab Nebula already carries the new image name, so the defaults need
// no mending.
constexpr DefaultGalaxyFavourite kGalaxyDefaults[] = {
    {"Cat's Eye Nebula", "Planetary nebula", "cateye2"},
    {"Helix Nebula", "Planetary nebula", "helix_nebula"},
    {"Firework Nebula", "Nova remnant", "gk_persei"},
    {"Pleiades", "Open cluster", "pleiades"},
    {"Crab Nebula", "Supernova remnant", "crab_nebula"},
    {"Rosette Nebula", "Emission nebula", "rosette4"},
};

// An image the catalogue renamed.
constexpr const char* kOldCrabImage = "crab_nebula2";
constexpr const char* kCrabImage = "crab_nebula";

}  // namespace

std::vector<GalaxyFavourites> MainMenuChecks::DefaultGalaxyFavourites() {
    std::vector<GalaxyFavourites> favourites;
    for (const DefaultGalaxyFavourite& entry : kGalaxyDefaults) {
        favourites.emplace_back(entry.object, entry.type, std::nullopt, entry.image, std::nullopt,
                                false);
    }
    return favourites;
}

// There is no seeding flag here: a missing key alone brings the defaults back, while a saved empty
// list stays empty.
void MainMenuChecks::LoadGalaxyFavourites() {
    std::vector<GalaxyFavourites> favourites;
    if (IsSettingSaved(sharedkeys::GalaxyFavourites)) {
        auto saved = LoadSavedSetting<std::vector<GalaxyFavourites>>(sharedkeys::GalaxyFavourites);
        if (!saved) {
            // Left in the file as it is: writing over it would lose the user's list.
            return;
        }
        favourites = std::move(*saved);
        for (GalaxyFavourites& favourite : favourites) {
            // Only an exact match is replaced, so running this again on a mended list changes
            // nothing.
            if (favourite.IMAGENAME == kOldCrabImage) {
                favourite.IMAGENAME = kCrabImage;
            }
        }
    } else {
        favourites = DefaultGalaxyFavourites();
    }
    // Both paths meet here, so the mended names or the defaults are in the file for later readers.
    save::Save(sharedkeys::GalaxyFavourites, favourites);
}

void MainMenuChecks::ClearHandOver() {
    try {
        // The key is deleted only if present, so a start without an earlier visit does not attempt
        // a deletion.
        if (save::KeyExists(menus::keys::ObjectInfo)) {
            save::DeleteKey(menus::keys::ObjectInfo);
        }
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot clear the opened record: ") + failure.what());
    }
}

void MainMenuChecks::LoadBloomSetting() {
    // The condition tests whether a value was loaded, not whether it is true: a saved false is
    // applied too, and without a value the static keeps what it had.
    if (std::optional<bool> bloom = LoadSavedSetting<bool>(menus::keys::Bloom)) {
        OrvennaGlobals::bloomEffect = *bloom;
    }
}

void MainMenuChecks::LoadGalacticStructures() {
    try {
        // Only exceptions derived from std::exception are caught and logged; others would still
        // leave this method.
        OrvennaGlobals::LoadLocalDB();
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot read the galactic-structure database: ") +
                          failure.what());
    }
}

}  // namespace Orvenna::SectorScene::S3
