#pragma once

#include "platform/engine/Transform.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene::S3 {
class CountriesGridAdapter;
class LeaderboardsAdapter;
}  // namespace Orvenna::SectorScene::S3

namespace scenes {

// The flag menu of the walking-mode UI and what it hands back to its callers.
struct FlagMenu {
    engine::GameObject* panel = nullptr;
    engine::GameObject* leaderboardPanel = nullptr;
    Orvenna::SectorScene::S3::CountriesGridAdapter* grid = nullptr;
    Orvenna::SectorScene::S3::LeaderboardsAdapter* leaderboard = nullptr;
};

// Names of the flag menu's objects.
inline constexpr const char* FlagMenuPanelName = "FlagMenu";
inline constexpr const char* LeaderboardButtonName = "LeaderboardButton";
inline constexpr const char* CloseFlagMenuButtonName = "CloseFlagMenuButton";

// The flag menu under the sector scene's canvas, hidden until the flag-menu button opens it:
// the country grid with the chosen flag, and the leaderboard its button opens. Also gives the
// scene one flag picture and one flag texture per shipped country and the flag material.
FlagMenu BuildFlagMenu(Scene3Globals& globals, engine::Transform* canvas);

}  // namespace scenes
