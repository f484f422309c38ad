#include <iostream>
#include <string>

#include "app/MainJob.h"
#include "menus/ExploreFavouritesAdapter.h"
#include "menus/ListNames.h"
#include "menus/NewPlanetsAdapter.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "scenes/ExploreListsSummary.h"

namespace app {
namespace {

using Orvenna::SectorScene::S3::ExploreFavouritesAdapter;
using Orvenna::SectorScene::S3::NewPlanetsAdapter;

// The list's rows arrive one frame after its button is pressed.
constexpr int kFillFrames = 2;

bool Press(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    auto* button = object ? object->GetComponent<ui::Button>() : nullptr;
    if (button == nullptr) {
        engine::Log::Line(std::string("The explore menu has no ") + name);
        return false;
    }
    button->onClick.Invoke();
    for (int frame = 0; frame < kFillFrames; ++frame) {
        engine::Loop::Step();
    }
    return true;
}

}  // namespace

int MainJob::PrintList() const {
    if (engine::SceneManager::LoadSceneNow(menus::lists::ExploreScene,
                                           engine::LoadSceneMode::Additive) == nullptr) {
        engine::Log::Line("The explore menu cannot be opened");
        return 1;
    }
    engine::Loop::Step();
    if (options_.list == FavouritesList) {
        auto* list = engine::FindFirstObjectByType<ExploreFavouritesAdapter>();
        if (list == nullptr || !Press("FavouritesButton")) {
            return 1;
        }
        std::cout << scenes::FavouritesSummary(*list);
        return 0;
    }
    auto* list = engine::FindFirstObjectByType<NewPlanetsAdapter>();
    if (list == nullptr || !Press("NewPlanetsButton")) {
        return 1;
    }
    std::cout << scenes::NewPlanetsSummary(*list);
    return 0;
}

}  // namespace app
