#include "scenes/TipWindowPopupTemplate.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "scenes/UiObject.h"

namespace scenes {

engine::GameObject* BuildTipWindowPopupTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("TipWindowPopup");
    root->AddComponent<ui::RectTransform>();
    root->AddComponent<ui::Popup>()->closeButtons = {"1/4/0"};
    AddUi<ui::Image>("Background", root->transform());
    engine::Transform* content = MakeUi("Content", root->transform())->transform();
    AddUi<ui::Text>("Title", content);
    AddUi<ui::RichText>("TitleRich", content);
    AddUi<ui::RichText>("BodyRich", content);
    AddUi<ui::Text>("Body", content);
    engine::Transform* row = MakeUi("Buttons", content)->transform();
    engine::GameObject* button = MakeUi("Ok", row);
    button->AddComponent<ui::Image>();
    button->AddComponent<ui::Button>();
    AddUi<ui::Image>("Icon", button->transform());
    AddUi<ui::Text>("Label", button->transform());
    AddUi<ui::RichText>("LabelRich", button->transform());
    return root;
}

}  // namespace scenes
