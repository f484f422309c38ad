#pragma once

#include "galaxy/Create3DGalacticStructure.h"
#include "galaxy/FloatingSpawnerGalaxy.h"
#include "galaxy/FloatingSpawnerOrionMap.h"
#include "galaxy/IntroTutorialS1.h"
#include "galaxy/Scene1.h"
#include "galaxy/Scene1Globals.h"
#include "galaxy/WarpPinS1Extra.h"
#include "platform/engine/Scene.h"
#include "scenes/GalaxyGrids.h"

namespace scenes {

// The parts of the galaxy scene that code and tests reach.
struct OrvennaSceneParts {
    Orvenna::GalaxyScene::Scene1Globals* globals = nullptr;
    Orvenna::GalaxyScene::FloatingSpawnerGalaxy* spawner = nullptr;
    Orvenna::GalaxyScene::S1::Create3DGalacticStructure* builder = nullptr;
    Orvenna::GalaxyScene::FloatingSpawnerOrionMap* armMap = nullptr;
    Orvenna::GalaxyScene::S1::WarpPinS1Extra* pin = nullptr;
    GalaxyGrids grids;
    Orvenna::GalaxyScene::Scene1* controller = nullptr;
    Orvenna::GalaxyScene::IntroTutorialS1* tutorial = nullptr;
};

// The galaxy scene "Orvenna", loaded over the galaxy menu whose app and edition singletons it
// uses (the galaxy templates are the edition globals'): the scene globals with the camera rig,
// the scene root with the galaxy spawner, the arm map's root with its spawner, the canvas with
// the label holder, the buttons and the target pin, the backdrop, the controller that paces
// the ads, the guided tutorial, and last the structure builder, which builds the selection when
// the scene starts.
OrvennaSceneParts BuildOrvennaScene(engine::Scene& scene);

}  // namespace scenes
