/*
 * Builds the explore menu's canvas with two independent lists, favourites and new planets, and
 * wires the way out to the sector scene. Each builder creates its adapter from a row template,
 * gives it the sprites or labels it fills in, and then adds the buttons that call the adapter's
 * own methods. The lists share only the canvas. The hide signal switches that canvas off, which
 * takes both lists off the screen at once.
 */
#include "scenes/ExploreMenuScene.h"

#include <array>
#include <string>

#include "menus/ExploreFavouritesAdapter.h"
#include "menus/ListNames.h"
#include "menus/MenuNames.h"
#include "menus/NewPlanetsAdapter.h"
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
#include "scenes/ExploreListRows.h"
#include "scenes/MenuListParts.h"
#include "scenes/SceneLabels.h"
#include "scenes/UiObject.h"

namespace scenes {
namespace {

using Orvenna::SectorScene::S3::ExploreFavouritesAdapter;
using Orvenna::SectorScene::S3::NewPlanetsAdapter;

// The favourites row's count badges, children 1 to 10 of its badge row, by object kind.
constexpr std::array<const char*, 10> kFavouriteBadges = {
    "Star",      "Planet",      "Dwarf Planet", "Disk",       "Moon",
    "BlackHole", "NeutronStar", "Magnetar",     "BrownDwarf", "Xray"};

// The pair-type icons, by the favourites row's pair-type index.
constexpr std::array<const char*, 9> kPairTypeIcons = {"ContactBinary",
                                                       "EllipsoidalBinary",
                                                       "IntermediatePolar",
                                                       "SemiDetachedDisk",
                                                       "XrayBinary",
                                                       "SemiDetachedArc",
                                                       "SemiDetachedDiskSingle",
                                                       "PCEB",
                                                       "SemiDetachedDiskNeutronStar"};

// The row template is built with a type line, which takes child 0 of the badge row; that is why
// the ten badges sit at children 1 to 10 and not 0 to 9. Changing the last argument would shift
// them all by one.
void BuildFavourites(engine::Transform* canvas) {
    auto* list = MakeMenuList<ExploreFavouritesAdapter>(
        "FavouritesList", canvas, BuildListRowTemplate("FavouriteRow", kFavouriteBadges, true));
    list->DefaultSolSprite = engine::MakeSprite("SolarSystem");
    list->BlackHole = engine::MakeSprite("blackhole");
    list->Magnetar = engine::MakeSprite("magnetar");
    // The push order becomes the index into PairTypes, so index 0 is ContactBinary and index 7 is
    // PCEB. Reordering kPairTypeIcons would give rows the wrong icon without any error.
    for (const char* icon : kPairTypeIcons) {
        list->PairTypes.push_back(engine::MakeSprite(icon));
    }
    AddListButton("FavouritesButton", canvas, list, &ExploreFavouritesAdapter::Explore);
    AddListButton("FavouritesResetButton", canvas, list, &ExploreFavouritesAdapter::ResetItems);
}

void BuildNewPlanets(engine::Transform* canvas) {
    // The empty badge list leaves the badge row with the type labels alone, as these rows show no
    // counts.
    auto* list = MakeMenuList<NewPlanetsAdapter>("NewPlanetsList", canvas,
                                                 BuildListRowTemplate("NewPlanetRow", {}, true));
    engine::Transform* heading = MakeUi("NewPlanetsHeading", canvas)->transform();
    // The heading exists as a plain and a rich label under one object. NewPlanetsSummary reads the
    // rich one as its first line.
    list->CurrentText = AddUi<ui::Text>("CurrentText", heading);
    list->CurrentTMPText = AddUi<ui::RichText>("CurrentTMPText", heading);
    AddListButton("NewPlanetsButton", canvas, list, &NewPlanetsAdapter::VisitedPlanets);
    AddListButton("NewPlanetsResetButton", canvas, list, &NewPlanetsAdapter::ResetItems);
}

}  // namespace

void BuildExploreMenuScene(engine::Scene& scene) {
    engine::GameObject* canvas = MakeCanvas("Canvas", scene);
    BuildFavourites(canvas->transform());
    BuildNewPlanets(canvas->transform());
    // A chosen row leaves the menu for the sector scene, which opens the saved system.
    ui::Signals::Bind(canvas->transform(), appsignals::ExploreInstantHide,
                      [self = engine::Ref<engine::GameObject>(canvas)](const std::string&) {
                          // The reference is tested at each signal, since the canvas may have been
                          // destroyed by then. The scene check below runs either way.
                          if (engine::GameObject* live = self.get()) {
                              live->SetActive(false);
                          }
                          // The scene is loaded only when it is not there yet, so choosing another
                          // row later does not add a second copy. Additive loading keeps the
                          // scenes that are already open.
                          if (!engine::SceneManager::IsLoaded(menus::SectorScene)) {
                              engine::SceneManager::LoadSceneAsync(menus::SectorScene,
                                                                   engine::LoadSceneMode::Additive);
                          }
                      });
}

}  // namespace scenes
