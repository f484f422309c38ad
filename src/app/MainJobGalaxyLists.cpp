/*
 * Prints one of the two galaxy lists by loading their scene over the running one, pressing the
 * list's button and summarising the rows its adapter then holds. The order matters: catalogue,
 * scene, one frame for the scene to start, then the adapter and its button.
 */
#include <iostream>
#include <string>

#include "app/MainJob.h"
#include "galaxy/ExploreGalaxyAdapter.h"
#include "galaxy/GalaxyFavoritesAdapter.h"
#include "menus/MenuNames.h"
#include "model/OrvennaGlobals.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "scenes/GalaxyListsSummary.h"

namespace app {
namespace {

using Orvenna::GalaxyScene::ExploreGalaxyAdapter;
using Orvenna::GalaxyScene::GalaxyFavoritesAdapter;

constexpr const char* kScreen = "galaxy explore screen";

// PressListButton also steps the frames in which the rows arrive, so Data is read only after it
// returns. A missing adapter returns 1 without a log line.
template <class Adapter>
int PrintFilled(const char* button, const std::string& heading) {
    auto* list = engine::FindFirstObjectByType<Adapter>();
    if (list == nullptr || !PressListButton(kScreen, button)) {
        return 1;
    }
    std::cout << scenes::GalaxyListSummary(heading, list->Data->List());
    return 0;
}

}  // namespace

bool IsGalaxyList(const std::string& list) {
    return list == GalaxyExploreList || list == GalaxyFavouritesList;
}

int MainJob::PrintGalaxyList() const {
    // The combined edition's menu has read the catalogue at its start; the galaxy edition's
    // menu leaves that to the scenes that use it.
    if (!OrvennaGlobals::GalacticObjects && !LoadGalacticStructures()) {
        return 1;
    }
    if (engine::SceneManager::LoadSceneNow(menus::ExploreGalaxyMenuScene,
                                           engine::LoadSceneMode::Additive) == nullptr) {
        engine::Log::Line("The galaxy explore screen cannot be opened");
        return 1;
    }
    engine::Loop::Step();
    // Every name but GalaxyExploreList ends at the favourites, so the caller must check with
    // IsGalaxyList first, as PrintList does.
    if (options_.list == GalaxyExploreList) {
        return PrintFilled<ExploreGalaxyAdapter>("GalaxyExploreButton", "Explore the galaxy");
    }
    return PrintFilled<GalaxyFavoritesAdapter>("GalaxyFavouritesButton", "Galaxy favourites");
}

}  // namespace app
