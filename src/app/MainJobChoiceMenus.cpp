/*
 * Runs the sector scene's character and ship menus without a user, printing their state as text.
 * Both runs follow one path: get the system's record, open the sector scene, click the menu's
 * button, wait until the grid has cells, let the preview settle, then print a summary. A choice is
 * made by invoking a button's onClick, and Settle must run before the next summary, because the
 * preview and downloads change over later frames. The grids are held through engine::Ref, so a
 * grid that goes away during a wait can be noticed. The character run repeats its step for each
 * action; the ship run takes at most one cell and then closes the menu.
 */
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/MainJob.h"
#include "core/CommonGlobals.h"
#include "flight/CharacterGridAdapter.h"
#include "flight/ChoiceGridKeys.h"
#include "flight/SpaceshipGridAdapter.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/space/GravitySource.h"
#include "platform/ui/Button.h"
#include "scenes/ChoiceMenuSummary.h"
#include "scenes/ShipMenuScene.h"
#include "sector/Scene3Globals.h"

namespace app {
namespace {

using Orvenna::SectorScene::S3::CharacterGridAdapter;
using Orvenna::SectorScene::S3::CharacterGridItemViewsHolder;

// Limit for one wait, not for the whole run: each StepUntil below gets a fresh deadline, so
// closing the ship menu may take this long twice.
constexpr double kOpenSeconds = 10;
// A download of the largest character pack and its loads end well within this.
constexpr double kActionSeconds = 60;
// Frames without a change of the preview after which an action counts as done.
constexpr int kSettledFrames = 10;
// Game seconds between two progress lines.
constexpr double kProgressInterval = 1;

// The default cell comes first and is added by hand, as it is not taken from the CharacterFamilies
// table.
std::vector<std::string> CellNames() {
    std::vector<std::string> names{std::string(choicegrids::DefaultCharacterCell)};
    for (const choicegrids::CharacterFamily& family : choicegrids::CharacterFamilies) {
        names.emplace_back(family.cell);
    }
    return names;
}

// The match is exact: "next" passes, while "Next" or " next" with a leading space is looked up as
// it stands and fails unless a cell has that very name.
bool IsAction(const std::string& action) {
    for (const std::string& name : CellNames()) {
        if (action == name) {
            return true;
        }
    }
    return action == NextVariant || action == PreviousVariant;
}

// The menus' buttons belong to the walking-mode and flight-mode screens, which show only in
// those modes: the run clicks them as a tap would, shown or not.
bool Click(engine::GameObject* object) {
    // A null object and an object without a Button give the same false, so callers can pass the
    // result of a lookup straight in.
    auto* button = object ? object->GetComponent<ui::Button>() : nullptr;
    if (button == nullptr) {
        return false;
    }
    button->onClick.Invoke();
    return true;
}

// The search is repeated on each step because the grid may appear some frames after the click, and
// its Data may fill later still. StepUntil can also end on its deadline with a grid found but
// empty, so the full condition is tested again before the grid is returned.
CharacterGridAdapter* AwaitMenu() {
    CharacterGridAdapter* grid = nullptr;
    StepUntil(
        [&grid] {
            grid = engine::FindFirstObjectByType<CharacterGridAdapter>();
            return grid != nullptr && grid->Data && grid->Data->Count() > 0;
        },
        Deadline(kOpenSeconds));
    return grid != nullptr && grid->Data && grid->Data->Count() > 0 ? grid : nullptr;
}

// Searches the holders the grid currently shows, so a cell outside them gives null. The cast is
// unchecked and relies on this grid's holders being CharacterGridItemViewsHolder.
ui::Button* CellButton(const CharacterGridAdapter& grid, const std::string& name) {
    for (lists::BaseItemViewsHolder* holder : grid.VisibleHolders()) {
        const auto& cell = static_cast<const CharacterGridItemViewsHolder&>(*holder);
        if (cell.Name == name) {
            return cell.views.ClickButton.get();
        }
    }
    return nullptr;
}

// Steps until the download is over and the preview has stayed the same for a while, printing
// the progress panel about once a second while it shows.
template <class Grid, class Preview>
void Settle(const engine::Ref<Grid>& grid, Preview preview) {
    // Counts consecutive checks with an unchanged preview and no download. If the preview changes
    // at check 4, steady drops to 0 there and reaches 10 at check 14. A preview that stays null
    // counts as unchanged too.
    int steady = 0;
    const engine::GameObject* last = nullptr;
    double nextProgress = engine::Time::timeAsDouble();
    StepUntil(
        [&] {
            // Once the grid is gone nothing is left to wait for, so the wait ends at once; the Ref
            // then tests false for the caller as well.
            if (!grid) {
                return true;
            }
            const ui::RichText* progress = grid->TMPProgressText.get();
            if (progress != nullptr && progress->gameObject()->activeInHierarchy() &&
                engine::Time::timeAsDouble() >= nextProgress) {
                // The panel's text may span several lines; joining them keeps each progress report
                // on one output line.
                std::string shown = progress->text();
                std::replace(shown.begin(), shown.end(), '\n', ' ');
                std::cout << "  Downloading: " << shown << "\n";
                nextProgress = engine::Time::timeAsDouble() + kProgressInterval;
            }
            const engine::GameObject* now = preview(*grid);
            // last is compared by address and never dereferenced, so it may outlast the object it
            // pointed to.
            steady = now == last && !grid->isDownloading ? steady + 1 : 0;
            last = now;
            return steady >= kSettledFrames;
        },
        Deadline(kActionSeconds));
}

void Settle(const engine::Ref<CharacterGridAdapter>& grid) {
    Settle(grid,
           [](const CharacterGridAdapter& live) { return live.InstantiatedMaleSoldier.get(); });
}

void Settle(const engine::Ref<Orvenna::SpaceshipGridAdapter>& grid) {
    Settle(grid, [](const Orvenna::SpaceshipGridAdapter& live) { return live.ShipOnStand(); });
}

// Same wait as AwaitMenu, for the ship grid: null unless a grid with at least one cell is there
// when the wait ends.
Orvenna::SpaceshipGridAdapter* AwaitShipMenu() {
    Orvenna::SpaceshipGridAdapter* grid = nullptr;
    StepUntil(
        [&grid] {
            grid = engine::FindFirstObjectByType<Orvenna::SpaceshipGridAdapter>();
            return grid != nullptr && grid->Data && grid->Data->Count() > 0;
        },
        Deadline(kOpenSeconds));
    return grid != nullptr && grid->Data && grid->Data->Count() > 0 ? grid : nullptr;
}

// Cells are matched by Code here, not by a displayed name as in the character menu.
ui::Button* ShipCellButton(const Orvenna::SpaceshipGridAdapter& grid, const std::string& code) {
    for (lists::BaseItemViewsHolder* holder : grid.VisibleHolders()) {
        const auto& cell = static_cast<const Orvenna::SpaceshipGridItemViewsHolder&>(*holder);
        if (cell.Code == code) {
            return cell.views.ClickButton.get();
        }
    }
    return nullptr;
}

// The button of the ship menu's list of that mode.
const char* ModeButton(const std::string& mode) {
    // Any mode other than shields and thrusters falls through to the ships button.
    if (mode == choicegrids::ShieldMode) {
        return scenes::ShieldsButtonName;
    }
    return mode == choicegrids::ThrusterMode ? scenes::ThrustersButtonName
                                             : scenes::ShipsButtonName;
}

// Dead references in the list are skipped and count in neither number: five entries with one
// destroyed and three enabled print "3 of 4 sources on".
std::string GravityLine() {
    int on = 0;
    int all = 0;
    for (const engine::Ref<space::GravitySource>& source : CommonGlobals::GravitySources) {
        if (source) {
            ++all;
            on += source->isActiveAndEnabled() ? 1 : 0;
        }
    }
    if (all == 0) {
        return "Gravity: no gravity source in the scene\n";
    }
    return "Gravity: " + std::to_string(on) + " of " + std::to_string(all) + " sources on\n";
}

}  // namespace

std::vector<std::string> ShipGridModes() {
    return {std::string(choicegrids::ShipMode), std::string(choicegrids::ShieldMode),
            std::string(choicegrids::ThrusterMode)};
}

std::optional<std::vector<std::string>> CharacterActions(const std::string& text) {
    std::vector<std::string> actions;
    std::size_t start = 0;
    // The test is <= so that text after the last comma is checked even when empty: "next," has
    // size 5, and start 5 still yields an empty action. For "next,previous" (size 13) start goes
    // 0, 5, 14 and the loop ends.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        std::string action = text.substr(start, end - start);
        if (!IsAction(action)) {
            return std::nullopt;
        }
        actions.push_back(std::move(action));
        start = end + 1;
    }
    return actions;
}

int MainJob::RunCharacterMenu() {
    // Parsed before anything is loaded, so a bad action ends the run early. The characters option
    // must be set, as it is dereferenced unchecked.
    const std::optional<std::vector<std::string>> actions = CharacterActions(*options_.characters);
    // The order matters: the record has to be saved before OpenInSectorScene hands it over, and
    // the local database is tried when the fetch gave none.
    if (!actions || (!FetchRecord() && !UseLocalRecord()) || !OpenInSectorScene()) {
        return 1;
    }
    CharacterGridAdapter* opened = nullptr;
    if (!Click(Scene3Globals::Instance()->CharacterMenuButton.get()) ||
        (opened = AwaitMenu()) == nullptr) {
        engine::Log::Line("The sector scene has no character menu");
        return 1;
    }
    engine::Ref<CharacterGridAdapter> grid(opened);
    Settle(grid);
    std::cout << "Character menu\n" << scenes::CharacterMenuSummary(*grid);
    for (const std::string& action : *actions) {
        std::cout << "> " << action << "\n";
        if (action == NextVariant || action == PreviousVariant) {
            engine::GameObject* paging =
                (action == NextVariant ? grid->NextButton : grid->PreviousButton).get();
            // Hidden paging buttons are reported and the remaining actions still run, whereas a
            // cell that is not shown ends the run with 1.
            if (paging == nullptr || !paging->activeInHierarchy()) {
                std::cout << "  (no paging buttons show: the default character has no variants)\n";
                continue;
            }
            Click(paging);
        } else if (ui::Button* cell = CellButton(*grid, action)) {
            cell->onClick.Invoke();
        } else {
            engine::Log::Line("The character menu shows no cell " + action);
            return 1;
        }
        Settle(grid);
        // The wait also ends when the grid goes away, so the Ref is tested before the summary
        // dereferences it.
        if (!grid) {
            return 1;
        }
        std::cout << scenes::CharacterMenuSummary(*grid);
    }
    return 0;
}

int MainJob::RunShipMenu() {
    if ((!FetchRecord() && !UseLocalRecord()) || !OpenInSectorScene()) {
        return 1;
    }
    Orvenna::SpaceshipGridAdapter* opened = nullptr;
    if (!Click(Scene3Globals::Instance()->ShipMenuButton.get()) ||
        (opened = AwaitShipMenu()) == nullptr) {
        engine::Log::Line("The sector scene has no ship menu");
        return 1;
    }
    engine::Ref<Orvenna::SpaceshipGridAdapter> grid(opened);
    Settle(grid);
    // The ships list is taken as the one the menu opens on, so just the other two need a click and
    // a second settling.
    if (*options_.ships != choicegrids::ShipMode) {
        Click(engine::GameObject::Find(ModeButton(*options_.ships)));
        Settle(grid);
    }
    std::cout << "Ship menu\n" << GravityLine() << scenes::ShipMenuSummary(*grid);
    if (options_.choose) {
        std::cout << "> " << *options_.choose << "\n";
        ui::Button* cell = ShipCellButton(*grid, *options_.choose);
        if (cell == nullptr) {
            engine::Log::Line("The ship menu shows no cell " + *options_.choose);
            return 1;
        }
        cell->onClick.Invoke();
        Settle(grid);
        if (!grid) {
            return 1;
        }
        std::cout << scenes::ShipMenuSummary(*grid);
    }
    std::cout << "> close\n";
    Click(engine::GameObject::Find(scenes::CloseShipMenuButtonName));
    // The menu's scene has to be unloaded before the flown ship is read. Neither wait's result is
    // tested: if no ship is there in time, the last line says "no ship" and the exit code is still
    // 0.
    StepUntil([] { return !engine::SceneManager::IsLoaded(scenes::ShipMenuScene); },
              Deadline(kOpenSeconds));
    StepUntil([] { return CommonGlobals::CurrentSpaceShip.get() != nullptr; },
              Deadline(kOpenSeconds));
    const engine::GameObject* flown = CommonGlobals::CurrentSpaceShip.get();
    std::string name = flown != nullptr ? flown->name : std::string("no ship");
    // Cuts the suffix the engine gives instantiated objects: "Ship(Clone)" becomes "Ship". Without
    // the suffix, find returns npos and substr keeps the whole name.
    name = name.substr(0, name.find("(Clone)"));
    std::cout << GravityLine() << "The sector scene flies: " << name << "\n";
    return 0;
}

}  // namespace app
