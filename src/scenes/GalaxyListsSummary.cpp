/*
 * Turns the rows of a galaxy list and the cells of the images grid into text, a heading with a
 * count and then one line per entry. Empty input yields the heading alone, with a count of 0.
 */
#include "scenes/GalaxyListsSummary.h"

#include <sstream>

#include "scenes/SceneShared.h"

namespace scenes {

std::string GalaxyListSummary(
    const std::string& heading,
    const std::vector<Orvenna::GalaxyScene::ExploreGalaxyItemModel>& rows) {
    std::ostringstream out;
    out << heading << " (" << rows.size() << (rows.size() == 1 ? " row" : " rows") << ")\n";
    for (const auto& row : rows) {
        out << "- " << row.LabelRichText;
        Field(out, "type", row.ObjectTypeText);
        Field(out, "picture", row.TypeImage ? row.TypeImage->name : std::string());
        out << '\n';
    }
    return out.str();
}

std::string ImagesSummary(const std::string& name,
                          const std::vector<Orvenna::GalaxyScene::MyGridItemModel>& cells) {
    std::ostringstream out;
    out << "Pictures of " << name << " (" << cells.size() << ")\n";
    for (const auto& cell : cells) {
        // A cell without a sprite still gets its line, under a general word, so the lines agree
        // with the count above.
        out << "- " << (cell.ListImage ? cell.ListImage->name : std::string("picture"));
        if (!cell.ListText.empty()) {
            out << ": " << cell.ListText;
        }
        out << '\n';
    }
    return out.str();
}

}  // namespace scenes
