/*
 * Reports what the main menu's about page and notifications page do, by tapping their buttons and
 * switches and then reading the effects back from the link, notification and messaging services.
 * Both print methods work on a menu that is already running and return 1 when their page is
 * missing. The answer to the permission prompt has to be applied before the notifications report,
 * which first waits for the listener to subscribe. Waiting is done by stepping frames, since taps
 * and subscriptions take effect over the following frames.
 */
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/MainJob.h"
#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "extras/ExtrasNames.h"
#include "extras/NotificationMenu.h"
#include "extras/Social.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/services/Links.h"
#include "platform/services/Messaging.h"
#include "platform/services/Notifications.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/web/UrlEscape.h"
#include "scenes/AboutPages.h"

namespace app {
namespace {

using Orvenna::Social;
using services::AuthorizationStatus;
using services::Links;

// The listener subscribes 2 s after the menu starts; a switch's change lands a frame or two
// after its tap.
constexpr double kSubscriptionSeconds = 3;
constexpr double kSwitchSeconds = 0.5;

// The user's answers to the permission request, as --permission names them.
struct PermissionAnswer {
    const char* name;
    AuthorizationStatus status;
};
// Both the list of accepted names and the lookup that applies an answer read this table, so a new
// answer needs just a row here.
constexpr PermissionAnswer kAnswers[] = {
    {"granted", AuthorizationStatus::Authorized},
    {"denied", AuthorizationStatus::Denied},
    {"undecided", AuthorizationStatus::NotDetermined},
};

// Steps real frames for the given seconds.
void StepFor(double seconds) {
    // The condition is never true, so the deadline alone ends the stepping.
    StepUntil([] { return false; }, Deadline(seconds));
}

// Opens a view of the menu with its button, as a tap would; false without one.
bool OpenView(const char* view) {
    // A view's button carries the view's name with "Button" added, so renaming one in the scene
    // means renaming the other.
    engine::GameObject* button = engine::GameObject::Find(std::string(view) + "Button");
    if (button == nullptr) {
        return false;
    }
    button->GetComponent<ui::Button>()->Tap();
    // The view's components start on the next frame.
    engine::Loop::Step();
    return true;
}

// What a tap on the button handed to the device: the links it opened, or why nothing.
std::string TapAndSay(engine::GameObject& button) {
    // A hidden button is reported without being tapped, so it leaves no link and no log line
    // behind.
    if (!button.activeInHierarchy()) {
        return "not shown in this edition";
    }
    // The list of opened links also holds those of earlier taps, so growth is the sign that this
    // tap opened something. With two links before and three after, the last one is this tap's.
    const std::size_t before = Links::Opened().size();
    // Has to exist before the tap, because the reason for an unopened link is read from what the
    // tap logs.
    engine::LogCapture log;
    button.GetComponent<ui::Button>()->Tap();
    const std::vector<std::string> opened = Links::Opened();
    if (opened.size() > before) {
        return "opens " + opened.back();
    }
    for (const std::string& line : log.Lines()) {
        engine::Log::Line(line);
    }
    // The reason is recognised by the wording of the log messages. If those messages are reworded,
    // a missing target would be reported as a device that cannot open the link.
    return log.Contains("No link is set") || log.Contains("No support mail address")
               ? "opens nothing: no target is set in this build"
               : "opens nothing: the device cannot open the link";
}

// The mail form's subject and body as the mail program shows them.
void PrintMail(const std::string& link) {
    // Expects the subject first and the body after it; a link lacking either part prints nothing.
    const std::size_t subject = link.find("?subject=");
    const std::size_t body = link.find("&body=");
    if (subject == std::string::npos || body == std::string::npos) {
        return;
    }
    // The 9 and the 6 below are the lengths of "?subject=" and "&body=". In "m?subject=Hi&body=Yo"
    // the marks are at 1 and 12, so the subject has 12 - 1 - 9 = 2 characters. Unescaping follows
    // the cutting, so an escaped "&" inside the text cannot pass for a separator.
    std::cout << "    Subject: " << web::UnEscapeURL(link.substr(subject + 9, body - subject - 9))
              << "\n    Body:\n";
    std::string text = web::UnEscapeURL(link.substr(body + 6));
    std::size_t start = 0;
    // The "<=" lets a final empty line through: "a\n" prints "a" and then a blank line, and an
    // empty body prints one blank line. The minimum turns a failed search into the end of the
    // text.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::cout << "      " << text.substr(start, end - start) << '\n';
        start = end + 1;
    }
}

std::string OnOff(bool on) {
    return on ? "on" : "off";
}

// One row of the notifications page as it reads.
void PrintRow(const char* name, const NotificationMenu& page, const ui::Toggle* toggle,
              const ui::Text* text, const ui::Image* image) {
    if (toggle == nullptr || !toggle->gameObject()->activeInHierarchy()) {
        std::cout << "  " << name << ": not shown in this edition\n";
        return;
    }
    // Green requires the very sprite the page holds as its green image; a missing image or another
    // sprite reads as red.
    const bool green = image != nullptr && image->sprite && image->sprite == page.GreenImage;
    std::cout << "  " << name << ": " << (text ? text->text : std::string()) << " ("
              << (green ? "green" : "red") << ")\n";
}

// Taps a switch when the asked state differs from what it shows.
void Switch(ui::Toggle* toggle, const std::optional<std::string>& asked) {
    // Without a request the switch keeps its state, and a hidden switch is left alone.
    if (toggle == nullptr || !asked || !toggle->gameObject()->activeInHierarchy()) {
        return;
    }
    // A tap flips the switch, so it is sent just on a difference: asking for "on" when it is
    // already on does nothing. A request other than "on" counts as off.
    if ((*asked == "on") != toggle->isOn()) {
        toggle->Tap();
    }
}

}  // namespace

std::vector<std::string> PermissionAnswerNames() {
    std::vector<std::string> names;
    for (const PermissionAnswer& answer : kAnswers) {
        names.emplace_back(answer.name);
    }
    return names;
}

void ApplyPermissionAnswer(const std::optional<std::string>& answer) {
    for (const PermissionAnswer& known : kAnswers) {
        // An empty optional equals no name, so a missing or unknown answer leaves the service's
        // setting as it was.
        if (answer == known.name) {
            // The user's answer to the system's prompt, which no one is here to tap.
            services::Notifications::Testing::SetAuthorizationAnswer(known.status);
        }
    }
}

int MainJob::PrintAboutPage() const {
    const std::vector<Social*> pages = engine::FindObjectsByType<Social>(true);
    // The page is looked up first, so without one the button is not tapped.
    if (pages.empty() || !OpenView(scenes::AboutView)) {
        engine::Log::Line("The main menu has no about page");
        return 1;
    }
    const Social& page = *pages.front();
    std::cout << "About page:\n";
    for (const Social::LinkButton& link : Social::LinkButtons()) {
        engine::GameObject* button = scenes::AboutPageButton(page, link.operation);
        // Links without a button on this page are passed over silently.
        if (button != nullptr) {
            std::cout << "  " << button->name << " " << TapAndSay(*button) << '\n';
        }
    }
    for (const char* name : {scenes::MerchandiseButton, scenes::EmailButton}) {
        engine::GameObject* button = scenes::AboutPageButton(page, name);
        if (button == nullptr) {
            continue;
        }
        std::cout << "  " << name << " " << TapAndSay(*button) << '\n';
        // The last link may stem from an earlier tap when the mail button opened nothing, so the
        // "mailto:" prefix is checked before it is read as a mail form.
        const std::vector<std::string> opened = Links::Opened();
        if (name == scenes::EmailButton && !opened.empty() &&
            opened.back().rfind("mailto:", 0) == 0) {
            PrintMail(opened.back());
        }
    }
    // Names are gathered first so that the heading appears just when there is something to list.
    std::vector<std::string> extras;
    for (const auto* extra : {&page.Review, &page.Badge, &page.Space}) {
        if (*extra && (*extra)->activeSelf()) {
            extras.push_back((*extra)->name);
        }
    }
    if (!extras.empty()) {
        std::cout << "  Shown for this edition:";
        for (const std::string& name : extras) {
            std::cout << ' ' << name;
        }
        std::cout << '\n';
    }
    return 0;
}

int MainJob::PrintNotifications() const {
    StepFor(kSubscriptionSeconds);
    auto* listenerObject = engine::GameObject::Find(scenes::NotificationsView);
    if (listenerObject == nullptr || !OpenView(scenes::NotificationsView)) {
        engine::Log::Line("The main menu has no notifications page");
        return 1;
    }
    // Looked up after the view has been opened, since the rows below are read from this component.
    auto* page = engine::FindFirstObjectByType<NotificationMenu>();
    if (page == nullptr) {
        engine::Log::Line("The main menu has no notifications page");
        return 1;
    }
    // Both switches are tapped before one shared wait, so the topics and rows read afterwards
    // reflect both changes.
    Switch(page->WeeklyToggle.get(), options_.weekly);
    Switch(page->DailyToggle.get(), options_.daily);
    StepFor(kSwitchSeconds);

    // Three outcomes: no saved value means not answered yet, while a saved true or false means
    // granted or denied.
    const std::optional<bool> permission =
        LoadSavedSetting<bool>(extras::names::keys::NotifPermission);
    std::cout << "Notification permission: "
              << (permission ? (*permission ? "granted" : "denied") : "not answered yet") << '\n';
    std::cout << "Registered for push messages: "
              << OnOff(services::Notifications::IsRegisteredForPush()) << '\n';
    // A set keeps its elements sorted, so the topics print in a stable order whatever the order of
    // subscription.
    const std::set<std::string> topics = services::Messaging::Topics();
    std::cout << "Push topics:";
    for (const std::string& topic : topics) {
        std::cout << ' ' << topic;
    }
    std::cout << (topics.empty() ? " none\n" : "\n");
    std::cout << "Notifications page:\n";
    PrintRow("Weekly new planets", *page, page->WeeklyToggle.get(), page->WeeklyPlanetsText.get(),
             page->WeeklyPlanetsImage.get());
    PrintRow("Daily new planets", *page, page->DailyToggle.get(), page->DailyPlanetsText.get(),
             page->DailyPlanetsImage.get());
    std::cout << "App icon badge: " << services::Notifications::badgeNumber() << '\n';
    return 0;
}

}  // namespace app
