/*
 * Builds the favourites list, shows it and hands a tapped destination on through the save file.
 * Start has to run first, as it fills Favorites and LastVisited; Explore then rearranges Favorites
 * and asks for the rows. A coroutine turns the records into models with MakeModel one frame later,
 * and UpdateViewsHolder binds a model to a reused row. Records are held by shared pointer along
 * this path, so what MakeModel rewrites also shows in Favorites.
 */
#include "menus/ExploreFavouritesAdapter.h"

#include <utility>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "menus/ListNames.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Signals.h"

namespace Orvenna::SectorScene::S3 {
namespace {

namespace rows = menus::lists;

// The badge row: child 0 is the type line, 1 to 10 count the object kinds.
constexpr int kFirstBadge = 1;
constexpr int kLastBadge = 10;
// The last badge's spacing on the Solar System's row and on the others.
constexpr float kSolarBadgeSpacing = 3;
constexpr float kBadgeSpacing = -10;

void ShowObject(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

}  // namespace

void ExploreFavouritesAdapter::Start() {
    CommonGlobals::LogAnalyticsEvent("ExploreFavouritesAdapter", "StartFunction", "ok");
    CreateData();
    // Goes in before the saved list so that it takes index 0, the place after which Explore
    // inserts the last visited system.
    Favorites.push_back(std::make_shared<Favourites>(SolarSystemFavourite()));
    if (auto saved = LoadSavedSetting<std::vector<std::optional<Favourites>>>(rows::Favorites)) {
        // Walked backwards because the saved list has its newest entry last: saved A, B, C is
        // appended as C, B, A. An empty entry becomes a null pointer, which Explore drops.
        for (auto it = saved->rbegin(); it != saved->rend(); ++it) {
            Favorites.push_back(*it ? std::make_shared<Favourites>(std::move(**it)) : nullptr);
        }
    }
    if (auto visited = LoadSavedSetting<Favourites>(rows::LastVisited)) {
        LastVisited = std::move(*visited);
    }
    Init();
}

void ExploreFavouritesAdapter::Explore() {
    FavouriteList kept;
    for (const std::shared_ptr<Favourites>& favourite : Favorites) {
        if (!favourite) {
            continue;
        }
        // A record for a body keeps its row even when it lies in the last visited system; just the
        // record of the system itself gives way.
        const bool isObject = favourite->OBJECTNAME && !favourite->OBJECTNAME->empty();
        // Besides a saved duplicate, this drops the copy an earlier Explore put in when that copy
        // names no object, so repeated calls do not pile up such rows.
        if (favourite->SYSTEMNAME == LastVisited.SYSTEMNAME && !isObject) {
            CommonGlobals::LogAnalyticsEvent("ExploreFavoritesAdapter", "favourite",
                                             favourite->SYSTEMNAME.value_or("") + " - ");
            continue;
        }
        kept.push_back(favourite);
    }
    Favorites = std::move(kept);
    if (LastVisited.SYSTEMNAME && !LastVisited.SYSTEMNAME->empty()) {
        if (Favorites.empty()) {
            // Nothing to follow: the last visited system has no place after a first row.
            CommonGlobals::LogAnalyticsEvent("ExploreFavoritesAdapter", "lastvisited",
                                             *LastVisited.SYSTEMNAME);
        } else {
            // With A last visited, the list Solar System, B, A has become Solar System, B and now
            // ends as Solar System, A, B. A copy goes in, so MakeModel's rewriting leaves
            // LastVisited alone, which it compares rows with.
            Favorites.insert(Favorites.begin() + 1, std::make_shared<Favourites>(LastVisited));
        }
    }
    RetrieveDataAndUpdateObjects(static_cast<int>(Favorites.size()), Favorites);
}

void ExploreFavouritesAdapter::RetrieveDataAndUpdateObjects(int count, FavouriteList list) {
    // The coroutine gets a list of its own, as it runs on after this call has returned; the
    // records in it stay shared.
    StartCoroutine(FetchMoreItemsFromDataSourceAndUpdate(count, std::move(list)));
}

engine::Routine ExploreFavouritesAdapter::FetchMoreItemsFromDataSourceAndUpdate(
    int count, FavouriteList list) {
    co_await engine::NextFrame{};
    std::vector<ExploreFavouritesItemModel> models;
    // A negative count becomes 0 first, because the bare cast would turn -1 into a huge number and
    // let every row through.
    const std::size_t rowsAsked = count < 0 ? 0 : static_cast<std::size_t>(count);
    for (std::size_t i = 0; i < list.size() && i < rowsAsked; ++i) {
        // The count limits the positions looked at, so a null entry uses one up without giving a
        // row.
        if (list[i]) {
            models.push_back(MakeModel(*list[i]));
        }
    }
    OnDataRetrieved(std::move(models));
}

void ExploreFavouritesAdapter::UpdateViewsHolder(ExploreFavouritesViewsHolder& holder) {
    const ExploreFavouritesItemModel& model = (*Data)[holder.ItemIndex];
    rows::RowViews& views = holder.views;
    rows::BindLabels(views, model.LabelTMPText, model.ObjectTypeText.value_or(""), true);
    holder.SystemName = model.SystemName;
    holder.ObjectName = model.ObjectName;
    rows::SetSprite(views.typeImage.get(), model.TypeImage);
    rows::SetSprite(views.typeImageAbove.get(), model.TypeImageAbove);
    rows::SetSprite(views.typeImageBelow.get(), model.TypeImageBelow);
    if (ui::Image* image = views.typeImage.get()) {
        image->color = model.TypeImageColor;
    }
    if (ui::Image* image = views.typeImageBelow.get()) {
        image->color = model.TypeImageBelowColor;
    }
    engine::GameObject* badges = views.extraInfo.get();
    rows::ShowBadges(badges, kFirstBadge, kLastBadge, model.SystemSummary);
    engine::Transform* badgeRow = badges ? badges->transform() : nullptr;
    if (badgeRow != nullptr && badgeRow->childCount() > 0) {
        // Goes by whether there is a value, not by its text; BindLabels above was given an empty
        // string for a missing one.
        badgeRow->GetChild(0)->gameObject()->SetActive(model.ObjectTypeText.has_value());
    }
    // kLastBadge is an index, so the row needs at least 11 children.
    if (badgeRow != nullptr && badgeRow->childCount() > kLastBadge) {
        engine::Transform* last = badgeRow->GetChild(kLastBadge);
        auto* spacing = last->GetComponent<ui::HorizontalLayoutGroup>();
        // Read after ShowBadges, so that it tells the state for this row and not for the record
        // shown before.
        if (spacing != nullptr && last->gameObject()->activeSelf()) {
            spacing->spacing =
                model.SystemName == menus::HomeSystem ? kSolarBadgeSpacing : kBadgeSpacing;
        }
    }
    // A custom pair shows the upper and lower icons in place of the main one. Here just the Image
    // component is switched, so the main icon's game object keeps its active state.
    if (ui::Image* image = views.typeImage.get()) {
        image->SetEnabled(!model.isCustomPair);
    }
    ShowObject(views.typeImageAbove.get(), model.isCustomPair);
    ShowObject(views.typeImageBelow.get(), model.isCustomPair);
    // The names are copied into the click handler, so it does not depend on model still being
    // there.
    rows::SetRowClick(views.button.get(),
                      [this, system = model.SystemName, object = model.ObjectName] {
                          OnRowClicked(system, object);
                      });
}

void ExploreFavouritesAdapter::OnRowClicked(const std::string& systemName,
                                            const NullableString& objectName) {
    ResetItems();
    save::Save(rows::SystemNameToGO, systemName);
    if (objectName && !objectName->empty()) {
        save::Save(rows::ObjectNameToGO, *objectName);
    }
    CommonGlobals::LogAnalyticsEvent("ExploreFavoritesAdapter", "sysname", systemName);
    CommonGlobals::ShowInterstitialIfTime();
    // Sent last, when the destination is already saved for a listener that reads it.
    ui::Signals::Send(appsignals::ExploreInstantHide);
}

}  // namespace Orvenna::SectorScene::S3
