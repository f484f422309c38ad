/*
 * Builds the favourites list of the explore screen and acts on a click in it. Start gathers the
 * built-in entries, the saved ones and the last visited object; Explore relies on these, so it has
 * to come later. Explore reorders Favorites in place and starts a coroutine that turns the entries
 * into row models after a frame. Whether a model holds a galactic object decides both its picture
 * and what a click does, so MakeModel and OnRowClicked must agree on that meaning.
 */
#include "galaxy/GalaxyFavoritesAdapter.h"

#include <algorithm>
#include <utility>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/GalaxyListRows.h"
#include "galaxy/Scene1Globals.h"
#include "menus/MenuNames.h"
#include "model/OrvennaGlobals.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "sector/SectorKeys.h"

namespace Orvenna::GalaxyScene {
namespace {

constexpr const char* kGalaxyKind = "Galaxy";

// An absent name and an empty one both count as unset.
bool IsSet(const NullableString& text) {
    return text && !text->empty();
}

GalaxyFavourites Galaxy(const char* name, const char* image) {
    return GalaxyFavourites(name, kGalaxyKind,
                            rows::GalaxyString(galaxykeys::GalaxyTypeStringIndex), image,
                            std::nullopt, false);
}

std::string StarSystemKind() {
    return menus::lists::HalcyraString(galaxykeys::StarSystemStringIndex);
}

}  // namespace

// The last entry needs no image name: MakeModel recognises it by its object name and gives it
// DefaultSolarSystemImage.
std::vector<GalaxyFavourites> GalaxyFavoritesAdapter::BuiltInFavourites() {
    return {Galaxy(galaxykeys::MilkyWayGalaxy, "artist_mw"),
            Galaxy(galaxykeys::AndromedaGalaxy, "andromeda1"),
            GalaxyFavourites(menus::HomeSystem, StarSystemKind(), std::nullopt, std::nullopt,
                             std::nullopt, false)};
}

void GalaxyFavoritesAdapter::Start() {
    CommonGlobals::LogAnalyticsEvent(AnalyticsName, "StartFunction", "ok");
    CreateData();
    Init();
    Favorites = BuiltInFavourites();
    if (auto saved =
            LoadSavedSetting<std::vector<GalaxyFavourites>>(galaxykeys::GalaxyFavourites)) {
        // Reverse iterators turn the stored order round: a saved list of A, B, C follows the
        // built-in entries as C, B, A.
        Favorites.insert(Favorites.end(), saved->rbegin(), saved->rend());
    }
    if (auto visited = LoadSavedSetting<GalaxyFavourites>(galaxykeys::GalaxyLastVisited)) {
        LastVisited = std::move(*visited);
    }
}

// Drops nameless entries and every entry named like the last visited object, then inserts
// LastVisited itself, so that object appears once and with the data of its own record. If the
// Milky Way was visited last, the built-in entries become Andromeda, Milky Way, Solar System.
// Running it again on its own result gives the same order.
void GalaxyFavoritesAdapter::Explore() {
    std::vector<GalaxyFavourites> kept;
    for (const GalaxyFavourites& favourite : Favorites) {
        if (IsSet(favourite.OBJECTNAME) && favourite.OBJECTNAME != LastVisited.OBJECTNAME) {
            kept.push_back(favourite);
        }
    }
    if (IsSet(LastVisited.OBJECTNAME)) {
        if (kept.empty()) {
            // Nothing to follow: the last visited object has no second row to take.
            CommonGlobals::LogAnalyticsEvent(AnalyticsName, "favourite", *LastVisited.OBJECTNAME);
        } else {
            // The position exists only because kept is not empty; with a single entry it is the
            // end, and the insert appends.
            kept.insert(kept.begin() + 1, LastVisited);
        }
    }
    Favorites = std::move(kept);
    RetrieveDataAndUpdateObjects(static_cast<int>(Favorites.size()), Favorites);
}

void GalaxyFavoritesAdapter::RetrieveDataAndUpdateObjects(int count,
                                                          std::vector<GalaxyFavourites> list) {
    StartCoroutine(FetchMoreItemsFromDataSourceAndUpdate(count, std::move(list)));
}

// The list is taken by value so that the coroutine owns it across the wait, whatever happens to
// Favorites meanwhile.
engine::Routine GalaxyFavoritesAdapter::FetchMoreItemsFromDataSourceAndUpdate(
    int count, std::vector<GalaxyFavourites> list) {
    co_await engine::NextFrame{};
    std::vector<GalaxyFavoritesItemModel> models;
    // A negative count must become 0 before the cast, which would otherwise turn it into a huge
    // row limit.
    const std::size_t rowsAsked = count < 0 ? 0 : static_cast<std::size_t>(count);
    for (std::size_t at = 0; at < list.size() && at < rowsAsked; ++at) {
        models.push_back(MakeModel(list[at]));
    }
    // Cleared after the wait, right before the new rows go in, so that of two pending fills the
    // later one replaces the earlier one's rows instead of adding to them.
    Data->ResetItems({});
    OnDataRetrieved(std::move(models));
}

GalaxyFavoritesItemModel GalaxyFavoritesAdapter::MakeModel(
    const GalaxyFavourites& favourite) const {
    GalaxyFavoritesItemModel model;
    model.ObjectName = favourite.OBJECTNAME.value_or("");
    model.LabelRichText = model.ObjectName;
    // The first test matters because two absent names compare equal, which would mark a nameless
    // row as last visited.
    if (IsSet(LastVisited.OBJECTNAME) && favourite.OBJECTNAME == LastVisited.OBJECTNAME) {
        model.LabelRichText += " - " + rows::GalaxyString(galaxykeys::LastVisitedStringIndex);
    }
    // An entry with a galaxy class shows the class label, " - " and the translated class; one
    // without shows its translated object type. A missing translation leaves that part empty.
    if (IsSet(favourite.GALAXYTYPE)) {
        model.ObjectTypeText = rows::GalaxyString(galaxykeys::GalaxyClassStringIndex) + " - " +
                               CommonGlobals::GetNomenclatorTranslation(CommonGlobals::GalaxyTypes,
                                                                        favourite.GALAXYTYPE)
                                   .value_or("");
    } else {
        model.ObjectTypeText = CommonGlobals::GetNomenclatorTranslation(
                                   CommonGlobals::galacticStructures, favourite.OBJECTTYPE)
                                   .value_or("");
    }
    // Returns before the catalogue lookup, so GalacticObjectItem stays unset and a click takes the
    // Solar System branch.
    if (favourite.OBJECTNAME == menus::HomeSystem) {
        model.TypeImage = DefaultSolarSystemImage;
        return model;
    }
    if (OrvennaGlobals::GalacticObjects) {
        if (const GalacticObject* object = Scene1Globals::FindGalacticObjectInList(
                model.ObjectName, *OrvennaGlobals::GalacticObjects)) {
            // The row keeps its own copy, so a click needs no second lookup.
            model.GalacticObjectItem = *object;
        }
    }
    // A favourite the catalogue does not hold stands for the Solar System, and shows as it.
    model.TypeImage = model.GalacticObjectItem
                          ? rows::GalacticSprite(favourite.IMAGENAME.value_or(""))
                          : DefaultSolarSystemImage;
    return model;
}

void GalaxyFavoritesAdapter::UpdateViewsHolder(GalaxyFavoritesViewsHolder& holder) {
    const GalaxyFavoritesItemModel& model = (*Data)[holder.ItemIndex];
    rows::BindRow(holder, model, model.TypeImage);
    menus::lists::SetRowClick(holder.views.button.get(),
                              [this, index = holder.ItemIndex] { OnRowClicked(index); });
}

void GalaxyFavoritesAdapter::OnRowClicked(int itemIndex) {
    ResetList();
    if (itemIndex < 0 || itemIndex >= Data->Count()) {
        return;
    }
    const GalaxyFavoritesItemModel& model = (*Data)[itemIndex];
    if (model.GalacticObjectItem) {
        rows::ChooseObject(*model.GalacticObjectItem, AnalyticsName, model.ObjectName);
        // Has to follow ChooseObject, which is what sets foundObj to this row's object.
        Scene1Globals::warpedToObj = Scene1Globals::foundObj;
    } else {
        // Saved before the jump is signalled, so that the name is already stored when the scene
        // change begins.
        save::Save(sectorkeys::SystemNameToGO, std::string(menus::HomeSystem));
        ui::Signals::Send(galaxykeys::signals::JumpToScene3Load);
    }
    ui::Signals::Send(appsignals::ExploreInstantHide);
}

}  // namespace Orvenna::GalaxyScene
