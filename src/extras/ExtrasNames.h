#pragma once

#include "platform/ui/Signals.h"

// The names the about page, the notifications page and the push components share with scene
// data and the save file.
namespace extras::names {

// The values of CommonGlobals::scene.
inline constexpr int OrvennaEdition = 0;
inline constexpr int HalcyraEdition = 1;
inline constexpr int OrvennaVantorEdition = 2;

// The push topic of the weekly new-planet message.
inline constexpr const char* Topic = "weekly_planets";

namespace keys {
// The user's answer to the notification permission request; absent until answered.
inline constexpr const char* NotifPermission = "NotifPermission";
// The switches of the notifications page.
inline constexpr const char* Weekly = "Weekly";
inline constexpr const char* Daily = "Daily";
}  // namespace keys

// The notifications page's signals, with empty payloads.
inline constexpr const char* Notification = "Notification";
inline constexpr ui::SignalId WeeklyOn{Notification, "WeeklyOn"};
inline constexpr ui::SignalId WeeklyOff{Notification, "WeeklyOff"};
inline constexpr ui::SignalId DailyOn{Notification, "DailyOn"};
inline constexpr ui::SignalId DailyOff{Notification, "DailyOff"};

}  // namespace extras::names
