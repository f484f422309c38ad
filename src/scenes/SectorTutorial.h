#pragma once

#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {
class WarpPinExtra;
namespace S3 {
class IntroTutorialS3;
}
}  // namespace Orvenna::SectorScene

namespace scenes {

// The floating target the tutorial's first arrow points at once the Solar System is placed.
inline constexpr const char* TutorialArrowTarget = "Earth";

// The sector scene's guided tutorial on the scene's canvas: its hints and arrows, the 3D arrow
// template, a pinch gesture of its own, the "Tutorial" signals, and the buttons and slider
// whose use moves it on. Build it once the pin and the distance label exist.
Orvenna::SectorScene::S3::IntroTutorialS3* BuildSectorTutorial(
    engine::Scene& scene, Scene3Globals& globals, Orvenna::SectorScene::WarpPinExtra& pin);

}  // namespace scenes
