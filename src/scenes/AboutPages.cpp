/*
 * Builds two canvas views in code, the about page and the notifications page, and wires their
 * buttons and switches to the components that act on them. Both views start inactive and are shown
 * by a UI signal that carries the view's own name. Object names hold the about page together: the
 * name derived from a link operation is used to create the button, to fill the social component's
 * fields and to find the button again later. The notifications page is built from a table of rows,
 * while its listener goes on a separate scene object that does not wait for the page to be shown.
 */
#include "scenes/AboutPages.h"

#include <string>
#include <string_view>

#include "extras/AboutMenu.h"
#include "extras/ExtrasNames.h"
#include "extras/Merchandise.h"
#include "extras/NotificationListener.h"
#include "extras/PushTopicSubscriber.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Signals.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"
#include "scenes/SceneLabels.h"
#include "scenes/SearchSceneParts.h"
#include "scenes/UiObject.h"
#include "scenes/WidgetParts.h"
#include "server/BuildSettings.h"

namespace scenes {
namespace {

using searchparts::MakeButton;
using searchparts::MakeToggle;
using searchparts::WhileAlive;

constexpr std::string_view kClick = "click";
constexpr const char* kSupportMailSetting = "support_email";

// A view built hidden: its components start when it is first shown.
engine::GameObject* MakeHiddenView(const char* name, engine::Transform* canvas) {
    // The object's name differs from the view's name: the view "About" sits on the object
    // "AboutPanel".
    engine::GameObject* view = MakeUi(std::string(name) + "Panel", canvas);
    auto* shown = view->AddComponent<ui::View>();
    shown->viewName = name;
    ui::Views::BindShow(shown, appsignals::UI, name, name);
    // Callers add their own components after this, so those land on an object that is already
    // inactive.
    view->SetActive(false);
    return view;
}

// "clickTikTokButton" is the button "TikTokButton".
std::string ButtonName(std::string_view operation) {
    // A name without the prefix passes through unchanged: "EmailButton" starts with "Email", not
    // "click", so it stays as it is. This lets AboutPageButton take either an operation or a plain
    // button name.
    if (operation.substr(0, kClick.size()) == kClick) {
        operation.remove_prefix(kClick.size());
    }
    return std::string(operation);
}

// Unlike MakeHiddenView, this adds no view and binds no signal, so the object stays hidden until
// code that holds its pointer activates it.
engine::GameObject* MakeHidden(const char* name, engine::Transform* parent) {
    engine::GameObject* object = MakeUi(name, parent);
    object->SetActive(false);
    return object;
}

void AddLinkButtons(Orvenna::Social& social, engine::Transform* page) {
    for (const Orvenna::Social::LinkButton& link : Orvenna::Social::LinkButtons()) {
        ui::Button* button = MakeButton(ButtonName(link.operation), page);
        button->onClick.AddListener(WhileAlive(
            &social,
            [operation = link.operation](Orvenna::Social&) { Orvenna::Social::Click(operation); }));
    }
    // These lookups need LinkButtons() to hold operations that yield exactly these names, such as
    // "clickOrvennaButton"; a rename there has to be matched here. They run after the loop because
    // the loop creates the objects.
    social.OrvennaButton = page->Find("OrvennaButton")->gameObject();
    social.HalcyraButton = page->Find("HalcyraButton")->gameObject();
    social.OrvennaVantorButton = page->Find("OrvennaVantorButton")->gameObject();
}

// One row of the notifications page; the menu keeps its parts in the four fields.
struct RowFields {
    const char* name;
    // Pointers to members let the one AddRow fill either the weekly or the daily set of the menu's
    // fields.
    engine::Ref<ui::Text> NotificationMenu::*text;
    engine::Ref<ui::RichText> NotificationMenu::*richText;
    engine::Ref<ui::Image> NotificationMenu::*image;
    engine::Ref<ui::Toggle> NotificationMenu::*toggle;
    void (NotificationMenu::*set)(bool);
    bool initiallyOn;
};

constexpr RowFields kRows[] = {
    {"WeeklyRow", &NotificationMenu::WeeklyPlanetsText, &NotificationMenu::WeeklyPlanetsRichText,
     &NotificationMenu::WeeklyPlanetsImage, &NotificationMenu::WeeklyToggle,
     &NotificationMenu::SetWeeklyPlanets, true},
    {"DailyRow", &NotificationMenu::DailyPlanetsText, &NotificationMenu::DailyPlanetsRichText,
     &NotificationMenu::DailyPlanetsImage, &NotificationMenu::DailyToggle,
     &NotificationMenu::SetDailyPlanets, false},
};

void AddRow(NotificationMenu& menu, engine::Transform* page, const RowFields& fields) {
    engine::GameObject* row = MakeUi(fields.name, page);
    const LabelPair labels = MakeLabelPair(row->transform(), "");
    menu.*fields.text = labels.plain;
    menu.*fields.richText = labels.rich;
    menu.*fields.image = AddUi<ui::Image>("StateImage", row->transform());
    ui::Toggle* toggle = MakeToggle("Toggle", row->transform());
    // Set without notifying and before the listener below is added, so building a row does not
    // call the menu's setter as if the user had made a choice.
    toggle->SetIsOnWithoutNotify(fields.initiallyOn);
    menu.*fields.toggle = toggle;
    widgets::ColourLabelsByToggle(labels.plain, labels.rich, toggle);
    // The setter is copied into the listener; a change of the weekly switch to off ends up as
    // SetWeeklyPlanets(false) on the menu.
    toggle->onValueChanged.AddListener(WhileAlive(
        &menu, [set = fields.set](NotificationMenu& live, bool on) { (live.*set)(on); }));
}

void AddNotificationListener(engine::Scene& scene) {
    // Shares its name with the view but not with the view's object, which is called
    // "NotificationsPanel".
    engine::GameObject* object = engine::GameObject::Create(NotificationsView, &scene);
    auto* listener = object->AddComponent<NotificationListener>();
    object->AddComponent<PushTopicSubscriber>();
    ui::Signals::Bind(listener, extras::names::WeeklyOn,
                      WhileAlive(listener, [](NotificationListener& live) { live.WeeklyOn(); }));
    ui::Signals::Bind(listener, extras::names::WeeklyOff,
                      WhileAlive(listener, [](NotificationListener& live) { live.WeeklyOff(); }));
}

}  // namespace

Orvenna::Social* BuildAboutPage(engine::Transform* canvas) {
    engine::GameObject* view = MakeHiddenView(AboutView, canvas);
    auto* social = view->AddComponent<Orvenna::Social>();
    social->Email = BuildSettings::Get(kSupportMailSetting);
    AddLinkButtons(*social, view->transform());
    auto* extras = view->AddComponent<AboutMenu>();
    // Both components point at the same three hidden objects, so a change made through one is seen
    // by the other.
    social->Review = extras->Review = MakeHidden("Review", view->transform());
    social->Badge = extras->Badge = MakeHidden("Badge", view->transform());
    social->Space = extras->Space = MakeHidden("Space", view->transform());

    MakeButton(EmailButton, view->transform())
        ->onClick.AddListener(
            WhileAlive(social, [](Orvenna::Social& live) { live.EmailUs(SupportMailSubject); }));
    ui::Button* shop = MakeButton(MerchandiseButton, view->transform());
    auto* merchandise = shop->gameObject()->AddComponent<Merchandise>();
    shop->onClick.AddListener(
        WhileAlive(merchandise, [](Merchandise& live) { live.RedbubbleMerch(); }));
    return social;
}

// Matches by object name alone, so "Review" finds the hidden object of that name although it is
// not a button.
engine::GameObject* AboutPageButton(const Orvenna::Social& page, std::string_view operation) {
    engine::Transform* found = page.transform()->Find(ButtonName(operation));
    return found ? found->gameObject() : nullptr;
}

NotificationMenu* BuildNotificationsPage(engine::Scene& scene, engine::Transform* canvas) {
    engine::GameObject* view = MakeHiddenView(NotificationsView, canvas);
    auto* menu = view->AddComponent<NotificationMenu>();
    menu->GreenImage = engine::MakeSprite("green");
    menu->RedImage = engine::MakeSprite("red");
    for (const RowFields& row : kRows) {
        AddRow(*menu, view->transform(), row);
    }
    AddNotificationListener(scene);
    return menu;
}

}  // namespace scenes
