/*
 * Sets up the moon panel with a reduced set of planet classes. Start sets the kind to "Moon" and
 * hands the filtered copy from MoonClasses to the shared row builder, whose actions edit the
 * massclass list. A reset empties the body facets and sets the kind again, while clearing the
 * classes goes through their rows.
 */
#include "search/SearchSystemUIMoons.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/CommonGlobals.h"
#include "search/SearchSystem.h"
#include "search/SearchSystemUIFilters.h"

namespace Orvenna::SearchSystem {
namespace {

// Classes no moon belongs to.
constexpr std::array<std::string_view, 2> kGiantClasses = {"Jovian", "Neptunian"};

std::vector<PlanetClass> MoonClasses() {
    std::vector<PlanetClass> classes;
    for (const PlanetClass& entry : CommonGlobals::planetClasses) {
        const std::string name = entry.NAME.value_or("");
        // The comparison is exact, and an entry without a name matches neither giant class, so it
        // stays in.
        if (std::find(kGiantClasses.begin(), kGiantClasses.end(), name) == kGiantClasses.end()) {
            classes.push_back(entry);
        }
    }
    return classes;
}

}  // namespace

void SearchSystemUIMoons::Start() {
    CommonGlobals::LogAnalyticsEvent("SearchSystemUIMoons", "StartFunction", "ok");
    SearchSystem::tidalLockFlag = "N";
    SearchSystem::Instance()->setSystemSummary("Moon");
    BuildPlanetClassRows(HorizontalItemTemplate.get(), MoonClassContent.get(), moonClasses,
                         MoonClasses());
}

void SearchSystemUIMoons::ResetMoonTypeParameters() {
    EmptyBodyFacets();
    SearchSystem::Instance()->setSystemSummary("Moon");
}

void SearchSystemUIMoons::ClearMoonMassClasses() {
    ClearSection(moonClasses);
}

}  // namespace Orvenna::SearchSystem
