/*
 * Looks up the row's two labels and its button after the base class's own views.
 */
#include "core/LanguagesListItemViewsHolder.h"

void LanguagesListItemViewsHolder::CollectViews() {
    BaseItemViewsHolder::CollectViews();
    ListText = Find<ui::Text>("Text");
    RichText = Find<ui::RichText>("RichText");
    ClickButton = Find<ui::Button>("");
}
