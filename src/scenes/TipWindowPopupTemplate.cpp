/*
 * Assembles the popup of the discovery tips and records its labels and button in a PopupLabels set
 * that is stored on the root. Child order matters, since the close button is found by a path of
 * child indexes. A text exists as a plain and a rich label, and the pair is handed to the language
 * check.
 */
#include "scenes/TipWindowPopupTemplate.h"

#include <string>
#include <utility>

#include "core/PopupLabels.h"
#include "platform/engine/TemplateParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "scenes/LanguageCheck.h"
#include "scenes/UiObject.h"

namespace scenes {

engine::GameObject* BuildTipWindowPopupTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("TipWindowPopup");
    root->AddComponent<ui::RectTransform>();
    // Read from the root: child 1 is the content, its child 4 the button row, and the row's child
    // 0 the button.
    root->AddComponent<ui::Popup>()->closeButtons = {"1/4/0"};
    AddUi<ui::Image>("Background", root->transform());
    engine::Transform* content = MakeUi("Content", root->transform())->transform();
    PopupLabels parts;
    parts.title = AddUi<ui::Text>("Title", content);
    parts.titleRich = AddUi<ui::RichText>("TitleRich", content);
    AddLanguageCheck(root, parts.title.get(), parts.titleRich.get());
    // The rich body comes before the plain one, the reverse of the title pair; swapping them would
    // exchange indexes 2 and 3.
    parts.bodyRich = AddUi<ui::RichText>("BodyRich", content);
    parts.body = AddUi<ui::Text>("Body", content);
    AddLanguageCheck(root, parts.body.get(), parts.bodyRich.get());
    engine::Transform* row = MakeUi("Buttons", content)->transform();
    engine::GameObject* button = MakeUi("Ok", row);
    button->AddComponent<ui::Image>();
    button->AddComponent<ui::Button>();
    parts.button = button;
    AddUi<ui::Image>("Icon", button->transform());
    parts.buttonLabel = AddUi<ui::Text>("Label", button->transform());
    parts.buttonLabelRich = AddUi<ui::RichText>("LabelRich", button->transform());
    AddLanguageCheck(root, parts.buttonLabel.get(), parts.buttonLabelRich.get());
    CheckLanguageWhenEnabled(root);
    // Comes last because the move empties parts, which the language checks above still read.
    root->AddComponent<engine::TemplateParts<PopupLabels>>(std::move(parts));
    return root;
}

}  // namespace scenes
