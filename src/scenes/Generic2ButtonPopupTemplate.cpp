#include "scenes/Generic2ButtonPopupTemplate.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "scenes/UiObject.h"

namespace scenes {

namespace {

void AddButton(const std::string& name, engine::Transform* row) {
    engine::GameObject* button = MakeUi(name, row);
    button->AddComponent<ui::Image>();
    button->AddComponent<ui::Button>();
    AddUi<ui::Text>("Label", button->transform());
    AddUi<ui::RichText>("LabelRich", button->transform());
}

}  // namespace

engine::GameObject* BuildGeneric2ButtonPopupTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Generic2ButtonPopup");
    root->AddComponent<ui::RectTransform>();
    root->AddComponent<ui::Popup>()->closeButtons = {"1/4/0", "1/4/1"};
    AddUi<ui::Image>("Background", root->transform());
    engine::Transform* content = MakeUi("Content", root->transform())->transform();
    AddUi<ui::Text>("Title", content);
    AddUi<ui::RichText>("TitleRich", content);
    AddUi<ui::Text>("Message", content);
    AddUi<ui::RichText>("MessageRich", content);
    engine::Transform* row = MakeUi("Buttons", content)->transform();
    AddButton("First", row);
    AddButton("Second", row);
    return root;
}

}  // namespace scenes
