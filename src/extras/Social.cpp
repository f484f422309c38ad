/*
 * Opens the links of the about and social pages from one table of build settings. The named click
 * methods and Click both end in OpenButton, which looks up the target, turns a store identifier
 * into a store link and passes the result to sociallinks::Open. The support mail takes its own
 * path through EmailUs, with a body built from the device data and the version that Start loads.
 * Start also adapts the store buttons to the running edition.
 */
#include "extras/Social.h"

#include <array>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "extras/ExtrasNames.h"
#include "extras/SocialLinks.h"
#include "model/SharedKeys.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/web/UrlEscape.h"
#include "server/BuildSettings.h"

namespace Orvenna {
namespace {

// The buttons in the order of the click operations below; the index is each one's place.
enum Button : std::size_t {
    TikTok,
    Instagram,
    Youtube,
    Facebook,
    Twitter,
    Website,
    Patreon,
    Privacy,
    Discord,
    NASAArchive,
    ExoplanetEU,
    PHL,
    SIMBAD,
    OrvennaStore,
    HalcyraStore,
    OrvennaVantorStore,
    SimulatorStore,
    // Sizes kButtons, so it must stay last.
    ButtonCount
};

// The rows must keep the order of Button, because OpenButton uses the enum value as an index. A
// row inserted in only one of the two lists makes later buttons open the wrong link, and a row
// left out still compiles but leaves null names at the end of the array.
constexpr std::array<Social::LinkButton, ButtonCount> kButtons = {{
    {"clickTikTokButton", "link_tiktok", nullptr},
    {"clickInstagramButton", "link_instagram_app", "link_instagram_web"},
    {"clickYoutubeButton", "link_youtube", nullptr},
    {"clickFacebookButton", "link_facebook_app", "link_facebook_web"},
    {"clickTwitterButton", "link_twitter_app", "link_twitter_web"},
    {"clickWebsiteButton", "link_website", nullptr},
    {"clickPatreonButton", "link_donation", nullptr},
    {"clickPrivacyButton", "link_privacy", nullptr},
    {"clickDiscordButton", "link_chat", nullptr},
    {"clickNASAArchiveButton", "link_exoplanet_archive", nullptr},
    {"clickExoplanetEUButton", "link_exoplanet_catalogue", nullptr},
    {"clickPHLButton", "link_habitability_lab", nullptr},
    {"clickSIMBADButton", "link_simbad", nullptr},
    {"clickOrvennaButton", "store_orvenna", nullptr, true},
    {"clickHalcyraButton", "store_halcyra", nullptr, true},
    {"clickOrvennaVantorButton", "store_orvenna_vantor", nullptr, true},
    {"clickSimulatorButton", "store_simulator", nullptr, true},
}};

constexpr const char* kStoreScheme = "market://details?id=";
constexpr const char* kMailRule = "________";
constexpr const char* kUnknown = "Unknown";

std::string OrUnknown(const std::string& value) {
    return value.empty() ? kUnknown : value;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.get()) {
        live->SetActive(active);
    }
}

}  // namespace

std::span<const Social::LinkButton> Social::LinkButtons() {
    return kButtons;
}

// An empty identifier gives an empty link, not the bare scheme, so that sociallinks::Open sees the
// target as unset and opens nothing.
std::string Social::StoreLink(std::string_view identifier) {
    return identifier.empty() ? std::string() : kStoreScheme + web::EscapeURL(identifier);
}

void Social::Start() {
    // HalcyraButton stands as the condition for the whole switch: when it is not set, no button is
    // hidden and no extra is shown, whatever the edition.
    if (HalcyraButton) {
        switch (CommonGlobals::scene) {
            case extras::names::HalcyraEdition:
                SetActive(HalcyraButton, false);
                for (const auto* extra : {&Review, &Badge, &Space}) {
                    SetActive(*extra, true);
                }
                break;
            case extras::names::OrvennaEdition:
                SetActive(OrvennaButton, false);
                break;
            case extras::names::OrvennaVantorEdition:
                SetActive(OrvennaVantorButton, false);
                break;
            default:
                break;
        }
    }
    // Without a saved version, currentVersion keeps its "Unknown"; a saved empty string is caught
    // later by OrUnknown.
    if (auto saved = LoadSavedSetting<std::string>(sharedkeys::CurrentVersion)) {
        currentVersion = *saved;
    }
}

// The index is not checked here, so callers must pass one below ButtonCount. Settings are read at
// each click, and the method is static because it needs nothing from the component.
void Social::OpenButton(std::size_t index) {
    const LinkButton& button = kButtons[index];
    const std::string target = BuildSettings::Get(button.setting);
    const std::string url = button.store ? StoreLink(target) : target;
    const std::string fallback = button.fallback ? BuildSettings::Get(button.fallback) : "";
    sociallinks::Open(button.operation, url, fallback);
}

// Compares the whole name, with case. True means only that the name was found; whether the link
// opened is not passed on.
bool Social::Click(std::string_view operation) {
    for (std::size_t index = 0; index < kButtons.size(); ++index) {
        if (operation == kButtons[index].operation) {
            OpenButton(index);
            return true;
        }
    }
    return false;
}

void Social::clickTikTokButton() {
    OpenButton(TikTok);
}
void Social::clickInstagramButton() {
    OpenButton(Instagram);
}
void Social::clickYoutubeButton() {
    OpenButton(Youtube);
}
void Social::clickFacebookButton() {
    OpenButton(Facebook);
}
void Social::clickTwitterButton() {
    OpenButton(Twitter);
}
void Social::clickWebsiteButton() {
    OpenButton(Website);
}
void Social::clickPatreonButton() {
    OpenButton(Patreon);
}
void Social::clickPrivacyButton() {
    OpenButton(Privacy);
}
void Social::clickDiscordButton() {
    OpenButton(Discord);
}
void Social::clickNASAArchiveButton() {
    OpenButton(NASAArchive);
}
void Social::clickExoplanetEUButton() {
    OpenButton(ExoplanetEU);
}
void Social::clickPHLButton() {
    OpenButton(PHL);
}
void Social::clickSIMBADButton() {
    OpenButton(SIMBAD);
}
void Social::clickOrvennaButton() {
    OpenButton(OrvennaStore);
}
void Social::clickHalcyraButton() {
    OpenButton(HalcyraStore);
}
void Social::clickOrvennaVantorButton() {
    OpenButton(OrvennaVantorStore);
}
void Social::clickSimulatorButton() {
    OpenButton(SimulatorStore);
}

// The user's text goes above the first rule and the device data between the two rules. Start must
// have run for the saved version to appear.
std::string Social::MailBody() const {
    return std::string("Please Enter your message here") + "\n\n\n\n" + kMailRule + "\n\n" +
           "Please Do Not Modify This" + "\n\n" +
           "Model: " + OrUnknown(engine::Device::deviceModel) + "\n\n" +
           "OS: " + OrUnknown(engine::Device::operatingSystem) + "\n\n" +
           "Version: " + OrUnknown(currentVersion) + "\n\n" + kMailRule;
}

void Social::EmailUs(const std::string& subject) {
    if (Email.empty()) {
        engine::Log::Line("No support mail address is set in this build");
        return;
    }
    // Subject and body are escaped separately, since a raw "&" or line break in either would break
    // up the link's query. The address goes in as it is.
    const std::string link =
        "mailto:" + Email + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(MailBody());
    sociallinks::Open("the support mail", link);
}

// Form escaping writes a blank as "+" and a real plus as "%2B", so each "+" left in the result
// stands for a blank. For example, "a b" becomes "a+b" and then "a%20b".
std::string Social::MyEscapeURL(std::string_view text) {
    const std::string escaped = web::EscapeURL(text);
    std::string spaced;
    spaced.reserve(escaped.size());
    for (char c : escaped) {
        if (c == '+') {
            spaced += "%20";
        } else {
            spaced += c;
        }
    }
    return spaced;
}

}  // namespace Orvenna
