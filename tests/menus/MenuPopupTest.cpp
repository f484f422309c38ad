// The offline popup, its delayed rebuild, the refresh after a translation, the version notice,
// the loading-screen tip and the tutorial and rating buttons, on the menu as the app loads it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/CommonGlobals.h"
#include "menus/MenuNames.h"
#include "menus/MenuTest.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Application.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"

namespace {

namespace strings = menus::strings;

// Drives the real menu scene by sending app signals and pressing buttons, then reads what its
// labels, saved values and global flags became. The popup is built hidden with the menu, shown by
// a signal, and replaced by a new object when it is rebuilt, so the tests hold references that
// turn false once the old one is gone. Popup parts are reached by child index, which ties the
// tests to the layout of the prefab. Tests that try several cases restart the app for each, so
// that no case inherits the popup of the one before.
class MenuPopupTest : public MenuTest {
protected:
    // The path is a chain of child indexes: {1, 4, 0, 0} is child 1, then its child 4, then child
    // 0 twice. A missing object or label gives a marker text, so a comparison fails readably
    // instead of crashing on null.
    static std::string PlainAt(const ui::Popup& popup, std::initializer_list<int> path) {
        engine::GameObject* object = popup.ChildAt(path);
        auto* label = object ? object->GetComponent<ui::Text>() : nullptr;
        return label ? label->text : "(missing)";
    }
    static std::string RichAt(const ui::Popup& popup, std::initializer_list<int> path) {
        engine::GameObject* object = popup.ChildAt(path);
        auto* label = object ? object->GetComponent<ui::RichText>() : nullptr;
        return label ? label->text() : "(missing)";
    }
    static std::string Common(int entry) {
        return CommonGlobals::CommonStringAt(static_cast<std::size_t>(entry));
    }
    // Rounds down to whole frames, so callers add half a second where a delay must surely have run
    // out.
    static void RunSeconds(float seconds) {
        engine::Loop::Run(static_cast<int>(seconds / static_cast<float>(kStep)));
    }
};

TEST_F(MenuPopupTest, TheOfflinePopupHoldsItsFourTextsInBothCopiesAndStaysHidden) {
    MainMenuChecks* menu = OpenMenu();
    ui::Popup* popup = menu->popup.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupName, menus::Generic2ButtonPopup);
    EXPECT_FALSE(popup->isVisible());
    struct Case {
        // The same text sits in two neighbouring labels, the plain one at an even index and the
        // rich one right after it.
        std::initializer_list<int> plain, rich;
        int entry;
    };
    for (const Case& c :
         {Case{{1, 0}, {1, 1}, strings::PopupTitle}, Case{{1, 2}, {1, 3}, strings::PopupMessage},
          Case{{1, 4, 0, 0}, {1, 4, 0, 1}, strings::PopupFirstButton},
          Case{{1, 4, 1, 0}, {1, 4, 1, 1}, strings::PopupSecondButton}}) {
        SCOPED_TRACE(c.entry);
        // Without this check, two empty labels would match an empty string and the case would pass
        // with nothing shown.
        EXPECT_FALSE(Common(c.entry).empty());
        EXPECT_EQ(PlainAt(*popup, c.plain), Common(c.entry));
        EXPECT_EQ(RichAt(*popup, c.rich), Common(c.entry));
    }
}

TEST_F(MenuPopupTest, EitherButtonClosesTheShownPopup) {
    for (int button : {0, 1}) {
        SCOPED_TRACE(button);
        // Pressing a button destroys the popup, so the second button needs a newly opened menu.
        Restart();
        MainMenuChecks* menu = OpenMenu();
        ui::Signals::Send(appsignals::NoInternet);
        ASSERT_TRUE(menu->popup->isVisible());
        menu->popup->ChildAt({1, 4, button})->GetComponent<ui::Button>()->Press();
        // The popup is gone only after a frame has run, so the reference is checked after this
        // step.
        engine::Loop::Step();
        EXPECT_FALSE(menu->popup);
    }
}

// The signals come at 0 and 5 seconds, so the rebuilds are due at 20 and 25. The checks fall at
// 20.5 and 25.5 seconds, each finding the previous popup gone and a new hidden one in its place.
TEST_F(MenuPopupTest, TwoNoInternetSignalsShowOnePopupRebuiltTwentySecondsAfterEach) {
    MainMenuChecks* menu = OpenMenu();
    // A reference rather than a plain pointer, since it is still tested after the popup has been
    // destroyed.
    engine::Ref<ui::Popup> first = menu->popup;
    ui::Signals::Send(appsignals::NoInternet);
    EXPECT_TRUE(first->isVisible());
    RunSeconds(5);
    ui::Signals::Send(appsignals::NoInternet);
    // The second signal reuses the popup already on screen; it only adds a second rebuild.
    EXPECT_EQ(menu->popup.get(), first.get());
    EXPECT_TRUE(first->isVisible());

    RunSeconds(15.5f);
    EXPECT_FALSE(first);
    engine::Ref<ui::Popup> second = menu->popup;
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->isVisible());

    RunSeconds(5);
    EXPECT_FALSE(second);
    ASSERT_TRUE(menu->popup);
    EXPECT_FALSE(menu->popup->isVisible());
}

// The popup is filled under the language of the menu's start and shown later: at the show its
// label pairs follow the language of that moment.
TEST_F(MenuPopupTest, TheShownPopupFixesItsLabelPairsForTheLanguageItIsShownIn) {
    struct Case {
        const char* language;
        bool reshaped;   // the rich labels are shaped even without right-to-left letters
        bool richShown;  // the plain-text languages show the plain label instead
    };
    // Plain label first, rich label second: the title, the message, then the captions of the two
    // buttons.
    const std::initializer_list<int> pairs[][2] = {{{1, 0}, {1, 1}},
                                                   {{1, 2}, {1, 3}},
                                                   {{1, 4, 0, 0}, {1, 4, 0, 1}},
                                                   {{1, 4, 1, 0}, {1, 4, 1, 1}}};
    // The rows cover three outcomes: reshaped rich labels for Arabic and Hebrew, rich labels left
    // as they are for English, and hidden rich labels for Japanese.
    for (const Case& c : {Case{"ar", true, true}, Case{"he", true, true}, Case{"ja", false, false},
                          Case{"en", false, true}}) {
        SCOPED_TRACE(c.language);
        Restart();
        MainMenuChecks* menu = OpenMenu();
        // Changed after the menu has opened and before the signal, so the popup was filled under
        // the earlier language and has to adapt when shown.
        CommonGlobals::language = c.language;
        ui::Signals::Send(appsignals::NoInternet);
        ASSERT_TRUE(menu->popup && menu->popup->isVisible());
        for (const auto& pair : pairs) {
            engine::GameObject* plain = menu->popup->ChildAt(pair[0]);
            engine::GameObject* rich = menu->popup->ChildAt(pair[1]);
            ASSERT_TRUE(plain && rich);
            EXPECT_EQ(rich->GetComponent<ui::RichText>()->forceFix, c.reshaped);
            EXPECT_EQ(rich->activeSelf(), c.richShown);
            // The plain label stays active in each of these languages; only the rich one is
            // switched.
            EXPECT_TRUE(plain->activeSelf());
            EXPECT_FALSE(PlainAt(*menu->popup, pair[0]).empty());
            EXPECT_EQ(PlainAt(*menu->popup, pair[0]), RichAt(*menu->popup, pair[1]));
        }
    }
}

TEST_F(MenuPopupTest, ATranslationRefreshesTheCaptionAndThePopup) {
    MainMenuChecks* menu = OpenMenu();
    engine::Ref<ui::Popup> before = menu->popup;
    HalcyraGlobals::Instance()->HalcyraStrings[strings::LoadingCaption] = "Chargement...";
    CommonGlobals::Instance()->CommonStrings[strings::PopupTitle] = "Pas de connexion";
    // No frame is run after this, so the new caption and the replacement popup must be in place by
    // the time the call returns.
    ui::Signals::Send(appsignals::SetTranslatedStrings);
    EXPECT_EQ(Find("LoadingText")->GetComponent<ui::Text>()->text, "Chargement...");
    EXPECT_FALSE(before);
    ASSERT_TRUE(menu->popup);
    EXPECT_EQ(PlainAt(*menu->popup, {1, 0}), "Pas de connexion");
}

TEST_F(MenuPopupTest, TheNoticeHidesOnlyWhenTheSavedVersionIsTheShownOneWithoutItsV) {
    struct Case {
        const char* saved;
        bool noticeShown;
    };
    // If the version were 1.2.3, the shown text would be "v1.2.3". A saved "1.2.3" hides the
    // notice, while a saved "v1.2.3" does not.
    const std::string shown = "v" + engine::Application::version;
    // A null pointer stands for nothing saved. The last row relies on the app's version not being
    // 9.9.9.
    const Case cases[] = {{nullptr, true},
                          {engine::Application::version.c_str(), false},
                          {shown.c_str(), true},
                          {"9.9.9", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved ? c.saved : "(none)");
        Restart();
        // A restart keeps the save folder, so the version saved by the previous row has to be
        // removed here.
        save::DeleteFile();
        if (c.saved != nullptr) {
            save::Save(menus::keys::AppVersion, std::string(c.saved));
        }
        MainMenuChecks* menu = OpenMenu();
        ui::Signals::Send(appsignals::VersionCheck);
        EXPECT_EQ(menu->UpdateWarning->activeSelf(), c.noticeShown);
        // The shown text, with its v, is saved in every case, whether or not the notice stays up.
        EXPECT_EQ(save::Load<std::string>(menus::keys::CurrentVersion), shown);
    }
}

TEST_F(MenuPopupTest, TheTipIsOneOfTheFirstTwelveInBothCopies) {
    MainMenuChecks* menu = OpenMenu();
    const std::vector<std::string>& tips = HalcyraGlobals::Instance()->HalcyraTipStrings;
    // There must be tips beyond the allowed range, or a draw from the whole list could not be told
    // apart from a correct one.
    ASSERT_GT(tips.size(), static_cast<std::size_t>(strings::TipCount));
    // One draw could fall in the range by chance; fifty make a choice from outside it likely to
    // show.
    for (int draw = 0; draw < 50; ++draw) {
        menu->GenerateNewTip();
        const std::string shown = menu->tipTextNormal->text;
        const auto found = std::find(tips.begin(), tips.end(), shown);
        ASSERT_NE(found, tips.end()) << shown;
        EXPECT_LT(found - tips.begin(), strings::TipCount);
        EXPECT_EQ(menu->tipText->text(), shown);
    }
}

TEST_F(MenuPopupTest, TheTutorialAndRatingButtons) {
    OpenMenu();
    Find("TutorialButton")->GetComponent<ui::Button>()->Press();
    EXPECT_TRUE(CommonGlobals::duringTutorial);
    // Starting the tutorial also saves the system to travel to, and the tip checked next must have
    // been filled by then.
    EXPECT_EQ(save::Load<std::string>(menus::keys::SystemNameToGO), menus::HomeSystem);
    EXPECT_FALSE(Find("TipTextNormal")->GetComponent<ui::Text>()->text.empty());
    Find("CloseTutorialButton")->GetComponent<ui::Button>()->Press();
    EXPECT_FALSE(CommonGlobals::duringTutorial);
    Find("RateAppButton")->GetComponent<ui::Button>()->Press();
    EXPECT_TRUE(save::Load<bool>(menus::keys::Rating));
}

}  // namespace
