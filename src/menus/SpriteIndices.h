#pragma once

#include <cstddef>

namespace Orvenna::SectorScene::S3 {

// Indices of the shared sprite lists that the menus' rows show.
inline constexpr std::size_t kNeutronStarPin = 4;
inline constexpr std::size_t kBrownDwarfPin = 10;
inline constexpr std::size_t kSinglePlanetType = 7;
inline constexpr std::size_t kSingleStarImage = 0;

}  // namespace Orvenna::SectorScene::S3
