/*
 * Writes the country grid and the leaderboard as plain text, reading the adapters without changing
 * them. An adapter without Data is treated as empty, so the heading line is still written with a
 * count of zero.
 */
#include "scenes/FlagMenuSummary.h"

#include <sstream>

#include "menus/CountriesGridAdapter.h"
#include "menus/LeaderboardsAdapter.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace scenes {
namespace {

// Only a count of one takes the singular: 1 gives "1 cell", while 0 gives "0 cells".
std::string Rows(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string FlagName(const engine::SpritePtr& flag) {
    return flag ? flag->name : "none";
}

}  // namespace

std::string CountriesSummary(const Orvenna::SectorScene::S3::CountriesGridAdapter& grid) {
    std::ostringstream out;
    const int count = grid.Data ? grid.Data->Count() : 0;
    const ui::Image* chosen = grid.SelectedCountry.get();
    // Tests the image object's own active state, so a chosen flag is still reported while the menu
    // panel above it is closed. The sprite check also protects the name lookup below.
    const bool shown = chosen != nullptr && chosen->gameObject()->activeSelf() && chosen->sprite;
    out << "Countries (" << Rows(count, "cell", "cells")
        << "), chosen flag: " << (shown ? chosen->sprite->name : "none") << '\n';
    for (int i = 0; i < count; ++i) {
        const auto& cell = (*grid.Data)[i];
        out << "- " << cell.ListText << "  flag: " << FlagName(cell.ListImage) << '\n';
    }
    return out.str();
}

std::string LeaderboardSummary(const Orvenna::SectorScene::S3::LeaderboardsAdapter& list) {
    std::ostringstream out;
    const int count = list.Data ? list.Data->Count() : 0;
    out << "Flags planted in edition " << list.appCode << " (" << Rows(count, "row", "rows")
        << ")\n";
    for (int i = 0; i < count; ++i) {
        const auto& row = (*list.Data)[i];
        // NumberText is text, so the singular is chosen by comparing it with "1".
        out << "- " << row.ListText << "  flag: " << FlagName(row.ListImage) << "  "
            << row.NumberText << (row.NumberText == "1" ? " flag" : " flags") << '\n';
    }
    return out.str();
}

}  // namespace scenes
