/*
 * Builds a row template for lists: a button root with a title bar above a line of extra
 * information. The caller's arguments decide what that line holds, a type entry, a set of counted
 * badges, both or neither.
 */
#include "scenes/ExploreListRows.h"

#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/UiObject.h"

namespace scenes {

engine::GameObject* BuildListRowTemplate(const std::string& name,
                                         std::span<const char* const> badges, bool withTypeLine) {
    engine::GameObject* row = engine::GameObject::CreateTemplate(name);
    row->AddComponent<ui::RectTransform>()->sizeDelta = {900, 160};
    row->AddComponent<ui::Button>();
    row->AddComponent<ui::VerticalLayoutGroup>();
    engine::Transform* title = MakeUi("TitleBar", row->transform())->transform();
    AddUi<ui::RichText>("LabelTMPText", title);
    AddUi<ui::Text>("LabelText", title);
    engine::Transform* icon = AddUi<ui::Image>("TypeImage", title)->transform();
    // Both overlays are children of the icon, so they move and hide with it.
    AddUi<ui::Image>("TypeImageAbove", icon);
    AddUi<ui::Image>("TypeImageBelow", icon);
    engine::Transform* extra = MakeUi("ExtraInfo", row->transform())->transform();
    extra->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    if (withTypeLine) {
        engine::Transform* type = MakeUi("ObjectType", extra)->transform();
        AddUi<ui::Text>("ObjectTypeText", type);
        AddUi<ui::RichText>("ObjectTypeTMPText", type);
    }
    // Each string becomes the badge object's name, so code that looks a badge up must use the same
    // text. An empty span adds no badges.
    for (const char* kind : badges) {
        engine::GameObject* badge = MakeUi(kind, extra);
        badge->AddComponent<ui::HorizontalLayoutGroup>();
        AddUi<ui::Text>("Count", badge->transform());
        // Hidden at first, so a row shows a badge only after something activates it; setting the
        // count is not enough.
        badge->SetActive(false);
    }
    return row;
}

}  // namespace scenes
