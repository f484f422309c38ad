// The about page and the notifications page as the star-system main menu holds them, driven
// through the menu's view buttons and taps: the links the buttons hand to the device, the
// support mail, the weekly switch and the push topic it leaves.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "extras/ExtrasNames.h"
#include "extras/NotificationMenu.h"
#include "extras/Social.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/services/Links.h"
#include "platform/services/Messaging.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/web/UrlEscape.h"
#include "scenes/AboutPages.h"
#include "scenes/SceneRegistry.h"
#include "server/BuildSettings.h"
#include "support/AppTest.h"

namespace {

using services::Links;
using services::Messaging;

// The view buttons and pages exist only once OpenMenu has loaded the scene, so a test calls it
// before OpenView. Settings and saves that a page shows are written before that.
class AboutPagesSceneTest : public AppTest {
protected:
    // A failed assertion here marks the test as failed but leaves only this helper; the test body
    // goes on. The one frame at the end lets the loaded scene start up before it is looked at.
    void OpenMenu() {
        scenes::RegisterAllScenes();
        ASSERT_NE(engine::SceneManager::LoadSceneNow("Main Menu - Halcyra"), nullptr);
        engine::Loop::Step();
    }
    // The frame count is cut to a whole number, so slightly less time than asked for may pass:
    // with a step of 0.1, 0.25 seconds would give 2 frames. Waits therefore need a margin, such as
    // 2.5 s for something due after 2 s.
    static void Seconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kStep); ++frame) {
            engine::Loop::Step();
        }
    }
    // The menu's button that opens a view, tapped.
    static void OpenView(const std::string& view) {
        // The button is found by name, the view's name with "Button" behind it. Renaming either
        // one alone fails the assertion below, which prints the view.
        engine::GameObject* button = engine::GameObject::Find(view + "Button");
        ASSERT_NE(button, nullptr) << view;
        button->GetComponent<ui::Button>()->Tap();
        engine::Loop::Step();
    }
    // Unlike OpenView this runs no frame, so the caller sees only what the tap does at once.
    static void Tap(engine::GameObject* button) {
        ASSERT_NE(button, nullptr);
        button->GetComponent<ui::Button>()->Tap();
    }
};

TEST_F(AboutPagesSceneTest, AboutPageButtonsHandTheirLinksToTheDevice) {
    BuildSettings::Set("link_simbad", "https://simbad.example/");
    BuildSettings::Set("store_orvenna", "com.example.orvenna");
    BuildSettings::Set("support_email", "help@example.org");
    save::Save("CurrentVersion", std::string("v9.1"));
    OpenMenu();
    // The argument true takes in inactive objects; the page is still closed here and would
    // otherwise be missed.
    const auto pages = engine::FindObjectsByType<Orvenna::Social>(true);
    ASSERT_EQ(pages.size(), 1u);
    Orvenna::Social* social = pages.front();
    EXPECT_FALSE(social->gameObject()->activeInHierarchy());

    OpenView(scenes::AboutView);
    ASSERT_TRUE(social->gameObject()->activeInHierarchy());
    // The star-system edition: its own store button hidden, its extras shown.
    EXPECT_FALSE(scenes::AboutPageButton(*social, "clickHalcyraButton")->activeSelf());
    EXPECT_TRUE(scenes::AboutPageButton(*social, "clickOrvennaButton")->activeSelf());
    EXPECT_TRUE(social->Review->activeSelf());

    Tap(scenes::AboutPageButton(*social, "clickSIMBADButton"));
    Tap(scenes::AboutPageButton(*social, "clickOrvennaButton"));
    Tap(scenes::AboutPageButton(*social, scenes::EmailButton));
    // Links are listed in the order of the taps, so the indexes below follow the three taps above.
    const std::vector<std::string> opened = Links::Opened();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "https://simbad.example/");
    EXPECT_EQ(opened[1], "market://details?id=com.example.orvenna");
    const std::string& mail = opened[2];
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // "starts with" check.
    EXPECT_EQ(mail.rfind("mailto:help@example.org?subject=Feedback&body=", 0), 0u) << mail;
    // The mail body is escaped inside the link, so it is unescaped before the search. The line
    // break in the searched text makes the version match whole: "v9.10" would not pass.
    EXPECT_NE(web::UnEscapeURL(mail).find("Version: v9.1\n"), std::string::npos) << mail;
}

TEST_F(AboutPagesSceneTest, TheWeeklySwitchOfTheNotificationsPageLeavesTheTopic) {
    OpenMenu();
    // The first start: the user grants notifications, and 2 s later the topic is subscribed.
    Seconds(2.5);
    ASSERT_EQ(Messaging::Topics(), std::set<std::string>{extras::names::Topic});
    ASSERT_TRUE(save::Load<bool>(extras::names::keys::NotifPermission));

    OpenView(scenes::NotificationsView);
    auto* menu = engine::FindFirstObjectByType<NotificationMenu>();
    ASSERT_NE(menu, nullptr);
    // String 45 goes with a switch that is on and 46 with one that is off: the weekly text moves
    // from 45 to 46 after the tap below.
    EXPECT_EQ(menu->WeeklyPlanetsText->text, CommonGlobals::CommonStringAt(45));
    EXPECT_EQ(menu->DailyPlanetsText->text, CommonGlobals::CommonStringAt(46));

    menu->WeeklyToggle->Tap();
    Seconds(0.5);
    EXPECT_TRUE(Messaging::Topics().empty());
    EXPECT_FALSE(save::Load<bool>(extras::names::keys::Weekly));
    EXPECT_EQ(menu->WeeklyPlanetsText->text, CommonGlobals::CommonStringAt(46));
    // The state is shown in a plain and a rich text, and both have to change with the switch.
    EXPECT_EQ(menu->WeeklyPlanetsRichText->text(), CommonGlobals::CommonStringAt(46));
    EXPECT_EQ(menu->WeeklyPlanetsImage->spriteName(), menu->RedImage->name);

    menu->WeeklyToggle->Tap();
    Seconds(0.5);
    EXPECT_EQ(Messaging::Topics(), std::set<std::string>{extras::names::Topic});
    EXPECT_EQ(menu->WeeklyPlanetsImage->spriteName(), menu->GreenImage->name);
}

}  // namespace
