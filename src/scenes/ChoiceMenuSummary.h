#pragma once

#include <string>

namespace Orvenna::SectorScene::S3 {
class CharacterGridAdapter;
}  // namespace Orvenna::SectorScene::S3

namespace Orvenna {
class SpaceshipGridAdapter;
}  // namespace Orvenna

namespace scenes {

// The character menu as a user reads it: the cells in view with the chosen one marked, the
// preview on the stand with its scale and turn, the saved choice, the paging buttons and the
// progress panel when it shows.
std::string CharacterMenuSummary(const Orvenna::SectorScene::S3::CharacterGridAdapter& grid);
// The ship menu as a user reads it: the list shown, its cells in view (a name, or the icon
// alone for shields and thrusters) with the chosen one marked, the ship on the stand, the
// saved choices and the progress panel when it shows.
std::string ShipMenuSummary(const Orvenna::SpaceshipGridAdapter& grid);

}  // namespace scenes
