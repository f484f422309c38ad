/*
 * Builds two views on the galaxy canvas, each hidden at start and holding a three-column grid,
 * together with the buttons that open them. Both come from the same template function and differ
 * in adapter type, cell template and view name. The structures view also gets its category
 * buttons, which act on the grid and on the caption components made beside it. The caller receives
 * plain pointers to the finished components.
 */
#include "scenes/GalaxyGrids.h"

#include <array>
#include <string>

#include "galaxy/GalacticStructuresGridAdapter.h"
#include "galaxy/GenerateCategory.h"
#include "galaxy/ImagesGridAdapter.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"
#include "scenes/SceneLabels.h"
#include "scenes/UiObject.h"

namespace scenes {
namespace {

using Orvenna::GalaxyScene::ImagesGridAdapter;
using Orvenna::GalaxyScene::S1::Grids::GalacticStructuresGridAdapter;

// The categories the structures view offers, by the records' kind, in button order.
constexpr std::array<const char*, 9> kCategories = {
    "Region",       "Satellite Galaxy", "Emission nebula",
    "Dark nebula",  "Planetary nebula", "Supernova remnant",
    "Nova remnant", "Open cluster",     "Globular cluster"};

constexpr engine::Vector2 kGalaxyCellSize{300, 300};
constexpr int kGalaxyColumns = 3;
// At 300 units a cell, this height covers four rows, or twelve cells, if the grid puts no spacing
// between them.
constexpr float kGalaxyGridHeight = 1200;

// A cell: a button on its root, the picture, the caption pair and the "3D" tag.
engine::GameObject* BuildCellTemplate(const std::string& name, bool withTag) {
    engine::GameObject* cell = engine::GameObject::CreateTemplate(name);
    cell->AddComponent<ui::RectTransform>()->sizeDelta = kGalaxyCellSize;
    cell->AddComponent<ui::Button>();
    AddUi<ui::Image>("Image", cell->transform());
    AddUi<ui::Text>("Text", cell->transform());
    AddUi<ui::RichText>("TextRich", cell->transform());
    if (withTag) {
        AddUi<ui::Text>("3DText", cell->transform());
    }
    return cell;
}

// The grid comes first on the view's object, so that it starts before the view hides itself.
template <class Adapter>
Adapter* MakeGridView(const char* view, engine::Transform* canvas, engine::GameObject* cell) {
    // The object gets the suffixed name, such as "ImagesView", while viewName below keeps the bare
    // "Images", which is the name the opening button passes to Views::Show.
    engine::GameObject* object = MakeUi(std::string(view) + "View", canvas);
    auto* content = MakeUi("Content", object->transform())->GetComponent<ui::RectTransform>();
    auto* grid = object->AddComponent<Adapter>();
    grid->Parameters.itemPrefab = cell;
    grid->Parameters.content = content;
    grid->Parameters.columns = kGalaxyColumns;
    grid->Parameters.viewportHeight = kGalaxyGridHeight;
    auto* shown = object->AddComponent<ui::View>();
    shown->viewName = view;
    shown->showAtStart = false;
    return grid;
}

engine::GameObject* MakeViewButton(const std::string& name, engine::Transform* canvas,
                                   const char* view) {
    engine::GameObject* object = MakeUi(name, canvas);
    object->AddComponent<ui::Image>();
    // The handler copies the pointer and not the characters, so the name must outlive the button;
    // the callers pass constants that last for the whole program.
    object->AddComponent<ui::Button>()->onClick.AddListener([view] { ui::Views::Show(view); });
    return object;
}

// Puts the category component on the grid's own view object. Texts and RichTexts grow together in
// kCategories order, so entry n of each belongs to button n, and that same index goes to
// setCategoryTexts: "Dark nebula" is 3.
GenerateCategory* BuildCategories(engine::Transform* view, GalacticStructuresGridAdapter* grid) {
    auto* categories = view->gameObject()->AddComponent<GenerateCategory>();
    const LabelPair chosen = MakeLabelPair(MakeUi("CategoryName", view)->transform(), "");
    categories->CategoryText = chosen.plain;
    categories->CategoryRichText = chosen.rich;
    engine::Transform* buttons = MakeUi("Categories", view)->transform();
    for (std::size_t index = 0; index < kCategories.size(); ++index) {
        const char* category = kCategories[index];
        engine::GameObject* button = MakeUi(category, buttons);
        const LabelPair label = MakeLabelPair(button->transform(), category);
        categories->Texts.emplace_back(label.plain);
        categories->RichTexts.emplace_back(label.rich);
        button->AddComponent<ui::Button>()->onClick.AddListener(
            [self = engine::Ref<GenerateCategory>(categories),
             cells = engine::Ref<GalacticStructuresGridAdapter>(grid), category, index] {
                // The subset has to be collected before the grid is refilled from it, so this call
                // stays first. It is static and needs no live object, whereas the component and
                // the grid are reached through Refs and skipped once they are gone.
                GenerateCategory::GenerateSubsetTree(category);
                if (GenerateCategory* live = self.get()) {
                    live->setCategoryTexts(static_cast<int>(index));
                }
                if (GalacticStructuresGridAdapter* live = cells.get()) {
                    live->GenerateCategoryItems();
                }
            });
    }
    return categories;
}

}  // namespace

GalaxyGrids BuildGalaxyGrids(engine::Transform* canvas) {
    GalaxyGrids grids;
    grids.structures = MakeGridView<GalacticStructuresGridAdapter>(
        GalacticStructuresView, canvas, BuildCellTemplate("StructureCell", true));
    // Needs the finished grid: the categories attach to its object and their handlers refer to it.
    grids.categories = BuildCategories(grids.structures->transform(), grids.structures);
    MakeViewButton("GalacticStructuresButton", canvas, GalacticStructuresView);
    grids.images =
        MakeGridView<ImagesGridAdapter>(ImagesView, canvas, BuildCellTemplate("ImageCell", false));
    // The images grid keeps a pointer to its opening button; the structures grid is not given one.
    grids.images->ImagesButton = MakeViewButton("ImagesButton", canvas, ImagesView);
    return grids;
}

}  // namespace scenes
