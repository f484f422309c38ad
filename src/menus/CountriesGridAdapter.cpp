/*
 * Fills a grid with a cell for each country that has a flag picture, and keeps the chosen country
 * in the save file. Start loads the shared country table and starts a coroutine that builds the
 * models a frame later; UpdateViewsHolder then binds a model to a cell. A click saves the English
 * name, which DelayedFlag reads back to find the flag by name. The name is saved as written and
 * folded when it is read.
 */
#include "menus/CountriesGridAdapter.h"

#include <utility>

#include "core/CommonGlobals.h"
#include "menus/CountryTable.h"
#include "menus/ListRowFrame.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/save/SaveFile.h"
#include "platform/text/Case.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace Orvenna::SectorScene::S3 {
namespace {

namespace table = menus::countries;

void Paint(ui::Text* plain, ui::RichText* rich, engine::Color colour) {
    if (plain != nullptr) {
        plain->color = colour;
    }
    if (rich != nullptr) {
        rich->color = colour;
    }
}

// The saved country, folded for comparing; empty when none is saved or it cannot be read.
std::string SavedCountry() {
    // Asked first so that a player who has not chosen yet gives an empty string without a log
    // line; the catch below is for a saved value that fails to load.
    if (!save::KeyExists(sectorkeys::SelectedCountry)) {
        return {};
    }
    try {
        return text::FoldCase(save::Load<std::string>(sectorkeys::SelectedCountry));
    } catch (const save::LoadError& error) {
        engine::Log::Line(std::string("CountriesGridAdapter: ") + error.what());
        return {};
    }
}

// The sector scene's flag material wears the saved country's texture; nothing outside it.
void DressFlagMaterial(const std::string& country) {
    if (!Scene3Globals::HasInstance()) {
        return;
    }
    Scene3Globals* globals = Scene3Globals::Instance();
    if (!globals->FlagMat) {
        return;
    }
    for (const engine::TexturePtr& texture : globals->FlagTex) {
        if (texture && text::FoldCase(texture->name) == country) {
            globals->FlagMat->SetTexture("_MainTex", texture);
        }
    }
}

}  // namespace

void CountriesGridItemViewsHolder::CollectViews() {
    Label = Find<ui::Text>("Label");
    SubItemTMPLabel = Find<ui::RichText>("SubItemTMPLabel");
    Image = Find<ui::Image>("Image");
    Button = Find<ui::Button>("Image");
}

void CountriesGridAdapter::Start() {
    StartCoroutine(DelayedFlag(0));
    table::LoadCountryList();
    CreateData();
    Init();
    // Takes the size after LoadCountryList has run. When the table could not be read the count is
    // 0 and the grid gets an empty model list.
    RetrieveDataAndUpdate(static_cast<int>(CommonGlobals::CountryList.size()));
}

void CountriesGridAdapter::ChooseCountryFlag() {
    StartCoroutine(DelayedFlag(FlagDelay));
}

engine::Routine CountriesGridAdapter::DelayedFlag(float delay) {
    co_await engine::WaitForSeconds{delay};
    const std::string country = SavedCountry();
    if (country.empty()) {
        co_return;
    }
    ui::Image* image = SelectedCountry.get();
    // The loop runs on after a match, so of two pictures whose names differ just in letter case
    // the later one stays.
    for (const engine::SpritePtr& flag : CountryFlags) {
        if (image != nullptr && flag && text::FoldCase(flag->name) == country) {
            image->sprite = flag;
        }
    }
    DressFlagMaterial(country);
    if (image != nullptr) {
        // Reached whenever a country is saved, even if no picture matched and the sprite stayed as
        // it was.
        image->gameObject()->SetActive(true);
    }
}

void CountriesGridAdapter::RetrieveDataAndUpdate(int count) {
    StartCoroutine(FetchMoreItemsFromDataSourceAndUpdate(count));
}

engine::Routine CountriesGridAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await engine::NextFrame{};
    std::vector<CountriesGridItemModel> models;
    const std::vector<Countries>& countries = CommonGlobals::CountryList;
    // Bounded by the asked count and by the table's size as it is now, a frame after the request.
    // A negative count gives no cells.
    for (int i = 0; i < count && i < static_cast<int>(countries.size()); ++i) {
        const Countries& country = countries[i];
        const std::string english = country.COUNTRY.value_or("");
        for (const engine::SpritePtr& flag : CountryFlags) {
            // A country without a matching picture gets no cell, so the grid can be shorter than
            // count: 3 countries with pictures for 2 of them give 2 models.
            if (table::IsFlagOf(flag, english)) {
                models.push_back({table::ShownName(country), english, flag});
            }
        }
    }
    OnDataRetrieved(std::move(models));
}

void CountriesGridAdapter::ResetTextColor() {
    for (lists::BaseItemViewsHolder* holder : VisibleHolders()) {
        // The cast is unchecked; it relies on the holder type this adapter gives its base class.
        auto& cell = static_cast<CountriesGridItemViewsHolder&>(*holder);
        Paint(cell.Label.get(), cell.SubItemTMPLabel.get(), NotChosen);
    }
}

void CountriesGridAdapter::UpdateViewsHolder(CountriesGridItemViewsHolder& holder) {
    const CountriesGridItemModel& model = (*Data)[holder.ItemIndex];
    // Also turns the plain label white, which clears the green a reused cell may still have on it.
    table::BindNameAndFlag(holder.Label.get(), holder.SubItemTMPLabel.get(), holder.Image.get(),
                           model.ListText, model.ListImage);
    ui::Button* button = holder.Button.get();
    if (button == nullptr) {
        return;
    }
    // A holder is bound to different countries in turn; without this a click would also save the
    // countries the cell showed before.
    button->onClick.RemoveAllListeners();
    // The cell's labels, not the holder: a click colours what the cell shows now.
    engine::Ref<CountriesGridAdapter> self(this);
    // The name is copied into the listener because model refers into Data, whose contents can be
    // replaced while the button lives.
    button->onClick.AddListener(
        [self, country = model.CountryEN, plain = holder.Label, rich = holder.SubItemTMPLabel] {
            // A click that arrives after the adapter is gone does nothing.
            if (CountriesGridAdapter* live = self.get()) {
                live->OnCellClicked(country, plain, rich);
            }
        });
}

void CountriesGridAdapter::OnCellClicked(const std::string& countryEN,
                                         const engine::Ref<ui::Text>& plain,
                                         const engine::Ref<ui::RichText>& rich) {
    // Goes out before the tapped cell is painted, so that a listener that whitens labels during
    // the send cannot undo the green.
    ui::Signals::Send(appsignals::ResetTextColor);
    // Must be tested before the save: once the key is written, a first choice can no longer be
    // told from a later one.
    if (!save::KeyExists(sectorkeys::SelectedCountry)) {
        ui::Signals::Send(appsignals::SetFlagButton);
    }
    save::Save(sectorkeys::SelectedCountry, countryEN);
    // Sent after the save, so a listener that reads the saved country finds the new one.
    ui::Signals::Send(appsignals::SetFlagChosen);
    Paint(plain.get(), rich.get(), Chosen);
}

}  // namespace Orvenna::SectorScene::S3
