#pragma once

#include "platform/engine/Ref.h"
#include "platform/lists/BaseItemViewsHolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// One recycled row of the language list: its label pair and the button on its root.
class LanguagesListItemViewsHolder : public lists::BaseItemViewsHolder {
public:
    engine::Ref<ui::Text> ListText;
    engine::Ref<ui::RichText> RichText;
    engine::Ref<ui::Button> ClickButton;

    void CollectViews() override;
};
