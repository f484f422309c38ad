/*
 * Checks that a single call to RefreshContentFitters brings panels to the height of their text
 * straight away. The tests build small trees of rects, labels, layout groups and fitters, change a
 * label and call the refresh; they step no frame, so the new heights must be there without waiting
 * for the loop. MakeRect gives each rect a height of 10, which no fitted panel has here, so an
 * untouched panel is easy to tell from a fitted one.
 */
#include "extras/ContentFitterRefresh.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/AppTest.h"

namespace {

class ContentFitterRefreshTest : public AppTest {
protected:
    // With no parent the object becomes a root. The width of 100 gives ten characters a line, and
    // the height of 10 is a start value that fitting replaces with 24 or 48.
    static ui::RectTransform* MakeRect(const std::string& name, engine::Transform* parent) {
        engine::GameObject* object =
            parent ? engine::GameObject::Create(name, parent) : engine::GameObject::Create(name);
        auto* rect = object->AddComponent<ui::RectTransform>();
        rect->sizeDelta = {100, 10};
        return rect;
    }

    // A panel that stacks its labels and fits its height to them, with one label whose
    // height fits its own text (20-point text: ten characters a line, 24 units a line).
    struct Panel {
        ui::RectTransform* rect;
        ui::Text* label;
    };
    static Panel MakePanel(const std::string& name, engine::Transform* parent) {
        ui::RectTransform* panel = MakeRect(name, parent);
        auto* group = panel->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
        group->childControlHeight = true;
        group->childForceExpandHeight = false;
        panel->gameObject()->AddComponent<ui::ContentSizeFitter>()->verticalFit =
            ui::ContentSizeFitter::FitMode::PreferredSize;
        ui::RectTransform* labelRect = MakeRect(name + "Label", panel->transform());
        auto* label = labelRect->gameObject()->AddComponent<ui::Text>();
        label->fontSize = 20;
        label->text = "Sun";
        return {panel, label};
    }
};

TEST_F(ContentFitterRefreshTest, PanelTakesTheHeightOfItsNewTextAtOnce) {
    Panel panel = MakePanel("Panel", nullptr);
    auto* refresh = panel.rect->gameObject()->AddComponent<ContentFitterRefresh>();
    refresh->RefreshContentFitters();
    EXPECT_FLOAT_EQ(panel.rect->rect().height, 24);

    panel.label->text = "Alpha Centauri b";  // wraps to two lines
    refresh->RefreshContentFitters();
    // Sixteen characters at ten a line take two lines, so 2 x 24 = 48 units.
    EXPECT_FLOAT_EQ(panel.rect->rect().height, 48);
    // A second refresh in the same frame settles on the same layout.
    refresh->RefreshContentFitters();
    EXPECT_FLOAT_EQ(panel.rect->rect().height, 48);
}

TEST_F(ContentFitterRefreshTest, NestedPanelsFitFromTheInsideOut) {
    ui::RectTransform* outer = MakeRect("Outer", nullptr);
    auto* group = outer->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    outer->gameObject()->AddComponent<ui::ContentSizeFitter>()->verticalFit =
        ui::ContentSizeFitter::FitMode::PreferredSize;
    Panel inner = MakePanel("Inner", outer->transform());
    inner.label->text = "Alpha Centauri b";

    outer->gameObject()->AddComponent<ContentFitterRefresh>()->RefreshContentFitters();
    EXPECT_FLOAT_EQ(inner.rect->rect().height, 48);
    // The outer height is taken from the inner panel, so 48 here needs the inner panel fitted
    // first; in the other order the outer one would settle on the inner one's old height.
    EXPECT_FLOAT_EQ(outer->rect().height, 48);
}

TEST_F(ContentFitterRefreshTest, InactiveSubtreesKeepTheirSize) {
    ui::RectTransform* root = MakeRect("Root", nullptr);
    Panel shown = MakePanel("Shown", root->transform());
    Panel hidden = MakePanel("Hidden", root->transform());
    // Hidden before the refresh, this panel must keep the 10 units from MakeRect although its text
    // would need 48, like its visible twin.
    hidden.rect->gameObject()->SetActive(false);
    shown.label->text = "Alpha Centauri b";
    hidden.label->text = "Alpha Centauri b";

    root->gameObject()->AddComponent<ContentFitterRefresh>()->RefreshContentFitters();
    EXPECT_FLOAT_EQ(shown.rect->rect().height, 48);
    EXPECT_FLOAT_EQ(hidden.rect->rect().height, 10);

    // A refresh from an inactive object does nothing at all.
    auto* hiddenRefresh = hidden.rect->gameObject()->AddComponent<ContentFitterRefresh>();
    hiddenRefresh->RefreshContentFitters();
    EXPECT_FLOAT_EQ(hidden.rect->rect().height, 10);
}

}  // namespace
