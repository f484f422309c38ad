/*
 * Keeps two notification switches, their saved choices and their on/off display in step. Both rows
 * run through the same three helpers, with a Row of member pointers telling them which controls,
 * key and signals to use. Start puts the saved choices into the switches, and a change goes
 * through Set, which signals, saves and redraws.
 */
#include "extras/NotificationMenu.h"

#include <exception>
#include <string>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "extras/ExtrasNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Signals.h"

namespace {

namespace names = extras::names;

// The common strings of a setting that is on and off.
constexpr std::size_t kOnText = 45;
constexpr std::size_t kOffText = 46;

}  // namespace

// The entries follow the field order of Row, with the on signal before the off signal; swapping
// the last two would reverse the switch.
const NotificationMenu::Row NotificationMenu::kWeekly = {&NotificationMenu::WeeklyPlanetsText,
                                                         &NotificationMenu::WeeklyPlanetsRichText,
                                                         &NotificationMenu::WeeklyPlanetsImage,
                                                         &NotificationMenu::WeeklyToggle,
                                                         names::keys::Weekly,
                                                         names::WeeklyOn,
                                                         names::WeeklyOff};
const NotificationMenu::Row NotificationMenu::kDaily = {&NotificationMenu::DailyPlanetsText,
                                                        &NotificationMenu::DailyPlanetsRichText,
                                                        &NotificationMenu::DailyPlanetsImage,
                                                        &NotificationMenu::DailyToggle,
                                                        names::keys::Daily,
                                                        names::DailyOn,
                                                        names::DailyOff};

void NotificationMenu::Start() {
    CommonGlobals::LogAnalyticsEvent("NotificationsMenu", "StartFunction", "ok");
    LoadSaved(kWeekly);
    LoadSaved(kDaily);
    // In this edition the toggle's parent, which holds the whole row, is hidden. That comes after
    // loading, so the saved weekly choice is still applied to the switch.
    if (CommonGlobals::scene == names::OrvennaEdition) {
        if (ui::Toggle* weekly = WeeklyToggle.get()) {
            if (engine::Transform* row = weekly->transform()->parent()) {
                row->gameObject()->SetActive(false);
            }
        }
    }
}

void NotificationMenu::SetWeeklyPlanets(bool on) {
    Set(kWeekly, on);
}

void NotificationMenu::SetDailyPlanets(bool on) {
    Set(kDaily, on);
}

// A saved choice that differs from the switch runs the switch's operation, as a tap would;
// either way the row shows the switch's state.
void NotificationMenu::LoadSaved(const Row& row) {
    ui::Toggle* toggle = (this->*row.toggle).get();
    if (toggle == nullptr) {
        return;
    }
    // With nothing saved, the switch keeps its own state and the row is drawn from that.
    if (const std::optional<bool> saved = LoadSavedSetting<bool>(row.key)) {
        toggle->SetIsOn(*saved);
    }
    ShowState(row, toggle->isOn());
}

// The signal goes out before the save, and a failed save is only logged. The row then shows the
// new state even though the choice may not last to the next start.
void NotificationMenu::Set(const Row& row, bool on) {
    const ui::SignalId signal = on ? row.on : row.off;
    ui::Signals::Send(signal);
    try {
        save::Save(row.key, on);
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot save the notification setting: ") + failure.what());
    }
    ShowState(row, on);
}

// Each control is optional and is skipped when it is not set.
void NotificationMenu::ShowState(const Row& row, bool on) {
    ui::Text* text = (this->*row.text).get();
    if (text != nullptr) {
        text->text = CommonGlobals::CommonStringAt(on ? kOnText : kOffText);
    }
    if (ui::Image* image = (this->*row.image).get()) {
        image->sprite = on ? GreenImage : RedImage;
    }
    ui::RichText* rich = (this->*row.richText).get();
    if (rich == nullptr) {
        return;
    }
    // The rich label copies the plain one, so the plain text has to be written first. Without a
    // plain label the rich one keeps its old text.
    if (text != nullptr) {
        rich->SetText(text->text);
    }
    // Comes last because the right-to-left fix has to work on the text just set.
    if (CommonGlobals::HasInstance()) {
        CommonGlobals::Instance()->RTLFix(rich);
    }
}
