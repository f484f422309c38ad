/*
 * Supplies the first-start favourites and brings a saved list up to date at each start.
 * LoadFavourites decides from two saved keys, the list and a seeding flag, whether to write the
 * defaults built from the table or to load the user's list, rename some planets in it and write it
 * back. The flag tells a first start from one where the list is missing for another reason. A list
 * that is present but cannot be read ends the work before anything is written.
 */
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/SavedSetting.h"
#include "menus/MainMenuChecks.h"
#include "menus/MenuNames.h"
#include "model/SaveTypes.h"
#include "platform/engine/Log.h"
#include "platform/save/SaveFile.h"

namespace Orvenna::SectorScene::S3 {
namespace {

namespace keys = menus::keys;

using Counts = save::OrderedMap<std::string, int>;

// A null kind marks an unused slot, so a shorter initialiser in the table needs no padding.
struct Count {
    const char* kind = nullptr;
    int count = 0;
};

// One default favourite; an empty text stands for none.
struct DefaultFavourite {
    const char* system;
    const char* systemType;
    const char* pairType;
    const char* object;
    const char* objectType;
    const char* planetType;
    const char* planetSubtype;
    const char* zoneClass;
    // Kinds and counts in insertion order; unused slots have no kind.
    Count summary[3];
    Count spectralTypes[3];
};

// The order here is the order of the seeded list. The first entry already uses the name "55 Cancri
// A e", so the seeding path needs no renaming.
const DefaultFavourite kDefaults[] = {
    {"55 Cancri",
     "Binary system",
     "",
     "55 Cancri A e",
     "Planet",
     "Terrestrial",
     "Lava world",
     "Hot",
     {{"Star", 2}, {"Planet", 5}},
     {{"K", 1}, {"M", 1}}},
    {"Alpha Centauri",
     "Ternary system",
     "",
     "Proxima Centauri b",
     "Planet",
     "Terrestrial",
     "Earthlike",
     "Warm",
     {{"Star", 3}, {"Planet", 5}},
     {{"G", 1}, {"K", 1}, {"M", 1}}},
    {"Cygnus X-1",
     "Binary system",
     "Semi-detached disk",
     "",
     "",
     "",
     "",
     "",
     {{"Star", 1}, {"BlackHole", 1}},
     {{"O", 1}}},
    {"TRAPPIST-1", "Single Star", "", "", "", "", "", "", {{"Star", 1}, {"Planet", 8}}, {{"M", 1}}},
    {"V1400 Centauri",
     "Single Star",
     "",
     "V1400 Centauri b",
     "Planet",
     "Giant planet",
     "Hot Jupiter",
     "Hot",
     {{"EnvelopedStar", 1}, {"Planet", 1}},
     {{"K", 1}}},
    {"OGLE-2005-390L",
     "Single Star",
     "",
     "OGLE-2005-390L b",
     "Planet",
     "Terrestrial",
     "Frozen world",
     "Cold",
     {{"Star", 1}, {"Planet", 1}},
     {{"K", 1}}},
    {"Sagittarius A*", "Single Star", "", "", "", "", "", "", {{"SBH", 1}, {"Star", 44}}, {}},
    {"Kepler-22",
     "Single Star",
     "",
     "Kepler-22 b",
     "Planet",
     "Terrestrial",
     "Water world",
     "Warm",
     {{"VariableStar", 1}, {"Planet", 1}},
     {{"G", 1}}},
    {"Kepler-51",
     "Single Star",
     "",
     "Kepler-51 b",
     "Planet",
     "Giant planet",
     "Super-puff",
     "Hot",
     {{"VariableStar", 1}, {"Planet", 3}},
     {{"G", 1}}},
    {"Kepler-1649",
     "Single Star",
     "",
     "Kepler-1649 c",
     "Planet",
     "Terrestrial",
     "Earthlike",
     "Warm",
     {{"Star", 1}, {"Planet", 2}},
     {{"M", 1}}},
    {"PSR B1257+12",
     "Single Star",
     "",
     "Poltergeist",
     "Planet",
     "Terrestrial",
     "",
     "Hot",
     {{"NeutronStar", 1}, {"Planet", 3}},
     {}},
    {"K2-93",
     "Single Star",
     "",
     "K2-93 f-i",
     "Natural",
     "Terrestrial",
     "",
     "Hot",
     {{"Star", 1}, {"Planet", 6}, {"Moon", 1}},
     {{"F", 1}}},
    {"VY Canis Majoris",
     "Single Star",
     "",
     "VY Canis Majoris",
     "",
     "",
     "",
     "",
     {{"Star", 1}},
     {{"M", 1}}},
    {"Tau Ceti",
     "Single Star",
     "",
     "",
     "",
     "",
     "",
     "",
     {{"Star", 1}, {"Planet", 8}, {"Disk", 1}},
     {{"G", 1}}},
    {"NN Serpentis",
     "Binary system",
     "PCEB",
     "",
     "",
     "",
     "",
     "",
     {{"Star", 1}, {"VariableStar", 1}, {"Planet", 3}},
     {{"M", 1}, {"D", 1}}},
    {"HD 41004",
     "Binary system",
     "",
     "",
     "",
     "",
     "",
     "",
     {{"Star", 2}, {"Planet", 2}},
     {{"M", 1}, {"K", 1}}},
};

// Turns the table's empty text into a null string, so code that tests for a missing name, as
// RenameCancriPlanets does, sees it as absent. The pointer itself must not be null, because its
// first character is read.
NullableString Text(const char* text) {
    return *text == '\0' ? NullableString() : NullableString(text);
}

// Skips unused slots, so {} gives an empty map, as for the spectral types of Sagittarius A*. A
// kind listed twice would keep its last count.
Counts CountsOf(const Count (&entries)[3]) {
    Counts counts;
    for (const Count& entry : entries) {
        if (entry.kind != nullptr) {
            counts[entry.kind] = entry.count;
        }
    }
    return counts;
}

// The planets of 55 Cancri that the catalogue now names after the system's star A.
constexpr std::array<const char*, 4> kRenamedPlanets = {"55 Cancri b", "55 Cancri c", "55 Cancri d",
                                                        "55 Cancri e"};
// The trailing space counts: the prefix is 10 characters long, and what follows it is the planet's
// letter alone.
constexpr const char* kOldPrefix = "55 Cancri ";
constexpr const char* kNewPrefix = "55 Cancri A ";

// Matches whole names, so "55 Cancri e" becomes "55 Cancri A e" while a name already changed
// matches nothing. That makes it harmless to run at each start.
void RenameCancriPlanets(std::vector<Favourites>& favourites) {
    for (Favourites& favourite : favourites) {
        if (!favourite.OBJECTNAME) {
            continue;
        }
        for (const char* old : kRenamedPlanets) {
            if (*favourite.OBJECTNAME == old) {
                // The letter is cut out of the old name before the assignment replaces it:
                // substr(10) of "55 Cancri b" is "b", giving "55 Cancri A b".
                favourite.OBJECTNAME =
                    kNewPrefix + favourite.OBJECTNAME->substr(std::string(kOldPrefix).size());
                break;
            }
        }
    }
}

}  // namespace

// Builds a new list on each call, so a caller may change its copy freely.
std::vector<Favourites> MainMenuChecks::DefaultFavourites() {
    std::vector<Favourites> favourites;
    for (const DefaultFavourite& entry : kDefaults) {
        favourites.emplace_back(Text(entry.system), Text(entry.systemType), Text(entry.pairType),
                                Text(entry.object), Text(entry.objectType), Text(entry.planetType),
                                Text(entry.planetSubtype), Text(entry.zoneClass), std::nullopt,
                                CountsOf(entry.summary), CountsOf(entry.spectralTypes), false);
    }
    return favourites;
}

// With neither key saved, the defaults are written. With a list, it is loaded and renamed, flag or
// no flag. With the flag but no list, an empty list is saved, so the defaults do not come back.
void MainMenuChecks::LoadFavourites() {
    const bool seeded = IsSettingSaved(keys::FavoritesSeeded);
    // A list saved before the seeding flag existed is the user's own: it is kept, not
    // replaced by the defaults.
    if (!seeded && !IsSettingSaved(keys::Favorites)) {
        // The list goes in before the flag. If the run stops between the two, the next start finds
        // a list, keeps it and sets the flag; the other order could leave the flag without a list,
        // which ends as an empty one.
        save::Save(keys::Favorites, DefaultFavourites());
        save::Save(keys::FavoritesSeeded, true);
        return;
    }
    std::vector<Favourites> favourites;
    if (IsSettingSaved(keys::Favorites)) {
        std::optional<std::vector<Favourites>> saved =
            LoadSavedSetting<std::vector<Favourites>>(keys::Favorites);
        // This exit also leaves the flag as it was, so the next start tries the same list again.
        if (!saved) {
            // Left in the file as it is: writing over it would lose the user's list.
            return;
        }
        favourites = std::move(*saved);
    }
    RenameCancriPlanets(favourites);
    // Written back even when no name changed, which also creates the empty list when only the flag
    // was saved.
    save::Save(keys::Favorites, favourites);
    if (!seeded) {
        save::Save(keys::FavoritesSeeded, true);
    }
}

}  // namespace Orvenna::SectorScene::S3
