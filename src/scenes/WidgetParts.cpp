/*
 * Puts small behaviours on UI elements that already exist: a component is added to the element or
 * to a new child of it, then tied to the element's events. Nearly every listener goes through
 * OnLive, so a widget destroyed before its toggle or button is simply skipped. Starting looks are
 * set directly when a widget is built, because the listeners run only on later events.
 */
#include "scenes/WidgetParts.h"

#include "extras/ChangeBackgroundColor.h"
#include "extras/RandomEnableAnimator.h"
#include "extras/SearchFilterDropDown.h"
#include "extras/ShakeButton.h"
#include "extras/ToggleTextColor.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EnableTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/SelectableAnimator.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/UiObject.h"

namespace scenes::widgets {
namespace {

// A call of action on the component while it lives.
template <class T, class Action>
auto OnLive(T* target, Action action) {
    // The lambda keeps a Ref instead of the raw pointer, so an event raised after the component is
    // gone does nothing. Its open parameter list drops whatever the event passes, which lets one
    // helper serve clicks and value changes alike.
    return [self = engine::Ref<T>(target), action](auto&&...) {
        if (T* live = self.get()) {
            action(*live);
        }
    };
}

// The colour switch flips on each call, so it follows the toggle's value instead: a toggle set
// again to the value it has raises nothing, and a silent change before binding is caught here.
void FollowToggle(ToggleTextColor* colour, ui::Toggle* toggle) {
    if (toggle->isOn() != colour->isOn) {
        colour->Toggle();
    }
    // The test inside guards against a flip the wrong way: an on event that finds the colour
    // already on would otherwise turn it off.
    toggle->onToggleOn.AddListener(OnLive(colour, [](ToggleTextColor& live) {
        if (!live.isOn) {
            live.Toggle();
        }
    }));
    toggle->onToggleOff.AddListener(
        OnLive(colour, [](ToggleTextColor& live) { live.ToggleOFF(); }));
}

}  // namespace

SearchFilterDropDown* AddDropDownArrow(ui::Toggle* toggle) {
    engine::GameObject* arrow = MakeUi("Arrow", toggle->transform());
    arrow->AddComponent<ui::Image>()->sprite = engine::MakeSprite("DropDownArrow");
    auto* dropDown = arrow->AddComponent<SearchFilterDropDown>();
    dropDown->ResetImage();
    // FlipImage turns the arrow from wherever it stands, so the reset above has to come first to
    // give the flips a known start.
    toggle->onValueChanged.AddListener(
        OnLive(dropDown, [](SearchFilterDropDown& live) { live.FlipImage(); }));
    return dropDown;
}

void ColourLabelsByToggle(ui::Text* plain, ui::RichText* rich, ui::Toggle* toggle) {
    // The cast to the common base lets one loop serve both label types. Each label present gets
    // its own colour component, since that component sits on the label's object.
    for (engine::Component* label :
         {static_cast<engine::Component*>(plain), static_cast<engine::Component*>(rich)}) {
        if (label != nullptr) {
            FollowToggle(label->gameObject()->AddComponent<ToggleTextColor>(), toggle);
        }
    }
}

ChangeBackgroundColor* AddChoiceBackground(ui::Toggle* toggle) {
    engine::GameObject* object = toggle->gameObject();
    // An image already on the toggle is kept, so the colours act on that one.
    if (object->GetComponent<ui::Image>() == nullptr) {
        object->AddComponent<ui::Image>();
    }
    auto* background = object->AddComponent<ChangeBackgroundColor>();
    background->text = object->GetComponentInChildren<ui::Text>(true);
    background->richText = object->GetComponentInChildren<ui::RichText>(true);
    background->GrayTextColor();
    toggle->onToggleOn.AddListener(
        OnLive(background, [](ChangeBackgroundColor& live) { live.GreenTextColor(); }));
    toggle->onToggleOff.AddListener(
        OnLive(background, [](ChangeBackgroundColor& live) { live.GrayTextColor(); }));
    return background;
}

ShakeButton* AddShake(ui::Button* button) {
    engine::GameObject* object = button->gameObject();
    auto* shake = object->AddComponent<ShakeButton>();
    shake->animator = object->AddComponent<ui::SelectableAnimator>();
    // EnableTrigger turns each showing of the object into an event, which is how the shake starts
    // again after an earlier click stopped it.
    object->AddComponent<ui::EnableTrigger>()->onEnable.AddListener(
        OnLive(shake, [](ShakeButton& live) { live.EnableAnimation(); }));
    button->onClick.AddListener(OnLive(shake, [](ShakeButton& live) { live.DisableAnimation(); }));
    return shake;
}

engine::GameObject* AddPulsingHint(engine::GameObject* button) {
    engine::GameObject* hint = MakeUi("Hint", button->transform());
    // The first sibling is drawn before the others, so the hint lies behind the button's other
    // children.
    hint->transform()->SetSiblingIndex(0);
    hint->AddComponent<ui::Image>()->sprite = engine::MakeSprite("RollHint");
    hint->AddComponent<engine::Animator>();
    hint->AddComponent<RandomEnableAnimator>();
    hint->SetActive(false);
    return hint;
}

}  // namespace scenes::widgets
