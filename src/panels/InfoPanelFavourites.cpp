// The add and remove favourite buttons and the tutorial tooltips of the panel.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/CommonGlobals.h"
#include "model/SaveTypes.h"
#include "panels/ComponentKinds.h"
#include "panels/InfoPanel.h"
#include "panels/InfoPanelParts.h"
#include "panels/PanelShared.h"
#include "platform/save/SaveFile.h"

namespace Orvenna {

namespace {

// Objects that are never kept as favourites.
constexpr std::array<std::string_view, 3> kNeverFavourites = {kSolarSystem, "Andromeda Galaxy",
                                                              "Milky Way Galaxy"};

// An entry matches through its body or through its system, so selecting a system also matches the
// entries of the bodies in it.
bool NamesTheSelection(const Favourites& entry, const NullableString& selected) {
    return entry.OBJECTNAME == selected || entry.SYSTEMNAME == selected;
}

}  // namespace

// Applies its rules in order, and a later one overrides an earlier one. It changes only the
// buttons a rule touches, so the state they had before the call still counts.
void InfoPanel::SetFavouriteButtons() {
    const ObjectInfo* record = Record();
    if (record == nullptr) {
        return;
    }
    const NullableString& selected = CommonGlobals::CurrentName;
    if ((record->NAME != selected && record->TYPE == "Open cluster") ||
        record->NAME == kSolarSystem || record->TYPE == "Region" ||
        record->TYPE == "Satellite Galaxy") {
        panels::SetShown(AddFavoriteButton, false);
    }
    for (const Favourites& entry : Favorites) {
        if (NamesTheSelection(entry, selected)) {
            // The loop does not stop at the first hit, so with several matching entries the last
            // one is remembered.
            currentFavObject = entry;
            ShowFavouriteButtons(true);
        }
    }
    if (record->TYPE) {
        for (const ::GalaxyFavourites& entry : GalaxyFavourites) {
            if (entry.OBJECTNAME == selected) {
                currentGalFavObject = entry;
                ShowFavouriteButtons(true);
            }
        }
        if (!GalaxyFavourites.empty() && record->SYSTEMTYPE) {
            panels::SetShown(AddFavoriteButton, false);
            panels::SetShown(RemovetFavoriteButton, false);
        }
    }
    // Comes last so that it overrides any match found above. A missing name is compared as empty
    // text.
    if (std::find(kNeverFavourites.begin(), kNeverFavourites.end(), record->NAME.value_or("")) !=
        kNeverFavourites.end()) {
        panels::SetShown(AddFavoriteButton, false);
        panels::SetShown(RemovetFavoriteButton, false);
    }
}

// The two buttons get opposite states, so add and remove are not offered together.
void InfoPanel::ShowFavouriteButtons(bool kept) {
    panels::SetShown(AddFavoriteButton, !kept);
    panels::SetShown(RemovetFavoriteButton, kept);
}

// Builds the entry from the record and, where one applies, a body. The record must exist, as
// AddFavourite checks before the call.
std::optional<Favourites> InfoPanel::FavouriteOfSelection() const {
    const ObjectInfo& record = *Record();
    Favourites entry;
    entry.SYSTEMNAME = record.NAME;
    entry.SYSTEMTYPE = record.SYSTEMTYPE;
    entry.PAIRTYPE = record.PAIRTYPE;
    entry.SYSTEMSUMMARY = record.SYSTEMSUMMARY;
    entry.SPTYPES = record.SPTYPES;
    entry.VISITED = true;
    const SystemComponent* body = nullptr;
    // With the whole system selected the entry has no body, and its object fields stay unset. The
    // exception is a "Single Planet" system, where the first component supplies them.
    if (CommonGlobals::CurrentName == record.NAME) {
        if (record.SYSTEMTYPE == "Single Planet" && record.COMPONENT &&
            !record.COMPONENT->empty()) {
            body = (*record.COMPONENT)[0].get();
        }
    } else if (savedSC) {
        // The body that CreateComponentInfo showed last.
        body = savedSC.get();
    } else {
        // A body whose sections were never shown has nothing to keep.
        return std::nullopt;
    }
    if (body != nullptr) {
        entry.OBJECTNAME = body->NAME;
        entry.OBJECTTYPE = body->TYPE;
        entry.PLANETTYPE = body->PLANETTYPE;
        entry.PLANETSUBTYPE = body->PLANETSUBTYPE;
        entry.ZONECLASS = body->ZONECLASS;
    }
    return entry;
}

void InfoPanel::AddFavourite() {
    const ObjectInfo* record = Record();
    if (record == nullptr) {
        return;
    }
    // A record without a system type is kept in the galaxy list, which has its own entry type and
    // save key.
    if (!record->SYSTEMTYPE) {
        AddGalaxyFavourite(*record);
        return;
    }
    // When no entry can be built, the one remembered earlier, if there is one, is used below.
    if (std::optional<Favourites> entry = FavouriteOfSelection()) {
        currentFavObject = entry;
    }
    // Adding what is kept already would keep it twice.
    const bool kept = currentFavObject &&
                      std::any_of(Favorites.begin(), Favorites.end(), [this](const Favourites& f) {
                          // Both names must agree, so a system and one of its bodies can be kept
                          // side by side as two entries.
                          return f.SYSTEMNAME == currentFavObject->SYSTEMNAME &&
                                 f.OBJECTNAME == currentFavObject->OBJECTNAME;
                      });
    if (currentFavObject && !kept) {
        Favorites.push_back(*currentFavObject);
    }
    // Saved even if nothing was added, so the stored list matches the one in memory.
    save::Save(FavoritesKey, Favorites);
    if (currentFavObject) {
        ShowFavouriteButtons(true);
    }
}

void InfoPanel::AddGalaxyFavourite(const ObjectInfo& record) {
    using Captions = save::OrderedMap<std::string, std::string>;
    // The captions are loaded only if the selection is the record itself and the key exists.
    // Otherwise no new entry is built and the remembered one stays in use.
    const std::optional<Captions> captions =
        CommonGlobals::CurrentName == record.NAME && save::KeyExists(ImageStringsKey)
            ? std::optional<Captions>(save::Load<Captions>(ImageStringsKey))
            : std::nullopt;
    if (captions) {
        ::GalaxyFavourites entry;
        entry.OBJECTNAME = record.NAME;
        entry.OBJECTTYPE = record.TYPE;
        entry.GALAXYTYPE = record.GALAXY_TYPE;
        // The first key in the captions' order becomes the image name. With no captions the entry
        // is still made, and its image name stays unset.
        if (captions->begin() != captions->end()) {
            entry.IMAGENAME = captions->begin()->first;
        }
        entry.VISITED = true;
        currentGalFavObject = entry;
    }
    const bool kept = currentGalFavObject &&
                      std::any_of(GalaxyFavourites.begin(), GalaxyFavourites.end(),
                                  [this](const ::GalaxyFavourites& f) {
                                      // The object name alone identifies a galaxy entry.
                                      return f.OBJECTNAME == currentGalFavObject->OBJECTNAME;
                                  });
    if (currentGalFavObject && !kept) {
        GalaxyFavourites.push_back(*currentGalFavObject);
    }
    save::Save(GalaxyFavouritesKey, GalaxyFavourites);
    if (currentGalFavObject) {
        ShowFavouriteButtons(true);
    }
}

void InfoPanel::RemoveFavourite() {
    const ObjectInfo* record = Record();
    if (record == nullptr) {
        return;
    }
    const NullableString& selected = CommonGlobals::CurrentName;
    // The favourite of the shown object goes, whichever entry the panel remembered.
    if (record->SYSTEMTYPE) {
        // Removes all matching entries, not just the first. Since a system name matches too,
        // removing a selected system also drops the entries of its bodies.
        std::erase_if(Favorites,
                      [&selected](const Favourites& f) { return NamesTheSelection(f, selected); });
        save::Save(FavoritesKey, Favorites);
    } else {
        std::erase_if(GalaxyFavourites, [&selected](const ::GalaxyFavourites& f) {
            return f.OBJECTNAME == selected;
        });
        save::Save(GalaxyFavouritesKey, GalaxyFavourites);
    }
    // Runs even if nothing was erased, so the add button is offered again in either case.
    ShowFavouriteButtons(false);
}

void InfoPanel::ShowTutorialTooltips() {
    if (!CommonGlobals::duringTutorial) {
        return;
    }
    const bool galaxyEdition = CommonGlobals::scene == 0;
    // Outside scene 0 the tooltips depend on the compare button being active, so ComponentParse
    // has to have run before this.
    if ((CompareButton && CompareButton->activeSelf()) || galaxyEdition) {
        for (const ObjectRef& tooltip : TutorialTooltips) {
            panels::SetShown(tooltip, true);
        }
    }
}

void InfoPanel::CheckIfTutorialTooltipsSeen() {
    if (!CommonGlobals::duringTutorial) {
        return;
    }
    // A tooltip under a hidden parent counts as closed, since the test covers the whole hierarchy.
    // Missing tooltips and an empty list count as closed too.
    const bool anyOpen =
        std::any_of(TutorialTooltips.begin(), TutorialTooltips.end(),
                    [](const ObjectRef& t) { return t && t->activeInHierarchy(); });
    if (!anyOpen) {
        panels::SetShown(CloseTutorialTooltip, true);
    }
}

}  // namespace Orvenna
