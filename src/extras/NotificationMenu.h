#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

// The notifications page of the settings menu: the weekly new-planet message and the daily
// one, each a switch with its on/off label pair and a green or red state image.
class NotificationMenu : public engine::Component {
public:
    engine::SpritePtr GreenImage;
    engine::SpritePtr RedImage;

    engine::Ref<ui::Text> WeeklyPlanetsText;
    engine::Ref<ui::RichText> WeeklyPlanetsRichText;
    engine::Ref<ui::Image> WeeklyPlanetsImage;
    engine::Ref<ui::Toggle> WeeklyToggle;

    engine::Ref<ui::Text> DailyPlanetsText;
    engine::Ref<ui::RichText> DailyPlanetsRichText;
    engine::Ref<ui::Image> DailyPlanetsImage;
    engine::Ref<ui::Toggle> DailyToggle;

    // Sets the switches from the saved choices; the galaxy edition has no weekly message.
    void Start() override;

    // Bound to the rows' switches: raise the row's signal, save the choice and show it.
    void SetWeeklyPlanets(bool on);
    void SetDailyPlanets(bool on);

private:
    struct Row {
        engine::Ref<ui::Text> NotificationMenu::*text;
        engine::Ref<ui::RichText> NotificationMenu::*richText;
        engine::Ref<ui::Image> NotificationMenu::*image;
        engine::Ref<ui::Toggle> NotificationMenu::*toggle;
        const char* key;
        ui::SignalId on;
        ui::SignalId off;
    };
    static const Row kWeekly;
    static const Row kDaily;

    void Set(const Row& row, bool on);
    void ShowState(const Row& row, bool on);
    void LoadSaved(const Row& row);
};
