#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Orvenna {

// The link buttons of the about and social pages: social pages, website, donation, privacy
// and chat, catalogue sites, the store pages of the other editions, and the support mail.
// Every target is a build setting; a target the build leaves empty opens nothing and is
// logged. A link the device cannot open is logged, and the social apps' links fall back to
// their web pages.
class Social : public engine::Component {
public:
    // Scene data: the store buttons, the star-system edition's extras and the support address.
    engine::Ref<engine::GameObject> OrvennaButton;
    engine::Ref<engine::GameObject> HalcyraButton;
    engine::Ref<engine::GameObject> OrvennaVantorButton;
    engine::Ref<engine::GameObject> Review;
    engine::Ref<engine::GameObject> Badge;
    engine::Ref<engine::GameObject> Space;
    std::string Email;

    // The app version the main menus saved, shown in the support mail.
    std::string currentVersion = "Unknown";

    // One link button: its operation's name, as scene data binds it, and the build settings of
    // its target and of the web page tried when the app link cannot be opened.
    struct LinkButton {
        const char* operation;
        const char* setting;
        const char* fallback;  // none for most links
        // A store identifier, opened through the store app's link scheme.
        bool store = false;
    };
    static std::span<const LinkButton> LinkButtons();

    // The store app's link to a store identifier.
    static std::string StoreLink(std::string_view identifier);

    // Hides the store button of the running edition (and shows the star-system edition's
    // extras there); takes the saved app version.
    void Start() override;

    void clickTikTokButton();
    void clickInstagramButton();
    void clickYoutubeButton();
    void clickFacebookButton();
    void clickTwitterButton();
    void clickWebsiteButton();
    void clickPatreonButton();
    void clickPrivacyButton();
    void clickDiscordButton();
    void clickNASAArchiveButton();
    void clickExoplanetEUButton();
    void clickPHLButton();
    void clickSIMBADButton();
    void clickOrvennaButton();
    void clickHalcyraButton();
    void clickOrvennaVantorButton();
    void clickSimulatorButton();

    // Opens a mail form to the support address with the subject and a body that carries the
    // device's model, operating system and the app version.
    void EmailUs(const std::string& subject);
    // The body of the support mail, before escaping.
    std::string MailBody() const;
    // Form escaping with blanks as "%20", as mail programs show them.
    static std::string MyEscapeURL(std::string_view text);

    // Opens the link button of that operation's name; false for an unknown name.
    static bool Click(std::string_view operation);

private:
    static void OpenButton(std::size_t index);
};

}  // namespace Orvenna
