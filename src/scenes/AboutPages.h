#pragma once

#include <string_view>

#include "extras/NotificationMenu.h"
#include "extras/Social.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace scenes {

// The views of the menus' about page and notifications page; each is also the "UI" signal
// that shows it.
inline constexpr const char* AboutView = "About";
inline constexpr const char* NotificationsView = "Notifications";
// The subject of the support mail the about page's mail button opens.
inline constexpr const char* SupportMailSubject = "Feedback";

// The about page's buttons that are not links of the social component.
inline constexpr const char* EmailButton = "EmailButton";
inline constexpr const char* MerchandiseButton = "MerchandiseButton";

// The about page: the view "About", hidden until shown, with one button per link of the social
// component (named after its operation without "click": "TikTokButton", "OrvennaButton"),
// the star-system edition's review, badge and spacer (hidden until the edition shows them),
// the merchandise button and the support mail button.
Orvenna::Social* BuildAboutPage(engine::Transform* canvas);

// The page's button of a link operation ("clickTikTokButton") or of that name
// ("EmailButton"); null when there is none.
engine::GameObject* AboutPageButton(const Orvenna::Social& page, std::string_view operation);

// The notifications page: the view "Notifications", hidden until shown, with the rows
// "WeeklyRow" and "DailyRow" (label pair "Text"/"RichText", state image "StateImage" and
// switch "Toggle"; weekly on, daily off until a saved choice says otherwise). Beside it, on
// the scene's "Notifications" object, the app's notification listener and topic subscriber,
// which start with the menu; the listener follows the weekly switch's signals.
NotificationMenu* BuildNotificationsPage(engine::Scene& scene, engine::Transform* canvas);

}  // namespace scenes
