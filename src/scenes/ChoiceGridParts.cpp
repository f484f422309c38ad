/*
 * Builds the pieces that choice grids are put together from: a cell template, the content area
 * with its layout settings, buttons, a progress panel and a tap that opens a scene. SetUpGrid
 * calls CellTemplate itself and stores the result in the list parameters, while the other
 * functions stand alone. Nothing is kept between calls.
 */
#include "scenes/ChoiceGridParts.h"

#include "flight/ChoiceGridKeys.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiObject.h"

namespace scenes::choicegrid {
namespace {

namespace paths = choicegrids::paths;

constexpr engine::Vector2 kCellSize{260, 260};
constexpr int kColumns = 2;
constexpr float kGridHeight = 600;
constexpr const char* kIconContainer = "IconContainer";

// Returns the text after the last slash, so "a/b" gives "b"; a path without a slash comes back
// whole.
std::string LastPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

engine::GameObject* CellTemplate(const std::string& name) {
    engine::GameObject* cell = engine::GameObject::CreateTemplate(name);
    cell->AddComponent<ui::RectTransform>()->sizeDelta = kCellSize;
    cell->AddComponent<ui::Image>();
    cell->AddComponent<ui::Button>();
    AddUi<ui::Image>(std::string(paths::BGImageCyan), cell->transform());
    // Starts inactive because the menu summaries take an active green background as the sign of a
    // chosen cell.
    AddUi<ui::Image>(std::string(paths::BGImageGreen), cell->transform())
        ->gameObject()
        ->SetActive(false);
    AddUi<ui::RichText>(std::string(paths::LabelTMPText), cell->transform());
    AddUi<ui::Text>(std::string(paths::LabelText), cell->transform());
    engine::GameObject* icons = MakeUi(kIconContainer, cell->transform());
    // The parent object already supplies the container part of the path, so these two are named by
    // the last part alone. A lookup by the full path works only while its leading part matches
    // kIconContainer.
    AddUi<ui::Image>(LastPart(paths::Icon), icons->transform());
    AddUi<ui::Image>(LastPart(paths::IconLock), icons->transform());
    return cell;
}

void SetUpGrid(lists::ListParams& parameters, engine::GameObject* area, const std::string& cell) {
    parameters.itemPrefab = CellTemplate(cell);
    parameters.content = MakeUi("Content", area->transform())->GetComponent<ui::RectTransform>();
    parameters.columns = kColumns;
    parameters.viewportHeight = kGridHeight;
}

ui::Button* MakeButton(const std::string& name, engine::Transform* parent, bool shown) {
    engine::GameObject* object = MakeUi(name, parent);
    object->AddComponent<ui::Image>();
    auto* button = object->AddComponent<ui::Button>();
    object->SetActive(shown);
    return button;
}

ui::RichText* MakeProgressPanel(engine::Transform* parent) {
    engine::GameObject* panel = MakeUi("ProgressPanel", parent);
    auto* label = AddUi<ui::RichText>("ProgressText", panel->transform());
    // Hiding the panel hides the label inside it, so showing progress means activating the label's
    // parent, not just setting the text.
    panel->SetActive(false);
    return label;
}

// A null button, or an object without a Button component, is left unbound without an error.
void BindSceneOpener(engine::GameObject* button, SceneGlobals& moves, const char* scene) {
    auto* tap = button != nullptr ? button->GetComponent<ui::Button>() : nullptr;
    if (tap == nullptr) {
        return;
    }
    // The weak reference makes a tap do nothing once the SceneGlobals is gone. The scene name is
    // kept as a bare pointer, so it must outlive the button, as a string constant does.
    tap->onClick.AddListener([live = engine::Ref<SceneGlobals>(&moves), scene] {
        if (SceneGlobals* globals = live.get()) {
            globals->LoadScene(scene);
        }
    });
}

}  // namespace scenes::choicegrid
