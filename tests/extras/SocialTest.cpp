/*
 * Checks which links the social and merchandise buttons open and how the support mail is composed.
 * Links records what was opened, so the tests read it back from Links::Opened(), while refusals
 * and failures are looked up in the log. Link targets come from BuildSettings, and the mail's
 * details from Device and the save file; each test puts these in place before the step or tap that
 * uses them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "extras/Merchandise.h"
#include "extras/Social.h"
#include "model/SharedKeys.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/save/SaveFile.h"
#include "platform/services/Links.h"
#include "platform/web/UrlEscape.h"
#include "server/BuildSettings.h"
#include "support/AppTest.h"

namespace {

using Orvenna::Social;
using services::Links;

class SocialTest : public AppTest {
protected:
    // Gives the component an address, since without one no mail is opened. It does not step the
    // loop: tests that rely on start-up work, such as reading the saved version, do that
    // themselves.
    Social* MakeSocial() {
        auto* social = engine::GameObject::Create("Social")->AddComponent<Social>();
        social->Email = "help@example.org";
        return social;
    }

    // The mail link's body, decoded.
    static std::string Body(const std::string& link) {
        // The link must contain the marker. The 6 is the length of "&body=", so the substring
        // begins right after it and runs to the end of the link.
        const std::size_t body = link.find("&body=");
        return web::UnEscapeURL(link.substr(body + 6));
    }
};

TEST_F(SocialTest, EscapingSendsBlanksAsPercentTwentyAndPlusSignsEncoded) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // A plus in the text becomes %2B and a blank becomes %20, so neither can be mistaken for the
    // other when decoded. The accented letter is two UTF-8 bytes and is escaped byte by byte as
    // %C3%A9.
    const Case cases[] = {
        {"Bug report", "Bug%20report"},
        {"C++ question", "C%2B%2B%20question"},
        {"a+b c", "a%2Bb%20c"},
        {"line\nbreak", "line%0Abreak"},
        {"caf\xC3\xA9 & more?", "caf%C3%A9%20%26%20more%3F"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Social::MyEscapeURL(c.text), c.escaped) << c.text;
    }
}

TEST_F(SocialTest, SupportMailCarriesTheDeviceAndVersionAndIsRecordedNotSent) {
    engine::Device::deviceModel = "Pixel 9";
    engine::Device::operatingSystem = "Android OS 15 / API-35";
    // Saved before the component exists and takes its first step, so the version is there when it
    // is read.
    save::Save(sharedkeys::CurrentVersion, std::string("v4.2"));
    Social* social = MakeSocial();
    engine::Loop::Step();
    // Holds both a blank and a plus, the two characters whose escaping matters in the subject.
    social->EmailUs("Hello there+more");

    const std::vector<std::string> opened = Links::Opened();
    // Fatal, because the first entry is read next.
    ASSERT_EQ(opened.size(), 1u);
    const std::string& link = opened[0];
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(link.rfind("mailto:help@example.org?subject=Hello%20there%2Bmore&body=", 0), 0u)
        << link;
    // Looks through the whole link, so it covers the body as well as the subject.
    EXPECT_EQ(link.find(' '), std::string::npos) << link;
    EXPECT_EQ(link.find('+'), std::string::npos) << link;
    EXPECT_EQ(Body(link),
              "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\n"
              "Model: Pixel 9\n\nOS: Android OS 15 / API-35\n\nVersion: v4.2\n\n________");
}

TEST_F(SocialTest, SupportMailSaysUnknownForEachMissingValue) {
    // Empty device strings and a version that was never saved must all end up as the same word.
    engine::Device::deviceModel = "";
    engine::Device::operatingSystem = "";
    Social* social = MakeSocial();
    engine::Loop::Step();
    EXPECT_EQ(social->currentVersion, "Unknown");
    social->EmailUs("Hi");
    ASSERT_EQ(Links::Opened().size(), 1u);
    const std::string body = Body(Links::Opened()[0]);
    // The line break at the end makes sure that nothing follows the word on its line.
    for (const char* line : {"Model: Unknown\n", "OS: Unknown\n", "Version: Unknown\n"}) {
        EXPECT_NE(body.find(line), std::string::npos) << line;
    }
}

TEST_F(SocialTest, SupportMailWithoutAnAddressOpensNothing) {
    Social* social = MakeSocial();
    social->Email.clear();
    social->EmailUs("Hi");
    EXPECT_TRUE(Links::Opened().empty());
    EXPECT_TRUE(log.Contains("No support mail address is set"));
}

TEST_F(SocialTest, EachButtonOpensItsBuildSettingAndStoresGoThroughTheStoreScheme) {
    // Each setting gets a value made from its own key, so the opened link tells which setting a
    // button read: link_tiktok becomes target-of-link_tiktok.
    for (const Social::LinkButton& button : Social::LinkButtons()) {
        BuildSettings::Set(button.setting, std::string("target-of-") + button.setting);
    }
    Social* social = MakeSocial();
    // Plain links are opened exactly as set, while the store settings hold only an id, which the
    // button puts behind the market scheme.
    const std::pair<void (Social::*)(), std::string> taps[] = {
        {&Social::clickTikTokButton, "target-of-link_tiktok"},
        {&Social::clickWebsiteButton, "target-of-link_website"},
        {&Social::clickSIMBADButton, "target-of-link_simbad"},
        {&Social::clickHalcyraButton, "market://details?id=target-of-store_halcyra"},
        {&Social::clickSimulatorButton, "market://details?id=target-of-store_simulator"},
    };
    for (const auto& [tap, expected] : taps) {
        // Clears the record before each tap, so the count of one belongs to this button alone.
        Links::ResetStatics();
        (social->*tap)();
        ASSERT_EQ(Links::Opened().size(), 1u) << expected;
        EXPECT_EQ(Links::Opened()[0], expected);
    }
    // Every button of the table answers by its operation's name.
    Links::ResetStatics();
    for (const Social::LinkButton& button : Social::LinkButtons()) {
        EXPECT_TRUE(Social::Click(button.operation)) << button.operation;
    }
    // One link per button in total, so no button may answer to its name without opening something.
    EXPECT_EQ(Links::Opened().size(), Social::LinkButtons().size());
    EXPECT_FALSE(Social::Click("clickNoSuchButton"));
}

TEST_F(SocialTest, AnAppLinkThatCannotOpenFallsBackToItsWebPageOnlyWhereThereIsOne) {
    // Instagram has an app link and a web page, TikTok only a single link. Both app schemes are
    // made to fail below, so the two cases differ only in having a fallback.
    BuildSettings::Set("link_instagram_app", "instagram://user?username=orvenna");
    BuildSettings::Set("link_instagram_web", "https://instagram.example/orvenna");
    BuildSettings::Set("link_tiktok", "tiktok://orvenna");
    Links::Testing::FailLinksStartingWith("instagram://");
    Links::Testing::FailLinksStartingWith("tiktok://");
    Social* social = MakeSocial();

    social->clickInstagramButton();
    social->clickTikTokButton();

    // A link that fails to open is not recorded, so the web page stands alone here, yet both
    // failures are logged, even the one that was recovered.
    EXPECT_EQ(Links::Opened(), std::vector<std::string>{"https://instagram.example/orvenna"});
    EXPECT_EQ(log.Count("Cannot open a link"), 2u);
}

TEST_F(SocialTest, AnEmptyTargetOpensNothingAndSaysSo) {
    BuildSettings::Set("link_youtube", "");
    BuildSettings::Set("link_merchandise", "");
    Social* social = MakeSocial();
    social->clickYoutubeButton();
    engine::GameObject::Create("Shop")->AddComponent<Merchandise>()->RedbubbleMerch();
    EXPECT_TRUE(Links::Opened().empty());
    EXPECT_TRUE(log.Contains("No link is set for clickYoutubeButton"));
    EXPECT_TRUE(log.Contains("No link is set for the merchandise page"));

    // The same button opens the page once a target is set, so the refusal above came from the
    // empty setting.
    BuildSettings::Set("link_merchandise", "https://shop.example/orvenna");
    engine::GameObject::Create("Shop")->AddComponent<Merchandise>()->RedbubbleMerch();
    EXPECT_EQ(Links::Opened(), std::vector<std::string>{"https://shop.example/orvenna"});
}

TEST_F(SocialTest, EachEditionHidesItsOwnStoreButton) {
    struct Case {
        int edition;
        bool orvenna, halcyra, vantor, extras;
    };
    // Editions 0, 1 and 2 hide the Orvenna, Halcyra and Vantor button in turn; the extras appear
    // in edition 1 only.
    const Case cases[] = {
        {0, false, true, true, false},
        {1, true, false, true, true},
        {2, true, true, false, false},
    };
    for (const Case& c : cases) {
        CommonGlobals::scene = c.edition;
        Social* social = MakeSocial();
        auto make = [](const char* name, bool active) {
            engine::GameObject* object = engine::GameObject::Create(name);
            object->SetActive(active);
            return engine::Ref<engine::GameObject>(object);
        };
        // Store buttons start visible and extras hidden, so the hidden button and the shown extras
        // must both come from the component's own work during the step.
        social->OrvennaButton = make("OrvennaButton", true);
        social->HalcyraButton = make("HalcyraButton", true);
        social->OrvennaVantorButton = make("OrvennaVantorButton", true);
        social->Review = make("Review", false);
        social->Badge = make("Badge", false);
        social->Space = make("Space", false);
        engine::Loop::Step();
        const std::string what = "edition " + std::to_string(c.edition);
        EXPECT_EQ(social->OrvennaButton->activeSelf(), c.orvenna) << what;
        EXPECT_EQ(social->HalcyraButton->activeSelf(), c.halcyra) << what;
        EXPECT_EQ(social->OrvennaVantorButton->activeSelf(), c.vantor) << what;
        // Iterates over pointers to the fields, which avoids copying the references into the list.
        for (const auto* extra : {&social->Review, &social->Badge, &social->Space}) {
            EXPECT_EQ((*extra)->activeSelf(), c.extras) << what << ": " << (*extra)->name;
        }
    }
}

}  // namespace
