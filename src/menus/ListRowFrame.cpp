/*
 * Fills the shared parts of a list row and offers the small lookups the lists build their row
 * models from. RowViews::Collect finds a row's views once; BindLabels, ShowBadges, SetSprite and
 * SetRowClick then write into them each time the row is bound to an item. Because a row can be
 * bound again to another item, badges and click listeners are cleared before new ones are set. A
 * view the template lacks is skipped, while the CommonGlobals and HalcyraGlobals instances must
 * exist.
 */
#include "menus/ListRowFrame.h"

#include <algorithm>
#include <string>

#include "core/CommonGlobals.h"
#include "menus/ListNames.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace menus::lists {
namespace {

// Where the icon and the title go in each writing direction.
constexpr engine::Vector2 kRightToLeftIconAnchor{1, 1};
constexpr engine::Vector2 kRightToLeftIconPosition{-75, -75};
// On anchors that stretch across the parent, the width is the parent's less 170. With a centred
// pivot, the shift of 85, half of that, keeps the right edge in place and leaves all 170 free on
// the left.
constexpr engine::Vector2 kTitleSize{-170, 55.68f};
constexpr engine::Vector2 kTitlePosition{85, 9.5f};

// Both codes stand for Hebrew, "iw" being the older one; text in it gets the right-to-left layout
// but not the forced fix.
bool KeepsOwnShaping(const std::string& language) {
    return language == "iw" || language == "he";
}

// The refresh follows the flag so that text already set on the label is rebuilt with it.
void ShapeRightToLeft(ui::RichText* label) {
    if (label != nullptr) {
        label->forceFix = true;
        label->Refresh();
    }
}

// Runs after the texts are set, since shaping refreshes the labels with what they hold.
void LayOutRightToLeft(RowViews& views) {
    if (ui::Image* icon = views.typeImage.get()) {
        if (auto* rect = icon->GetComponent<ui::RectTransform>()) {
            rect->anchorMin = kRightToLeftIconAnchor;
            rect->anchorMax = kRightToLeftIconAnchor;
            rect->anchoredPosition = kRightToLeftIconPosition;
        }
    }
    // The alignment is set on the layout group of the badge row's parent, so the badge row itself
    // has to have a parent that carries one.
    engine::GameObject* badges = views.extraInfo.get();
    engine::Transform* parent = badges ? badges->transform()->parent() : nullptr;
    if (auto* layout = parent ? parent->GetComponent<ui::VerticalLayoutGroup>() : nullptr) {
        layout->childAlignment = ui::TextAnchor::MiddleRight;
    }
    if (!KeepsOwnShaping(CommonGlobals::language)) {
        ShapeRightToLeft(views.titleRich.get());
        ShapeRightToLeft(views.typeRich.get());
    }
}

void LayOutLeftToRight(RowViews& views) {
    ui::RichText* title = views.titleRich.get();
    if (title == nullptr) {
        return;
    }
    title->forceFix = false;
    if (auto* rect = title->GetComponent<ui::RectTransform>()) {
        rect->sizeDelta = kTitleSize;
        rect->anchoredPosition = kTitlePosition;
    }
}

// Each label is tested on its own, so a template with only one of the pair still shows the text.
void SetPair(ui::Text* plain, ui::RichText* rich, const std::string& text) {
    if (plain != nullptr) {
        plain->text = text;
    }
    if (rich != nullptr) {
        rich->SetText(text);
    }
}

engine::GameObject* ObjectOf(const engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}

}  // namespace

// Has to run before the row is bound. Paths are those of the row template, so renaming a child
// there means changing the path constants too.
void RowViews::Collect(const ::lists::BaseItemViewsHolder& holder) {
    button = holder.Find<ui::Button>("");
    titleRich = holder.Find<ui::RichText>(paths::TitleRich);
    titlePlain = holder.Find<ui::Text>(paths::TitlePlain);
    typeImage = holder.Find<ui::Image>(paths::TypeImage);
    typeImageAbove = holder.Find<ui::Image>(paths::TypeImageAbove);
    typeImageBelow = holder.Find<ui::Image>(paths::TypeImageBelow);
    extraInfo = holder.FindObject(paths::ExtraInfo);
    typePlain = holder.Find<ui::Text>(paths::TypePlain);
    typeRich = holder.Find<ui::RichText>(paths::TypeRich);
}

// The texts go in first, then the script fix, then the choice by language, and the layout last.
// With withTypeLine false, typeText is ignored and the type labels keep their text.
void BindLabels(RowViews& views, const std::string& title, const std::string& typeText,
                bool withTypeLine) {
    CommonGlobals* globals = CommonGlobals::Instance();
    SetPair(views.titlePlain.get(), views.titleRich.get(), title);
    globals->RTLFix(views.titleRich.get());
    CommonGlobals::IsRegularTextLanguage(ObjectOf(views.titlePlain.get()),
                                         ObjectOf(views.titleRich.get()));
    if (withTypeLine) {
        SetPair(views.typePlain.get(), views.typeRich.get(), typeText);
        globals->RTLFix(views.typeRich.get());
        CommonGlobals::IsRegularTextLanguage(ObjectOf(views.typePlain.get()),
                                             ObjectOf(views.typeRich.get()));
    }
    if (CommonGlobals::IsRightToLeftLanguage(CommonGlobals::language)) {
        LayOutRightToLeft(views);
    } else {
        LayOutLeftToRight(views);
    }
}

// The hiding pass clears what the previous item showed, so a kind missing from this summary leaves
// no old badge behind. A kind with no badge of its name in the range is passed over.
void ShowBadges(engine::GameObject* extraInfo, int first, int last, const Counts& summary) {
    if (extraInfo == nullptr) {
        return;
    }
    engine::Transform* row = extraInfo->transform();
    // Keeps the range inside the row: with last 8 and six children, end is 5. Without children it
    // is -1, and from first 0 neither loop runs.
    const int end = std::min(last, row->childCount() - 1);
    for (int i = first; i <= end; ++i) {
        row->GetChild(i)->gameObject()->SetActive(false);
    }
    for (const auto& [kind, count] : summary) {
        for (int i = first; i <= end; ++i) {
            engine::Transform* badge = row->GetChild(i);
            if (badge->gameObject()->name != kind) {
                continue;
            }
            badge->gameObject()->SetActive(true);
            if (badge->childCount() > 0) {
                if (auto* label = badge->GetChild(0)->GetComponent<ui::Text>()) {
                    label->text = std::to_string(count);
                }
            }
        }
    }
}

void SetRowClick(ui::Button* button, std::function<void()> click) {
    if (button == nullptr) {
        return;
    }
    // Without this, a click on a reused row would also run the listeners of the items it showed
    // before.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(click));
}

int CountOf(const std::optional<Counts>& summary, std::initializer_list<const char*> kinds) {
    int total = 0;
    if (!summary) {
        return total;
    }
    // A kind the summary lacks adds nothing; a kind named twice in the list would be counted
    // twice.
    for (const char* kind : kinds) {
        if (const int* count = summary->Find(kind)) {
            total += *count;
        }
    }
    return total;
}

int StarCount(const std::optional<Counts>& summary) {
    return CountOf(summary, {"Star", "VariableStar", "EnvelopedStar"});
}

// Removal comes first because a kind may be in both lists. With Star 1 and VariableStar 2,
// removing both and adding Star 3 leaves only Star 3. An added count of 0 leaves the key absent,
// so ShowBadges shows no badge for it.
void RewriteCounts(Counts& summary, std::initializer_list<const char*> removed,
                   std::initializer_list<std::pair<const char*, int>> added) {
    for (const char* kind : removed) {
        summary.Remove(kind);
    }
    for (const auto& [kind, count] : added) {
        if (count != 0) {
            summary.Set(kind, count);
        }
    }
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below might never end.
    if (from.empty()) {
        return text;
    }
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A type or subtype without a translation appears under its own name instead of leaving a gap.
std::string TranslatedTypeLine(const std::string& type, const NullableString& subtype) {
    std::string line =
        CommonGlobals::GetNomenclatorTranslation(CommonGlobals::planetTypes, type).value_or(type);
    if (subtype && !subtype->empty()) {
        line +=
            " - " + CommonGlobals::GetNomenclatorTranslation(CommonGlobals::planetSubTypes, subtype)
                        .value_or(*subtype);
    }
    return line;
}

bool IsSet(const NullableString& text) {
    return text && !text->empty();
}

std::string HalcyraString(std::size_t index) {
    const auto& strings = HalcyraGlobals::Instance()->HalcyraStrings;
    return index < strings.size() ? strings[index] : std::string();
}

void SetSprite(ui::Image* image, const engine::SpritePtr& sprite) {
    if (image != nullptr) {
        image->sprite = sprite;
    }
}

engine::SpritePtr SpriteAt(const std::vector<engine::SpritePtr>& sprites, std::size_t index) {
    return index < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace menus::lists
