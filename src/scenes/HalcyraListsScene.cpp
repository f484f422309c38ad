/*
 * Builds the compact-object list scene: a canvas with the list adapter, its heading, spinner and
 * search button. The adapter gets its row template, content and sprites here, and a press of the
 * search button calls its Search. The JumpToScene3 signal then leads on to the sector scene, which
 * is loaded on top of what is already open.
 */
#include "scenes/HalcyraListsScene.h"

#include <array>

#include "menus/ListNames.h"
#include "menus/MagnetarsBlackHolesAdapter.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "scenes/ExploreListRows.h"
#include "scenes/SceneLabels.h"
#include "scenes/UiObject.h"

namespace scenes {
namespace {

using Orvenna::SectorScene::S3::MagnetarsBlackHolesAdapter;

// The row's count badges, children 0 to 8 of its badge row, by object kind.
constexpr std::array<const char*, 9> kBadges = {"Star",       "BlackHole", "NeutronStar",
                                                "Magnetar",   "Planet",    "BrownDwarf",
                                                "WhiteDwarf", "Disk",      "Xray"};
// The viewport height is a constant handed to the adapter, not measured from the canvas, so it
// does not follow a change of layout.
constexpr float kListHeight = 1200;

}  // namespace

void BuildHalcyraListsScene(engine::Scene& scene) {
    engine::GameObject* canvas = MakeCanvas("Canvas", scene);
    engine::GameObject* object = MakeUi("MagnetarsBlackHolesList", canvas->transform());
    // The content hangs under the list's own object, and its RectTransform is what the adapter
    // receives as the parent area for rows.
    auto* content = MakeUi("Content", object->transform())->GetComponent<ui::RectTransform>();
    auto* list = object->AddComponent<MagnetarsBlackHolesAdapter>();
    // The badge names go in as an array whose positions become the child indices, so reordering
    // kBadges changes which badge an index means.
    list->Parameters.itemPrefab = BuildListRowTemplate("CompactObjectRow", kBadges, false);
    list->Parameters.content = content;
    list->Parameters.viewportHeight = kListHeight;
    list->BlackHole = engine::MakeSprite("blackhole");
    list->Magnetar = engine::MakeSprite("magnetar");
    list->systemSummary = {"BH"};
    list->LoadingAnimation = MakeSpinner("LoadingAnimation", canvas->transform());
    engine::Transform* heading = MakeUi("ListHeading", canvas->transform())->transform();
    // The heading exists in a plain and a rich form, and the adapter holds both.
    list->CurrentText = AddUi<ui::Text>("CurrentText", heading);
    list->CurrentTMPText = AddUi<ui::RichText>("CurrentTMPText", heading);
    auto* search = AddUi<ui::Button>("SearchListButton", canvas->transform());
    // The listener holds a reference and tests it on each press, so a press after the list is gone
    // does nothing.
    search->onClick.AddListener([self = engine::Ref<MagnetarsBlackHolesAdapter>(list)] {
        if (MagnetarsBlackHolesAdapter* live = self.get()) {
            live->Search();
        }
    });
    // A chosen row leaves the lists for the sector scene, which opens the saved system.
    ui::Signals::Bind(canvas->transform(), appsignals::JumpToScene3, [](const std::string&) {
        // With the sector scene already loaded the signal loads nothing, which avoids stacking a
        // further copy, since additive loading leaves open scenes in place.
        if (!engine::SceneManager::IsLoaded(menus::SectorScene)) {
            engine::SceneManager::LoadSceneAsync(menus::SectorScene,
                                                 engine::LoadSceneMode::Additive);
        }
    });
}

}  // namespace scenes
