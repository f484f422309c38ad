#include <iostream>
#include <string>
#include <vector>

#include "app/MainJob.h"
#include "core/CommonGlobals.h"
#include "galaxy/ImagesGridAdapter.h"
#include "galaxy/Scene1Globals.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Views.h"
#include "scenes/GalaxyGrids.h"
#include "scenes/GalaxyListsSummary.h"

namespace app {
namespace {

using Orvenna::GalaxyScene::ImagesGridAdapter;

// The fill waits a frame, then each picture's location and load take a frame or two.
constexpr int kFramesPerPicture = 3;
// Real seconds the pictures' pack may take to download (it is about 200 MB).
constexpr double kDownloadSeconds = 90;

// Taps the images button and lets every picture arrive; false when the button is hidden.
bool ShowImages(const ImagesGridAdapter& grid) {
    engine::GameObject* button = grid.ImagesButton.get();
    if (button == nullptr || !button->activeInHierarchy()) {
        return false;
    }
    button->GetComponent<ui::Button>()->onClick.Invoke();
    const auto& selection = Orvenna::GalaxyScene::Scene1Globals::foundObj;
    const int pictures =
        selection && selection->IMAGE ? static_cast<int>(selection->IMAGE->Count()) : 0;
    engine::Loop::Run(2 + kFramesPerPicture * pictures);
    return true;
}

}  // namespace

int MainJob::PrintImages() const {
    // Its view is hidden until its button shows it.
    const std::vector<ImagesGridAdapter*> grids =
        engine::FindObjectsByType<ImagesGridAdapter>(true);
    ImagesGridAdapter* grid = grids.empty() ? nullptr : grids.front();
    if (grid == nullptr) {
        engine::Log::Line("The galaxy scene has no images grid");
        return 1;
    }
    if (!ShowImages(*grid)) {
        std::cout << "Pictures of " << options_.system << " (0)\n";
        return 0;
    }
    if (grid->Data->Count() == 0 &&
        !CommonGlobals::CheckAssetPack(ImagesGridAdapter::PicturesPack)) {
        engine::Log::Line("The pictures are in the " +
                          std::string(ImagesGridAdapter::PicturesPack) +
                          " pack, which the grid asked the store to download");
        StepUntil([] { return CommonGlobals::downloadedExtraTextures; },
                  Deadline(kDownloadSeconds));
        ui::Views::Back();
        engine::Loop::Step();
        ShowImages(*grid);
    }
    std::cout << scenes::ImagesSummary(options_.system, grid->Data->List());
    return 0;
}

}  // namespace app
