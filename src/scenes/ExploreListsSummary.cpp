/*
 * Renders the three menu lists as plain text, a heading line followed by one line per row. Each
 * function only reads the adapter it is given, and an adapter whose Data is not set counts as
 * having no rows, so just its heading comes out. Sprites are written by name, and row details go
 * through the shared Field helper so that the three lists keep one layout.
 */
#include "scenes/ExploreListsSummary.h"

#include <sstream>

#include "menus/ExploreFavouritesAdapter.h"
#include "menus/MagnetarsBlackHolesAdapter.h"
#include "menus/NewPlanetsAdapter.h"
#include "scenes/SceneShared.h"

namespace scenes {
namespace {

std::string Name(const engine::SpritePtr& sprite) {
    return sprite ? sprite->name : "none";
}

// The separator depends on the text built so far, so the first entry gets none: Star 2 and Moon 1
// give "Star 2, Moon 1". An empty summary gives an empty string.
std::string Badges(const menus::lists::Counts& summary) {
    std::string text;
    for (const auto& [kind, count] : summary) {
        text += (text.empty() ? "" : ", ") + kind + " " + std::to_string(count);
    }
    return text;
}

}  // namespace

std::string FavouritesSummary(const Orvenna::SectorScene::S3::ExploreFavouritesAdapter& list) {
    std::ostringstream out;
    const int count = list.Data ? list.Data->Count() : 0;
    out << "Favourites (" << count << (count == 1 ? " row" : " rows") << ")\n";
    for (int i = 0; i < count; ++i) {
        const auto& row = (*list.Data)[i];
        out << "- " << row.LabelTMPText;
        Field(out, "type", row.ObjectTypeText.value_or(""));
        // A custom pair is drawn from two sprites, so both names are written; other rows use the
        // single TypeImage.
        Field(out, "icon",
              row.isCustomPair ? Name(row.TypeImageAbove) + " over " + Name(row.TypeImageBelow)
                               : Name(row.TypeImage));
        Field(out, "counts", Badges(row.SystemSummary));
        out << '\n';
    }
    return out.str();
}

std::string NewPlanetsSummary(const Orvenna::SectorScene::S3::NewPlanetsAdapter& list) {
    std::ostringstream out;
    out << (list.CurrentTMPText ? list.CurrentTMPText->displayedText() : std::string()) << '\n';
    const int count = list.Data ? list.Data->Count() : 0;
    for (int i = 0; i < count; ++i) {
        const auto& row = (*list.Data)[i];
        out << "- " << row.LabelTMPText << " (" << row.SystemName << ")";
        Field(out, "type", row.ObjectTypeText.value_or(""));
        Field(out, "icon", Name(row.TypeImage));
        out << '\n';
    }
    return out.str();
}

std::string CompactObjectsSummary(
    const Orvenna::SectorScene::S3::MagnetarsBlackHolesAdapter& list) {
    std::ostringstream out;
    // The fallback text covers both a missing label and a label that shows nothing.
    const std::string heading =
        list.CurrentTMPText ? list.CurrentTMPText->displayedText() : std::string();
    out << (heading.empty() ? "Nothing found" : heading) << '\n';
    const int count = list.Data ? list.Data->Count() : 0;
    for (int i = 0; i < count; ++i) {
        const auto& row = (*list.Data)[i];
        out << "- " << row.LabelTMPText;
        Field(out, "icon",
              row.isCustomPair ? Name(row.TypeImageAbove) + " over " + Name(row.TypeImageBelow)
                               : Name(row.TypeImage));
        Field(out, "counts", Badges(row.SystemSummary));
        out << '\n';
    }
    return out.str();
}

}  // namespace scenes
