/*
 * Builds the galaxy explore screen: a canvas with two lists, a button to run each, and the scene
 * changes that follow a choice. Rows of both lists come from the same template builder. The lists
 * and the scene changes meet only through signals on the canvas: one marks a jump to the sector
 * scene, the other hides the screen and, unless that mark is set or the galaxy scene is already
 * loaded, loads the galaxy scene. The jump signal therefore has to arrive before the hide signal.
 */
#include "scenes/ExploreGalaxyMenuScene.h"

#include <memory>
#include <string>
#include <utility>

#include "galaxy/ExploreGalaxyAdapter.h"
#include "galaxy/GalaxyFavoritesAdapter.h"
#include "galaxy/GalaxyKeys.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/MenuListParts.h"
#include "scenes/SceneLabels.h"
#include "scenes/UiObject.h"

namespace scenes {
namespace {

using Orvenna::GalaxyScene::ExploreGalaxyAdapter;
using Orvenna::GalaxyScene::GalaxyFavoritesAdapter;

engine::Transform* UiAt(engine::Transform* parent, const std::string& name) {
    return MakeUi(name, parent)->transform();
}

// A chosen row leaves the screen: the Solar System for the sector scene, which the galaxy
// scene opens itself when it is loaded; any other choice for the galaxy scene, which builds
// the new selection.
void BindMoves(engine::GameObject* canvas) {
    // Shared by the two listeners below, which run long after this function returns, so the flag
    // lives on the heap for as long as either of them holds it.
    auto toSectorScene = std::make_shared<bool>(false);
    ui::Signals::Bind(canvas->transform(), galaxykeys::signals::JumpToScene3Load,
                      [toSectorScene](const std::string&) {
                          *toSectorScene = true;
                          // The flag is set before this early return, so the hide listener learns
                          // of the jump even when nothing is loaded here. Checking for the sector
                          // scene keeps an additive load from adding a second copy.
                          if (engine::SceneManager::IsLoaded(galaxykeys::GalaxyScene) ||
                              engine::SceneManager::IsLoaded(menus::SectorScene)) {
                              return;
                          }
                          engine::SceneManager::LoadSceneAsync(menus::SectorScene,
                                                               engine::LoadSceneMode::Additive);
                      });
    ui::Signals::Bind(
        canvas->transform(), appsignals::ExploreInstantHide,
        [toSectorScene, self = engine::Ref<engine::GameObject>(canvas)](const std::string&) {
            // The canvas is held weakly and checked, as the signal may come after it is destroyed;
            // the scene decision below still runs in that case.
            if (engine::GameObject* live = self.get()) {
                live->SetActive(false);
            }
            // Reading the flag also clears it, so one jump affects one hide. After a jump, the
            // first hide stops here and the next one may load the galaxy scene. The exchange
            // stands first because a true IsLoaded would otherwise skip it and leave the flag set
            // for a later choice.
            if (std::exchange(*toSectorScene, false) ||
                engine::SceneManager::IsLoaded(galaxykeys::GalaxyScene)) {
                return;
            }
            engine::SceneManager::LoadSceneAsync(galaxykeys::GalaxyScene,
                                                 engine::LoadSceneMode::Additive);
        });
}

}  // namespace

// Child names are fixed text while the root takes the caller's name, so the two lists differ in
// their row name but share one structure.
engine::GameObject* BuildGalaxyListRowTemplate(const std::string& name) {
    engine::GameObject* row = engine::GameObject::CreateTemplate(name);
    row->AddComponent<ui::RectTransform>()->sizeDelta = {900, 160};
    row->AddComponent<ui::Button>();
    row->AddComponent<ui::VerticalLayoutGroup>();
    engine::Transform* title = UiAt(row->transform(), "TitleBar");
    AddUi<ui::RichText>("LabelRichText", title);
    AddUi<ui::Text>("LabelText", title);
    AddUi<ui::Image>("TypeImage", title);
    AddUi<ui::Text>("SummaryText", row->transform());
    AddUi<ui::RichText>("SummaryRichText", row->transform());
    engine::Transform* extra = UiAt(row->transform(), "ExtraInfo");
    extra->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    engine::Transform* type = UiAt(extra, "ObjectType");
    AddUi<ui::Text>("ObjectTypeText", type);
    AddUi<ui::RichText>("ObjectTypeRichText", type);
    // Rows start without a delete mark, and a list that offers deletion has to activate it on its
    // rows.
    MakeUi("Delete", row->transform())->SetActive(false);
    return row;
}

void BuildExploreGalaxyMenuScene(engine::Scene& scene) {
    engine::GameObject* canvas = MakeCanvas("Canvas", scene);
    engine::Transform* root = canvas->transform();
    auto* explore = MakeMenuList<ExploreGalaxyAdapter>(
        "GalaxyExploreList", root, BuildGalaxyListRowTemplate("GalaxyExploreRow"));
    AddListButton("GalaxyExploreButton", root, explore, &ExploreGalaxyAdapter::Explore);
    auto* favourites = MakeMenuList<GalaxyFavoritesAdapter>(
        "GalaxyFavouritesList", root, BuildGalaxyListRowTemplate("GalaxyFavouriteRow"));
    // Assigned before the button is added, so the image is in place by the time a press can run
    // Explore.
    favourites->DefaultSolarSystemImage = engine::MakeSprite("SolarSystem");
    AddListButton("GalaxyFavouritesButton", root, favourites, &GalaxyFavoritesAdapter::Explore);
    // The signals are bound on the canvas itself, the root that both lists were built under.
    BindMoves(canvas);
}

}  // namespace scenes
