// The component list: one item per body the selection shows, the compare-button rule and the
// scroll to the sections an item opens.

#include <algorithm>

#include "core/CommonGlobals.h"
#include "panels/ComponentKinds.h"
#include "panels/InfoPanel.h"
#include "panels/InfoPanelParts.h"
#include "panels/PanelShared.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ColorUtility.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace Orvenna {

namespace {

constexpr const char* kMassCenter = "Mass Center";
constexpr const char* kNatural = "Natural";
constexpr const char* kWhiteDwarfColour = "#4A79FF";
// Icons that stand for the planets the orbit diagram draws its own way.
constexpr const char* kOwnDiagramIcons[] = {"icon_moon", "icon_earth", "icon_jupiter"};
// The scroll: after a short wait, this far down in about half a second.
constexpr float kScrollDelay = 0.2f;
constexpr float kScrollDistance = 600.0f;
constexpr float kScrollSpeed = 2.0f;
// Content shorter than this does not scroll.
constexpr float kScrollableHeight = 100.0f;

// Gives the recursive walks an empty list for a missing one, so they need no null test. The result
// is a reference, so the list passed in must outlive its use.
const std::vector<ComponentPtr>& Listed(const NullableList<ComponentPtr>& list) {
    static const std::vector<ComponentPtr> none;
    return list ? *list : none;
}

bool HasMoons(const SystemComponent& c) {
    return c.MOONCHILDREN && !c.MOONCHILDREN->empty();
}

}  // namespace

// Walks the whole tree, children and moons included, and shows the button once a body with the
// selected name is found that is not a mass centre. It does not hide the button, so the state from
// before the call remains when nothing matches.
void InfoPanel::ComponentParse(const std::vector<ComponentPtr>& sc) {
    for (const ComponentPtr& c : sc) {
        if (!c) {
            continue;
        }
        if (c->NAME == CommonGlobals::CurrentName && c->TYPE != kMassCenter) {
            panels::SetShown(CompareButton, true);
        }
        ComponentParse(Listed(c->CHILDREN));
        ComponentParse(Listed(c->MOONCHILDREN));
    }
}

// Walks the tree with each parent before its children. For every body it adds a list item, opens
// the body's sections directly, or does neither. massCenter is the body whose children sc holds
// and may be null, in which case the parent name is empty text.
void InfoPanel::ComponentsParse(const std::vector<ComponentPtr>& sc, ComponentPtr massCenter) {
    const ObjectInfo* record = Record();
    if (record == nullptr) {
        return;
    }
    const NullableString& selected = CommonGlobals::CurrentName;
    const bool wholeSystem = selected == record->NAME;
    const NullableString parentName = massCenter ? massCenter->NAME : NullableString("");
    for (const ComponentPtr& c : sc) {
        if (!c) {
            continue;
        }
        const bool massCentre = c->TYPE == kMassCenter;
        const bool natural = c->TYPE == kNatural;
        // Which bodies may be listed at all: ordinary ones; natural satellites when a single body
        // is selected, or when marked MAIN in the whole-system view; and mass centres that have a
        // pair type and a parent.
        const bool listable = (!massCentre && !natural) || (natural && !wholeSystem) ||
                              (natural && c->MAIN && wholeSystem) ||
                              (massCentre && panels::IsSet(c->PAIRTYPE) && massCenter);
        // A listable body gets an item when the whole system or its direct parent is selected, or
        // when it is the selection itself and has moons. Selecting a planet with two moons thus
        // gives three items, the planet and both moons, while a selected planet without moons gets
        // none and opens its sections below.
        const bool getsItem =
            listable && (((wholeSystem || selected == parentName) && !massCentre) ||
                         (c->NAME == selected && HasMoons(*c)));
        if (getsItem) {
            AddComponentItem(c, massCenter);
        } else if (c->NAME == selected) {
            // Hidden before the recursion on purpose of order: if a child of this body gets an
            // item further down, AddComponentItem shows the section again.
            panels::SetShown(ComponentsSection, false);
            CreateComponentInfo(c, massCenter);
        }
        // The recursion does not depend on whether this body got an item, so a selection deep in
        // the tree is still reached. The body becomes the parent of both lists.
        ComponentsParse(Listed(c->CHILDREN), c);
        ComponentsParse(Listed(c->MOONCHILDREN), c);
    }
}

void InfoPanel::AddComponentItem(const ComponentPtr& c, const ComponentPtr& parent) {
    if (!ComponentItemTemplate || !ComponentsContent) {
        return;
    }
    engine::GameObject* item = engine::GameObject::Instantiate(ComponentItemTemplate.get(),
                                                               ComponentsContent->transform());
    item->SetActive(true);
    panels::SetShown(ComponentsSection, true);
    // The click comes later, when the panel or the item may be gone, so the listener holds
    // references it can test. It copies c and parent because those parameters are themselves
    // references.
    engine::Ref<InfoPanel> self(this);
    engine::Ref<engine::GameObject> itemRef(item);
    if (auto* button = item->GetComponent<ui::Button>()) {
        button->onClick.AddListener([self, c, parent, itemRef] {
            if (self && itemRef) {
                self->OnComponentClicked(c, parent, itemRef.get());
            }
        });
    }
    auto* icon = ChildComponent<ui::Image>(item, ItemIconChild);
    auto* name = ChildComponent<ui::Text>(item, ItemNameChild);
    auto* richName = ChildComponent<ui::RichText>(item, ItemRichNameChild);
    if (icon != nullptr) {
        if (auto* rect = icon->gameObject()->GetComponent<ui::RectTransform>()) {
            // The size offset starts at zero and stays there unless CheckComponent sets it for a
            // chosen icon.
            rect->sizeDelta = {0, 0};
        }
    }
    if (name != nullptr) {
        name->text = c->NAME.value_or("");
        name->color = engine::Color(1, 1, 1, 1);
    }
    if (richName != nullptr) {
        richName->SetText(c->NAME.value_or(""));
    }
    CommonGlobals::IsRegularTextLanguage(name ? name->gameObject() : nullptr,
                                         richName ? richName->gameObject() : nullptr);
    SetComponentIcon(*c, icon);
    // DeselectAllComponents and CheckComponents work from this list, so an item left out of it
    // would keep its mark and would not count for the section's visibility.
    InfoPanelComponents.emplace_back(item);
}

void InfoPanel::SetComponentIcon(const SystemComponent& c, ui::Image* icon) {
    // The record is used without a test. Callers must make sure there is one, as ComponentsParse
    // does before it adds items.
    const panels::ItemIcon choice = panels::ChooseItemIcon(c, *Record());
    if (choice.hasIcon && icon != nullptr) {
        CheckComponent(icon, choice.name, choice.sizeDelta, choice.isMoon);
    }
    // The base colour is the starting value. White and WhiteDwarf replace it, and FromBase keeps
    // it.
    engine::Color colour = CommonGlobals::GetColor(c.BASE1);
    switch (choice.colour) {
        case panels::ItemIcon::Colour::White:
            colour = engine::Color(1, 1, 1, 1);
            break;
        case panels::ItemIcon::Colour::WhiteDwarf:
            engine::ColorUtility::TryParseHtmlString(kWhiteDwarfColour, colour);
            break;
        case panels::ItemIcon::Colour::FromBase:
            break;
    }
    if (icon != nullptr) {
        icon->color = colour;
    }
}

void InfoPanel::CheckComponent(ui::Image* image, const std::string& imageName, int sizeDelta,
                               bool isMoon) {
    if (image == nullptr) {
        return;
    }
    CommonGlobals* globals = CommonGlobals::Instance();
    engine::SpritePtr sprite =
        globals->GetObjectSprite(globals->BillboardSprites, imageName, isMoon);
    image->sprite = sprite;
    const bool ownDiagram =
        std::any_of(std::begin(kOwnDiagramIcons), std::end(kOwnDiagramIcons),
                    [&imageName](const char* name) { return imageName == name; });
    // The sprite is also passed on to the panel's satellite image, except for the three icons
    // listed above. With several items the last one that qualifies stays there.
    if (!ownDiagram && PlanetSatelliteImage) {
        PlanetSatelliteImage->sprite = sprite;
    }
    if (auto* rect = image->gameObject()->GetComponent<ui::RectTransform>()) {
        rect->sizeDelta = {static_cast<float>(sizeDelta), static_cast<float>(sizeDelta)};
    }
}

void InfoPanel::CheckComponents() {
    // Looks only at the number of items, so it overrides whatever visibility ComponentsParse left
    // behind.
    panels::SetShown(ComponentsSection, !InfoPanelComponents.empty());
}

void InfoPanel::DeselectAllComponents() {
    for (const ObjectRef& item : InfoPanelComponents) {
        if (item) {
            engine::Transform* mark = item->transform()->GetChild(ItemMarkChild);
            panels::SetShown(mark ? mark->gameObject() : nullptr, false);
        }
    }
}

void InfoPanel::OnComponentClicked(const ComponentPtr& c, const ComponentPtr& parent,
                                   engine::GameObject* item) {
    // Clears every mark first, the clicked item's included, so the new mark has to be set
    // afterwards.
    DeselectAllComponents();
    engine::Transform* mark = item->transform()->GetChild(ItemMarkChild);
    panels::SetShown(mark ? mark->gameObject() : nullptr, true);
    CreateComponentInfo(c, parent);
    StartCoroutine(ScrollDown());
}

engine::Routine InfoPanel::ScrollDown() {
    co_await engine::WaitForSeconds{kScrollDelay};
    ui::RectTransform* content = InfoPanelContent.get();
    const ObjectInfo* record = Record();
    if (content == nullptr || record == nullptr) {
        co_return;
    }
    // Read after the wait, so the movement begins where the content stands then, not where it
    // stood at the click.
    const engine::Vector2 start = content->anchoredPosition;
    engine::Vector2 target = start + engine::Vector2(0, kScrollDistance);
    // Here the target is the content's own size, not an offset of 600 from the start.
    if (record->NAME == kSolarSystem) {
        target = content->sizeDelta;
    }
    float t = 0;
    while (t < 1) {
        // At time scale 1 and 60 frames a second each step adds 2/60, about 0.033, so t reaches 1
        // after about 30 frames. The last step can pass 1, which is why the position uses a
        // clamped t.
        t += engine::Time::deltaTime() * engine::Time::timeScale() * kScrollSpeed;
        // The content may have gone with its panel while the routine waited.
        if (!InfoPanelContent) {
            co_return;
        }
        // Tested in each frame, so content that grows tall enough during the scroll joins in at
        // the position that t has reached by then.
        if (content->sizeDelta.y > kScrollableHeight) {
            content->anchoredPosition = start + (target - start) * std::clamp(t, 0.0f, 1.0f);
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace Orvenna
