#include "scenes/Generic2ButtonPopupTemplate.h"

#include <string>

#include "core/PrefabCheckLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/EnableTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "scenes/UiObject.h"

namespace scenes {

namespace {

// One label pair of the popup, plain then rich under parent, checked for the UI language by a
// check on the popup's root.
void AddLabelPair(engine::GameObject* root, engine::Transform* parent, const std::string& plain,
                  const std::string& rich) {
    auto* check = root->AddComponent<PrefabCheckLanguage>();
    check->text = AddUi<ui::Text>(plain, parent);
    check->richText = AddUi<ui::RichText>(rich, parent);
}

void AddButton(engine::GameObject* root, const std::string& name, engine::Transform* row) {
    engine::GameObject* button = MakeUi(name, row);
    button->AddComponent<ui::Image>();
    button->AddComponent<ui::Button>();
    AddLabelPair(root, button->transform(), "Label", "LabelRich");
}

// Each time a copy is shown, its filled labels are fixed for the UI language.
void CheckLanguageWhenShown(engine::GameObject* root) {
    root->AddComponent<ui::EnableTrigger>()->onEnable.AddListener([](ui::EnableTrigger& shown) {
        for (PrefabCheckLanguage* check :
             shown.gameObject()->GetComponents<PrefabCheckLanguage>()) {
            check->CheckLanguage();
        }
    });
}

}  // namespace

engine::GameObject* BuildGeneric2ButtonPopupTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Generic2ButtonPopup");
    root->AddComponent<ui::RectTransform>();
    root->AddComponent<ui::Popup>()->closeButtons = {"1/4/0", "1/4/1"};
    AddUi<ui::Image>("Background", root->transform());
    engine::Transform* content = MakeUi("Content", root->transform())->transform();
    AddLabelPair(root, content, "Title", "TitleRich");
    AddLabelPair(root, content, "Message", "MessageRich");
    engine::Transform* row = MakeUi("Buttons", content)->transform();
    AddButton(root, "First", row);
    AddButton(root, "Second", row);
    CheckLanguageWhenShown(root);
    return root;
}

}  // namespace scenes
