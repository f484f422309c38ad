#pragma once

#include <tuple>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// The labels of a one-button popup, each a plain label with the rich twin that shows it in
// right-to-left languages, and its button. The popup's template registers them
// (engine::TemplateParts), so a fresh popup's code finds them by what they are; the layouts of
// the popups differ (the tip window keeps its rich body before the plain one).
struct PopupLabels {
    engine::Ref<ui::Text> title;
    engine::Ref<ui::RichText> titleRich;
    engine::Ref<ui::Text> body;
    engine::Ref<ui::RichText> bodyRich;
    engine::Ref<engine::GameObject> button;
    engine::Ref<ui::Text> buttonLabel;
    engine::Ref<ui::RichText> buttonLabelRich;

    auto Refs() {
        return std::tie(title, titleRich, body, bodyRich, button, buttonLabel, buttonLabelRich);
    }
};
