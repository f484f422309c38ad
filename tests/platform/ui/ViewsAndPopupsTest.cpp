/*
 * Checks popups and views, which are driven by name from code or through signals. Popups::Register
 * keeps a template and Get makes a hidden instance of it, so its texts can be filled in before
 * Show; Popups::Show makes and shows one in a single call. Views are objects already in the scene,
 * and Views shows them and steps back through those shown. The popup tests reach labels and
 * buttons by child index, so they depend on the order in which MakePopupTemplate adds children.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/engine/Find.h"
#include "platform/engine/Loop.h"
#include "platform/ui/Button.h"
#include "platform/ui/EnableTrigger.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Popups.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"

namespace {

using ViewsAndPopupsTest = UiTest;

// A popup template as scene data makes it: child 1 holds a title label and an OK button.
engine::GameObject* MakePopupTemplate() {
    auto* root = engine::GameObject::CreateTemplate("Generic1ButtonPopup");
    // The path counts children from 0: "1/1" is Content, then Ok. Neither exists yet at this
    // point, so the path can only be followed later. A child added ahead of either one would shift
    // it to another object.
    root->AddComponent<ui::Popup>()->closeButtons = {"1/1"};
    engine::GameObject::Create("Background", root->transform());
    auto* content = engine::GameObject::Create("Content", root->transform());
    engine::GameObject::Create("Title", content->transform())->AddComponent<ui::Text>();
    engine::GameObject::Create("Ok", content->transform())->AddComponent<ui::Button>();
    return root;
}

ui::Text* TitleOf(const ui::Popup* popup) {
    // Child 1 is Content and its child 0 is Title, numbered as in closeButtons. The popup may be
    // const, but the label is returned writable, so this serves for both filling and reading.
    return popup->ChildAt({1, 0})->GetComponent<ui::Text>();
}

TEST_F(ViewsAndPopupsTest, EachPopupIsAFreshHiddenInstanceOfItsTemplate) {
    ui::Popups::Register("Generic1ButtonPopup", MakePopupTemplate());

    ui::Popup* first = ui::Popups::Get("Generic1ButtonPopup");
    ui::Popup* second = ui::Popups::Get("Generic1ButtonPopup");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->isVisible());

    TitleOf(first)->text = "Server is down";
    first->Show();

    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    // The text was filled in on the first instance only, so the copies do not share a label.
    EXPECT_EQ(TitleOf(second)->text, "");
}

// A listener bound on the template hears each copy as it turns on, with the copy's own trigger:
// once as it is made, again each time it is shown, never for the template or a hidden copy.
TEST_F(ViewsAndPopupsTest, AnEnableTriggerOnATemplateTellsOfTheCopyEachTimeItTurnsOn) {
    engine::GameObject* original = MakePopupTemplate();
    std::vector<std::string> heard;
    original->AddComponent<ui::EnableTrigger>()->onEnable.AddListener(
        [&heard](ui::EnableTrigger& trigger) {
            // Reads the title at the moment the trigger fires, so each entry tells what the copy
            // held when it turned on.
            heard.push_back(TitleOf(trigger.GetComponent<ui::Popup>())->text);
        });
    ui::Popups::Register("Generic1ButtonPopup", original);
    EXPECT_TRUE(heard.empty()) << "the template itself never turns on";

    ui::Popup* popup = ui::Popups::Get("Generic1ButtonPopup");
    TitleOf(popup)->text = "Filled";
    popup->Show();
    popup->Hide();
    TitleOf(popup)->text = "Again";
    popup->Show();
    popup->GetComponent<ui::EnableTrigger>()->SetEnabled(false);
    TitleOf(popup)->text = "Off";
    popup->GetComponent<ui::EnableTrigger>()->SetEnabled(true);

    // The empty entry comes from Get, before a title is set. The two Show calls add "Filled" and
    // "Again", and switching the trigger back on under a visible popup adds "Off". Neither Hide
    // nor SetEnabled(false) adds one.
    EXPECT_EQ(heard, (std::vector<std::string>{"", "Filled", "Again", "Off"}));
}

TEST_F(ViewsAndPopupsTest, CloseButtonDestroysOnlyItsOwnInstance) {
    ui::Popups::Register("Generic1ButtonPopup", MakePopupTemplate());
    ui::Popup* first = ui::Popups::Show("Generic1ButtonPopup");
    ui::Popup* second = ui::Popups::Show("Generic1ButtonPopup");
    // A Ref turns false once its target is destroyed. The raw pointer cannot tell, so first must
    // not be used after the step below.
    engine::Ref<ui::Popup> firstRef(first), secondRef(second);

    // Path {1, 1} is the Ok button, the one that closeButtons names.
    first->ChildAt({1, 1})->GetComponent<ui::Button>()->Tap();
    engine::Loop::Step();

    EXPECT_FALSE(firstRef);
    ASSERT_TRUE(secondRef);
    EXPECT_TRUE(second->isVisible());
}

TEST_F(ViewsAndPopupsTest, TheShownObserverHearsOfShownPopupsOnly) {
    ui::Popups::Register("Generic1ButtonPopup", MakePopupTemplate());
    std::vector<std::string> shown;
    ui::Popups::SetShownObserver(
        [&shown](const ui::Popup& popup) { shown.push_back(TitleOf(&popup)->text); });
    // Made but not shown, so the observer must not hear of it.
    ui::Popup* hidden = ui::Popups::Get("Generic1ButtonPopup");
    TitleOf(hidden)->text = "Kept hidden";
    ui::Popup* popup = ui::Popups::Get("Generic1ButtonPopup");
    TitleOf(popup)->text = "No connection";
    popup->Show();
    EXPECT_EQ(shown, std::vector<std::string>{"No connection"});
    ui::Popups::ResetStatics();
    // Registered again so that the Show below has a template after the reset; the count staying at
    // 1 then means that the observer is gone.
    ui::Popups::Register("Generic1ButtonPopup", MakePopupTemplate());
    ui::Popups::Show("Generic1ButtonPopup");
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ViewsAndPopupsTest, UnknownPopupIsReportedAndNothingIsMade) {
    EXPECT_EQ(ui::Popups::Get("NoSuchPopup"), nullptr);
    EXPECT_TRUE(log.Contains("Popup not found: NoSuchPopup"));
}

TEST_F(ViewsAndPopupsTest, PopupSignalShowsAFreshInstance) {
    ui::Popups::Register("ServerDownPopup", MakePopupTemplate());
    // The binding needs a component as its owner. The Text has no other part in this test.
    auto* owner = engine::GameObject::Create("UI")->AddComponent<ui::Text>();
    ui::Popups::BindShow(owner, "Popups", "ServerDown", "ServerDownPopup");

    ui::Signals::Send("Popups", "ServerDown", "Server is down - ConnectionError");

    auto shown = engine::FindObjectsByType<ui::Popup>();
    // The template carries a Popup as well, so a count of 1 also shows that the search leaves
    // templates out.
    ASSERT_EQ(shown.size(), 1u);
    // popupName is the name it was registered under, while the object's name comes from the
    // template. The two differ here, so a mix-up would show.
    EXPECT_EQ(shown[0]->popupName, "ServerDownPopup");
    EXPECT_EQ(shown[0]->gameObject()->name, "Generic1ButtonPopup(Clone)");
}

// The name serves both the object and the lookup in Views. The tests run a Loop step before they
// check visibility, since showAtStart is applied when the view starts.
ui::View* MakeView(const std::string& name, bool showAtStart) {
    auto* view = engine::GameObject::Create(name)->AddComponent<ui::View>();
    view->viewName = name;
    view->showAtStart = showAtStart;
    return view;
}

TEST_F(ViewsAndPopupsTest, ViewsShowByNameAndBackHidesTheLastShown) {
    ui::View* menu = MakeView("MainMenu", true);
    ui::View* results = MakeView("Results", false);
    ui::View* settings = MakeView("Settings", false);
    engine::Loop::Step();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(results->isVisible());

    ASSERT_TRUE(ui::Views::Show("Results"));
    ASSERT_TRUE(ui::Views::Show("Settings"));
    // Back undoes the shows in reverse: first Settings goes and Results stays, then Results goes.
    // The third call finds nothing left and returns false, so the menu shown at start does not
    // count as a step to go back to.
    EXPECT_TRUE(ui::Views::Back());
    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(results->isVisible());
    EXPECT_TRUE(ui::Views::Back());
    EXPECT_FALSE(results->isVisible());
    EXPECT_FALSE(ui::Views::Back());
    EXPECT_FALSE(ui::Views::Show("Nowhere"));
}

TEST_F(ViewsAndPopupsTest, UiSignalNamingAViewShowsItEvenWhileHidden) {
    ui::View* results = MakeView("Results", false);
    // The arguments are owner, category, signal name and view name, so "Results" stands for two
    // different things. The view owns its own bindings, and they have to work while it is hidden,
    // or no signal could bring it up.
    ui::Views::BindShow(results, "UI", "Results", "Results");
    ui::Views::BindHide(results, "UI", "ExploreInstantHide", "Results");
    engine::Loop::Step();
    ASSERT_FALSE(results->isVisible());

    ui::Signals::Send("UI", "Results");
    EXPECT_TRUE(results->isVisible());
    ui::Signals::Send("UI", "ExploreInstantHide");
    EXPECT_FALSE(results->isVisible());
}

}  // namespace
