#include <iostream>
#include <string>
#include <vector>

#include "app/MainJob.h"
#include "menus/CountriesGridAdapter.h"
#include "menus/LeaderboardsAdapter.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/web/Transfers.h"
#include "scenes/FlagMenuPanel.h"
#include "scenes/FlagMenuSummary.h"
#include "sector/Scene3Globals.h"

namespace app {
namespace {

using Orvenna::SectorScene::S3::CountriesGridAdapter;
using Orvenna::SectorScene::S3::LeaderboardsAdapter;

// The grid shows the saved flag after its opening delay; its cells come a frame after it
// starts.
constexpr double kFlagSeconds = 5;
// Frames without a request in flight before the leaderboard's request counts as over.
constexpr int kFlagIdleFrames = 5;
constexpr double kRequestSeconds = 30;

// The button's click as a tap gives it. The flag-menu button belongs to the walking-mode UI,
// which no one reaches yet (there is no walking player), so it is clicked while hidden.
bool Tap(engine::GameObject* object) {
    auto* button = object ? object->GetComponent<ui::Button>() : nullptr;
    if (button == nullptr) {
        return false;
    }
    button->onClick.Invoke();
    return true;
}

template <class T>
T* FirstOf() {
    const std::vector<T*> found = engine::FindObjectsByType<T>(true);
    return found.empty() ? nullptr : found.front();
}

// Steps until the grid holds its cells and has shown the saved flag, if there is one.
void AwaitGrid(const CountriesGridAdapter& grid) {
    const double flagShown = engine::Time::timeAsDouble() + CountriesGridAdapter::FlagDelay;
    StepUntil(
        [&grid, flagShown] {
            return grid.Data && grid.Data->Count() > 0 && engine::Time::timeAsDouble() > flagShown;
        },
        Deadline(kFlagSeconds));
}

// Steps until the leaderboard's request (with any resubmission) has ended and its rows are in.
void AwaitLeaderboard() {
    int idle = 0;
    StepUntil(
        [&idle] {
            idle = web::Transfers::InFlight() == 0 ? idle + 1 : 0;
            return idle >= kFlagIdleFrames;
        },
        Deadline(kRequestSeconds));
}

}  // namespace

int MainJob::PrintFlagMenu() {
    if (!FetchRecord() && !UseLocalRecord()) {
        return 1;
    }
    if (!OpenInSectorScene()) {
        return 1;
    }
    Scene3Globals* globals = Scene3Globals::Instance();
    auto* grid = FirstOf<CountriesGridAdapter>();
    if (grid == nullptr || !Tap(globals->FlagMenuButton.get())) {
        engine::Log::Line("The sector scene has no flag menu");
        return 1;
    }
    AwaitGrid(*grid);
    if (options_.list == CountriesList) {
        std::cout << scenes::CountriesSummary(*grid);
        return 0;
    }
    auto* list = FirstOf<LeaderboardsAdapter>();
    if (list == nullptr || !Tap(engine::GameObject::Find(scenes::LeaderboardButtonName))) {
        engine::Log::Line("The flag menu has no leaderboard");
        return 1;
    }
    AwaitLeaderboard();
    std::cout << scenes::LeaderboardSummary(*list);
    return 0;
}

}  // namespace app
