/*
 * Builds the character menu: a canvas with a grid of character cells, buttons to page and close, a
 * progress panel, and a stand object for the character. The grid adapter does the work, and the
 * paging buttons only forward clicks to it. The close button goes through the scene globals
 * created along with the canvas. BuildCharacterMenu hands the parts back to its caller, while
 * BuildCharacterMenuScene only fills the scene.
 */
#include "scenes/CharacterMenuScene.h"

#include <string>

#include "flight/ChoiceGridKeys.h"
#include "model/AppSignals.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Signals.h"
#include "scenes/ChoiceGridParts.h"
#include "scenes/SceneLabels.h"
#include "scenes/UiObject.h"

namespace scenes {
namespace {

using Orvenna::SectorScene::S3::CharacterGridAdapter;

// The cells in grid order: the default character first, then the families.
void FillCells(CharacterGridAdapter& grid) {
    grid.CharacterLabels.emplace_back(choicegrids::DefaultCharacterCell);
    for (const choicegrids::CharacterFamily& family : choicegrids::CharacterFamilies) {
        grid.CharacterLabels.emplace_back(family.cell);
    }
    // Images are made from the finished label list, so both lists have the same length and an
    // index means the same character in each.
    for (const std::string& name : grid.CharacterLabels) {
        grid.CharacterImages.push_back(engine::MakeSprite(name));
    }
}

template <class Operation>
void OnGrid(ui::Button* button, CharacterGridAdapter* grid, Operation operation) {
    // The listener keeps a reference and looks the grid up on each click, so a click after the
    // grid is gone does nothing.
    button->onClick.AddListener([live = engine::Ref<CharacterGridAdapter>(grid), operation] {
        if (CharacterGridAdapter* adapter = live.get()) {
            operation(*adapter);
        }
    });
}

}  // namespace

CharacterMenu BuildCharacterMenu(engine::Scene& scene) {
    CharacterMenu menu;
    engine::GameObject* canvas = MakeCanvas("CharacterMenuCanvas", scene);
    SceneGlobals* moves = AddSceneGlobals(scene, canvas);
    menu.stand = engine::GameObject::Create("CharacterParent", &scene);
    engine::GameObject* area = MakeUi("CharacterGrid", canvas->transform());
    auto* grid = area->AddComponent<CharacterGridAdapter>();
    choicegrid::SetUpGrid(grid->Parameters, area, "CharacterCell");
    FillCells(*grid);
    // The grid and the returned menu share this one stand object.
    grid->CharacterParent = menu.stand;
    menu.nextButton = choicegrid::MakeButton("NextCharacterButton", canvas->transform(), false);
    menu.previousButton =
        choicegrid::MakeButton("PreviousCharacterButton", canvas->transform(), false);
    grid->NextButton = menu.nextButton->gameObject();
    grid->PreviousButton = menu.previousButton->gameObject();
    grid->TMPProgressText = choicegrid::MakeProgressPanel(canvas->transform());
    OnGrid(menu.nextButton, grid, [](CharacterGridAdapter& live) { live.Next(); });
    OnGrid(menu.previousButton, grid, [](CharacterGridAdapter& live) { live.Previous(); });
    ui::Signals::Bind(grid, appsignals::ResetButtonBG,
                      [grid](const std::string&) { grid->ResetButtonBG(); });
    menu.closeButton = choicegrid::MakeButton("CloseCharacterMenuButton", canvas->transform());
    menu.closeButton->onClick.AddListener([live = engine::Ref<SceneGlobals>(moves)] {
        if (SceneGlobals* globals = live.get()) {
            globals->UnloadScene(CharacterMenuScene);
        }
    });
    menu.grid = grid;
    return menu;
}

// The returned parts can be dropped because the objects themselves stay in the scene.
void BuildCharacterMenuScene(engine::Scene& scene) {
    BuildCharacterMenu(scene);
}

}  // namespace scenes
