/*
 * Builds the two-button popup template as a fixed tree of children that is addressed by index.
 * Labels come in plain and rich pairs, each registered on the root for the language check, so the
 * order of the calls below decides the paths by which a child is found.
 */
#include "scenes/Generic2ButtonPopupTemplate.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "scenes/LanguageCheck.h"
#include "scenes/UiObject.h"

namespace scenes {

namespace {

// One label pair of the popup, plain then rich under parent, checked for the UI language.
void AddLabelPair(engine::GameObject* root, engine::Transform* parent, const std::string& plain,
                  const std::string& rich) {
    // The plain label gets its own statement so that it becomes the earlier child; as two
    // arguments of one call, the order of creation would be unspecified.
    ui::Text* text = AddUi<ui::Text>(plain, parent);
    AddLanguageCheck(root, text, AddUi<ui::RichText>(rich, parent));
}

void AddButton(engine::GameObject* root, const std::string& name, engine::Transform* row) {
    engine::GameObject* button = MakeUi(name, row);
    button->AddComponent<ui::Image>();
    button->AddComponent<ui::Button>();
    AddLabelPair(root, button->transform(), "Label", "LabelRich");
}

}  // namespace

engine::GameObject* BuildGeneric2ButtonPopupTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Generic2ButtonPopup");
    root->AddComponent<ui::RectTransform>();
    // Paths of child indices from the root: "1/4/0" is Content (1), then Buttons (4, after the two
    // label pairs at 0 to 3), then First (0). Adding a child before any of these shifts the path.
    root->AddComponent<ui::Popup>()->closeButtons = {"1/4/0", "1/4/1"};
    AddUi<ui::Image>("Background", root->transform());
    engine::Transform* content = MakeUi("Content", root->transform())->transform();
    AddLabelPair(root, content, "Title", "TitleRich");
    AddLabelPair(root, content, "Message", "MessageRich");
    engine::Transform* row = MakeUi("Buttons", content)->transform();
    AddButton(root, "First", row);
    AddButton(root, "Second", row);
    CheckLanguageWhenEnabled(root);
    return root;
}

}  // namespace scenes
