/*
 * Fills the constellation grid and keeps its colours in step with the search filter. Start
 * prepares the grid and starts Fill, which waits a frame and then adds one model for each
 * constellation. UpdateViewsHolder copies a model into whichever cell shows it and wires that
 * cell's click. A click stores the name in SearchSystem::constellation, the shared state that
 * later bindings read to decide the colour, so the choice survives scrolling although cells are
 * reused.
 */
#include "search/ConstellationsGridAdapter.h"

#include <utility>

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "search/SearchNames.h"
#include "search/SearchSystem.h"

namespace Orvenna::SearchSystem {
namespace {

// The constellation's name in the UI language when its nomenclator has one.
std::string ShownName(const Constellation& constellation) {
    const std::string name = constellation.NAME.value_or("");
    // NAME serves as the English text, so English needs no lookup; a language without an entry
    // falls back to it as well.
    if (CommonGlobals::language == "en" || !constellation.TRANSLATION) {
        return name;
    }
    const std::string* translated = constellation.TRANSLATION->Find(CommonGlobals::language);
    return translated != nullptr ? *translated : name;
}

void Paint(ConstellationsGridItemViewsHolder& holder, engine::Color colour) {
    if (ui::Text* plain = holder.ListText.get()) {
        plain->color = colour;
    }
    if (ui::RichText* rich = holder.RichText.get()) {
        rich->color = colour;
    }
}

}  // namespace

void ConstellationsGridItemViewsHolder::CollectViews() {
    ListImage = Find<ui::Image>("Image");
    ListText = Find<ui::Text>("Text");
    RichText = Find<ui::RichText>("RichText");
    ClickButton = Find<ui::Button>("");
}

void ConstellationsGridAdapter::Start() {
    CommonGlobals::LogAnalyticsEvent("ConstellationsGridAdapter", "StartFunction", "ok");
    CreateData();
    Init();
    // The count is taken now, but the list is read a frame later in Fill, which checks the size
    // again.
    RetrieveDataAndUpdate(static_cast<int>(CommonGlobals::constellations.size()));
}

void ConstellationsGridAdapter::ResetTextColor() {
    for (lists::BaseItemViewsHolder* holder : VisibleHolders()) {
        // The cast holds because this adapter is declared with this one holder type.
        Paint(static_cast<ConstellationsGridItemViewsHolder&>(*holder), NotChosen);
    }
}

void ConstellationsGridAdapter::RetrieveDataAndUpdate(int count) {
    StartCoroutine(Fill(count));
}

engine::Routine ConstellationsGridAdapter::Fill(int count) {
    co_await engine::NextFrame{};
    std::vector<ConstellationsGridItemModel> models;
    // The list as it is now: one replaced while waiting never overruns the fill.
    const std::vector<Constellation>& constellations = CommonGlobals::constellations;
    // Both limits are needed: a count of 5 with a list that has shrunk to 3 gives 3 models.
    for (int i = 0; i < count && i < static_cast<int>(constellations.size()); ++i) {
        const Constellation& constellation = constellations[i];
        models.push_back({ShownName(constellation),
                          CommonGlobals::Instance()->GetTex(constellation.NAME.value_or("")),
                          constellation});
    }
    // Models are added behind those already in Data, so a second fill extends the grid and does
    // not replace its content.
    Data->InsertItemsAtEnd(std::move(models));
}

void ConstellationsGridAdapter::UpdateViewsHolder(ConstellationsGridItemViewsHolder& holder) {
    if (!Data || holder.ItemIndex < 0 || holder.ItemIndex >= Data->Count()) {
        engine::Log::Line("Invalid index or Data is null.");
        return;
    }
    const ConstellationsGridItemModel& model = (*Data)[holder.ItemIndex];
    ui::Text* plain = holder.ListText.get();
    ui::RichText* rich = holder.RichText.get();
    if (plain != nullptr) {
        plain->text = model.ListText;
    }
    if (rich != nullptr) {
        rich->SetText(model.ListText);
    }
    holder.Cst = model.Cst;
    if (plain != nullptr && rich != nullptr) {
        CommonGlobals::IsRegularTextLanguage(plain->gameObject(), rich->gameObject());
        CommonGlobals::Instance()->RTLFix(rich);
    }
    // The first test keeps an unset filter from matching: two empty optionals compare equal, so
    // without it a constellation with no NAME would look chosen.
    const bool chosen =
        SearchSystem::constellation && model.Cst.NAME == SearchSystem::constellation;
    // Painted on every binding, in either colour, because a reused cell still has the colour of
    // the constellation it showed before.
    Paint(holder, chosen ? Chosen : NotChosen);
    if (ui::Image* image = holder.ListImage.get()) {
        image->sprite = model.ListImage;
    }
    ui::Button* button = holder.ClickButton.get();
    if (button == nullptr) {
        engine::Log::Line("ClickButton or its event is null.");
        return;
    }
    // The cell may have been bound before. Without this, one click would also run the listeners of
    // constellations it showed earlier, and the filter would depend on their order.
    button->onClick.RemoveAllListeners();
    // The cell's views, not the holder: a click finds what the cell shows now.
    engine::Ref<ConstellationsGridAdapter> self(this);
    button->onClick.AddListener(
        [self, name = model.Cst.NAME, plain = holder.ListText, rich = holder.RichText] {
            if (ConstellationsGridAdapter* live = self.get()) {
                live->OnCellClick(name, plain, rich);
            }
        });
}

void ConstellationsGridAdapter::OnCellClick(const NullableString& name,
                                            const engine::Ref<ui::Text>& plain,
                                            const engine::Ref<ui::RichText>& rich) {
    // The reset goes out before the tapped labels are coloured; sent afterwards, it could take
    // their green away again.
    ui::Signals::Send(Names::UI, Names::ResetTextColor);
    SearchSystem::constellation = name;
    for (ui::Graphic* label :
         {static_cast<ui::Graphic*>(plain.get()), static_cast<ui::Graphic*>(rich.get())}) {
        if (label != nullptr) {
            // Coloured directly, since nothing here binds the cell again after a tap. Either label
            // may be gone by then.
            label->color = Chosen;
        }
    }
    if (engine::GameObject* clear = ConstellationClearFilters.get()) {
        clear->SetActive(true);
    }
}

}  // namespace Orvenna::SearchSystem
