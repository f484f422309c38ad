/*
 * Prints the list named on the command line by opening the scene that holds it, pressing the
 * button that fills it and summarising its adapter. PrintList chooses the way: galaxy lists go to
 * PrintGalaxyList, black holes and magnetars run a search in the lists scene, and the others are
 * filled in the explore menu. PressListButton does the pressing on each of these ways, the galaxy
 * one included. The result is 0 once a summary is printed and 1 when a scene, adapter, button or
 * answer is missing.
 */
#include <iostream>
#include <string>

#include "app/MainJob.h"
#include "menus/ExploreFavouritesAdapter.h"
#include "menus/ListNames.h"
#include "menus/MagnetarsBlackHolesAdapter.h"
#include "menus/NewPlanetsAdapter.h"
#include "model/AppSignals.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "scenes/ExploreListsSummary.h"

namespace app {
namespace {

using Orvenna::SectorScene::S3::ExploreFavouritesAdapter;
using Orvenna::SectorScene::S3::MagnetarsBlackHolesAdapter;
using Orvenna::SectorScene::S3::NewPlanetsAdapter;

constexpr const char* kMenu = "explore menu";
// The search request gives up after its own time-outs; this is the last resort.
constexpr double kListSearchSeconds = 60;

}  // namespace

bool PressListButton(const std::string& screen, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    auto* button = object ? object->GetComponent<ui::Button>() : nullptr;
    if (button == nullptr) {
        engine::Log::Line("The " + screen + " has no " + name);
        return false;
    }
    button->onClick.Invoke();
    // The list's rows arrive one frame after its button is pressed.
    engine::Loop::Run(2);
    return true;
}

namespace {

// The black holes or magnetars, as the search screen opens their list.
int PrintCompactObjectList(const std::string& kind) {
    // The offline answer comes from the local database, as in the search screen.
    if (!LoadLocalDatabase()) {
        engine::Log::Line("The local database could not be loaded; only the server can answer");
    }
    // Saved before the scene loads, so the kind is already stored when the scene's objects start.
    save::Save(menus::lists::GenerateList, kind);
    if (engine::SceneManager::LoadSceneNow(menus::lists::ListsScene,
                                           engine::LoadSceneMode::Additive) == nullptr) {
        engine::Log::Line("The lists scene cannot be opened");
        return 1;
    }
    engine::Loop::Step();
    auto* list = engine::FindFirstObjectByType<MagnetarsBlackHolesAdapter>();
    if (list == nullptr) {
        return 1;
    }
    bool nothingFound = false;
    // Bound before the press, because PressListButton steps frames in which the signal may already
    // be sent.
    const ui::BindingId binding =
        ui::Signals::Bind(list, appsignals::SearchOffline,
                          [&nothingFound](const std::string&) { nothingFound = true; });
    if (!PressListButton(kMenu, "SearchListButton")) {
        return 1;
    }
    // A stopped loading animation alone is not enough, since the rows follow the results: with 40
    // results and 0 rows the wait goes on until Data holds 40. An empty result also ends it, as 0
    // equals 0.
    const bool ended = StepUntil(
        [list, &nothingFound] {
            return nothingFound ||
                   (!list->LoadingAnimation->activeSelf() &&
                    list->Data->Count() == static_cast<int>(list->searchResults.size()));
        },
        Deadline(kListSearchSeconds));
    ui::Signals::Unbind(binding);
    if (!ended) {
        engine::Log::Line("The list's search did not end in time");
        return 1;
    }
    std::cout << scenes::CompactObjectsSummary(*list);
    return 0;
}

}  // namespace

int MainJob::PrintList() const {
    // The list option must be set by now, as it is read without a check.
    if (IsGalaxyList(*options_.list)) {
        return PrintGalaxyList();
    }
    if (options_.list == BlackHolesList || options_.list == MagnetarsList) {
        return PrintCompactObjectList(options_.list == BlackHolesList ? "BH" : "Magnetar");
    }
    if (engine::SceneManager::LoadSceneNow(menus::lists::ExploreScene,
                                           engine::LoadSceneMode::Additive) == nullptr) {
        engine::Log::Line("The explore menu cannot be opened");
        return 1;
    }
    engine::Loop::Step();
    if (options_.list == FavouritesList) {
        auto* list = engine::FindFirstObjectByType<ExploreFavouritesAdapter>();
        if (list == nullptr || !PressListButton(kMenu, "FavouritesButton")) {
            return 1;
        }
        std::cout << scenes::FavouritesSummary(*list);
        return 0;
    }
    // Any name not matched above is taken as the new planets list.
    auto* list = engine::FindFirstObjectByType<NewPlanetsAdapter>();
    if (list == nullptr || !PressListButton(kMenu, "NewPlanetsButton")) {
        return 1;
    }
    std::cout << scenes::NewPlanetsSummary(*list);
    return 0;
}

}  // namespace app
