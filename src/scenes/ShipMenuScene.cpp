#include "scenes/ShipMenuScene.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiObject.h"

namespace scenes {
namespace {

// The tap shows the panel first, so that the picker's controls are awake when it opens.
void BindOpening(ShipMenu& menu) {
    engine::Ref<engine::GameObject> background(menu.colorPicker.background);
    engine::Ref<engine::GameObject> area(menu.colorPicker.area);
    engine::Ref<ColorPickerUtil::ColorPickingButton> opener(menu.colorPickingButton);
    menu.customColorButton->onClick.AddListener([background, area, opener] {
        if (!background || !area || !opener) {
            return;
        }
        background->SetActive(true);
        area->SetActive(true);
        opener->OnColorPickerOpen();
    });
}

}  // namespace

ShipMenu BuildShipMenu(engine::Scene& scene) {
    ShipMenu menu;
    engine::GameObject* canvas = engine::GameObject::Create("ShipMenuCanvas", &scene);
    canvas->AddComponent<ui::RectTransform>();
    canvas->AddComponent<ui::Canvas>();
    engine::GameObject* button = MakeUi("CustomColorButton", canvas->transform());
    button->GetComponent<ui::RectTransform>()->anchoredPosition = {0, -800};
    menu.customColorButton = button->AddComponent<ui::Button>();
    engine::GameObject* preview = MakeUi("CustomColorPreview", button->transform());
    auto* previewImage = preview->AddComponent<ui::Image>();
    previewImage->color = engine::Color::white();
    menu.colorPickingButton = button->AddComponent<ColorPickerUtil::ColorPickingButton>();
    menu.colorPickingButton->targetGraphic = previewImage;
    // Built after the opener so that the panel draws over the menu.
    menu.colorPicker = BuildColorPickerPanel(canvas->transform());
    menu.colorPickingButton->colorPicker = menu.colorPicker.picker;
    BindOpening(menu);
    return menu;
}

void BuildShipMenuScene(engine::Scene& scene) {
    BuildShipMenu(scene);
}

}  // namespace scenes
