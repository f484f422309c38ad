#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/RecordTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/lists/BaseItemViewsHolder.h"
#include "platform/save/OrderedMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// What every row of the menu lists shares: the views found by the row template's child
// paths, the title and type labels with their right-to-left layout, the count badges and
// the click that replaces the previous row's.
namespace menus::lists {

using Counts = save::OrderedMap<std::string, int>;

struct RowViews {
    engine::Ref<ui::Button> button;
    engine::Ref<ui::RichText> titleRich, typeRich;
    engine::Ref<ui::Text> titlePlain, typePlain;
    engine::Ref<ui::Image> typeImage, typeImageAbove, typeImageBelow;
    engine::Ref<engine::GameObject> extraInfo;

    void Collect(const ::lists::BaseItemViewsHolder& holder);
};

// Title and type line into both labels of each pair, fixed for the UI language's script and
// laid out for its direction. withTypeLine false: the row has no type line.
void BindLabels(RowViews& views, const std::string& title, const std::string& typeText,
                bool withTypeLine);
// Hides badges first to last of the badge row, then shows each one named after a kind of
// summary, with its count on the plain label of its first child.
void ShowBadges(engine::GameObject* extraInfo, int first, int last, const Counts& summary);
// Every listener of the row's click gives way to this one.
void SetRowClick(ui::Button* button, std::function<void()> click);
// The sum of the counts of those kinds; 0 for a missing summary.
int CountOf(const std::optional<Counts>& summary, std::initializer_list<const char*> kinds);
// The stars of a summary: plain, variable and enveloped.
int StarCount(const std::optional<Counts>& summary);
// The summary with the kinds removed and each (kind, count) of added put back when not 0.
void RewriteCounts(Counts& summary, std::initializer_list<const char*> removed,
                   std::initializer_list<std::pair<const char*, int>> added);
// Every occurrence of from replaced by to.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
// The type translated over the planet types, then " - " and the subtype translated over the
// planet subtypes when there is one.
std::string TranslatedTypeLine(const std::string& type, const NullableString& subtype);
// Whether the text holds something.
bool IsSet(const NullableString& text);
// An entry of the star-system side's string table; empty past its end.
std::string HalcyraString(std::size_t index);
// The image shows the sprite; nothing without an image.
void SetSprite(ui::Image* image, const engine::SpritePtr& sprite);
// A sprite of a scene-data list by index; none past its end.
engine::SpritePtr SpriteAt(const std::vector<engine::SpritePtr>& sprites, std::size_t index);

}  // namespace menus::lists
