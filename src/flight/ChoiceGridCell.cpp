/*
 * Fills and restyles one grid cell through the view references that Collect stores in
 * ChoiceCellViews, so Collect has to run before the binding functions have anything to work on.
 * Each of them tests its views and skips a missing one, which lets cells with different layouts
 * share the code. Cells are recycled, so binding overwrites what an earlier item left: text,
 * sprite, background and click listener.
 */
#include "flight/ChoiceGridCell.h"

#include <utility>

#include "core/CommonGlobals.h"
#include "flight/ChoiceGridKeys.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/RectTransform.h"

namespace Orvenna::choicegrid {
namespace {

namespace paths = choicegrids::paths;

constexpr engine::Vector2 kTopRight{1, 1};

// Lets a missing label reach IsRegularTextLanguage as a null object instead of being dereferenced
// here.
engine::GameObject* ObjectOf(const engine::Component* component) {
    return component != nullptr ? component->gameObject() : nullptr;
}

// Equal minimum and maximum anchors pin the icon to one point; anchors set apart would stretch it
// with its parent.
void AnchorTopRight(ui::Image* icon) {
    auto* rect = icon != nullptr ? icon->GetComponent<ui::RectTransform>() : nullptr;
    if (rect != nullptr) {
        rect->anchorMin = kTopRight;
        rect->anchorMax = kTopRight;
    }
}

}  // namespace

void ChoiceCellViews::Collect(const lists::BaseItemViewsHolder& holder) {
    LabelTMPText = holder.Find<ui::RichText>(paths::LabelTMPText);
    LabelText = holder.Find<ui::Text>(paths::LabelText);
    BGImageCyan = holder.FindObject(paths::BGImageCyan);
    BGImageGreen = holder.FindObject(paths::BGImageGreen);
    TypeImage = holder.Find<ui::Image>(paths::Icon);
    LockImage = holder.Find<ui::Image>(paths::IconLock);
    ClickButton = holder.Find<ui::Button>("");
}

void BindLabels(ChoiceCellViews& views, const std::string& text) {
    ui::RichText* rich = views.LabelTMPText.get();
    ui::Text* plain = views.LabelText.get();
    if (plain != nullptr) {
        plain->text = text;
    }
    if (rich != nullptr) {
        rich->SetText(text);
        CommonGlobals::Instance()->RTLFix(rich);
    }
    CommonGlobals::IsRegularTextLanguage(ObjectOf(plain), ObjectOf(rich));
    const std::string& language = CommonGlobals::language;
    const bool rightToLeft = CommonGlobals::IsRightToLeftLanguage(language);
    if (rightToLeft) {
        AnchorTopRight(views.TypeImage.get());
    }
    // The shaping below belongs to the rich label alone; the plain text and the icon are already
    // done.
    if (rich == nullptr) {
        return;
    }
    // Set either way: a recycled cell must not keep the shaping of an earlier language.
    rich->forceFix = rightToLeft && language != "iw" && language != "he";
    // Hebrew, under either code "iw" or "he", leaves forceFix false and so gets no refresh here.
    if (rich->forceFix) {
        rich->Refresh();
    }
}

void BindIcon(ChoiceCellViews& views, const engine::SpritePtr& sprite) {
    if (ui::Image* icon = views.TypeImage.get()) {
        icon->sprite = sprite;
    }
    if (engine::GameObject* lock = ObjectOf(views.LockImage.get())) {
        lock->SetActive(false);
    }
}

// The two backgrounds get opposite states, so a cell that has both shows exactly one.
void SetSelected(const ChoiceCellViews& views, bool selected) {
    if (engine::GameObject* green = views.BGImageGreen.get()) {
        green->SetActive(selected);
    }
    if (engine::GameObject* cyan = views.BGImageCyan.get()) {
        cyan->SetActive(!selected);
    }
}

void SetClick(const ChoiceCellViews& views, std::function<void()> click) {
    ui::Button* button = views.ClickButton.get();
    if (button == nullptr) {
        return;
    }
    // Without this a recycled cell would also run the click of the item it showed before.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(click));
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) {
        live->SetActive(shown);
    }
}

void ShowProgressPanel(const engine::Ref<ui::RichText>& label, bool shown) {
    engine::Transform* panel = label ? label->transform()->parent() : nullptr;
    if (panel != nullptr) {
        panel->gameObject()->SetActive(shown);
    }
}

// Both numbers go through the same conversion: 2,500,000 of 40,000,000 bytes become 2.5 and 40
// before formatting, with the total on a second line.
std::string ProgressText(std::int64_t bytesDownloaded, std::int64_t size) {
    const auto megabytes = [](std::int64_t bytes) {
        return text::Format(static_cast<double>(bytes) / choicegrids::BytesPerMegabyte,
                            choicegrids::MegabyteFormat);
    };
    return megabytes(bytesDownloaded) + " MB/\n" + megabytes(size) + " MB";
}

}  // namespace Orvenna::choicegrid
