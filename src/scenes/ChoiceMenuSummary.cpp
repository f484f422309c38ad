/*
 * Turns the live state of the character and ship menus into plain text, one fact to a line. Both
 * summaries walk the grid's visible holders, then describe the object on the stand, the saved
 * choices and, last, any download progress. They share small helpers that read the views and the
 * save file, and they change neither. Since what they report is read from the objects' active
 * flags, a summary is true only for the moment it is taken.
 */
#include "scenes/ChoiceMenuSummary.h"

#include <sstream>

#include "core/ShipKeys.h"
#include "flight/CharacterGridAdapter.h"
#include "flight/SpaceshipGridAdapter.h"
#include "platform/save/SaveFile.h"
#include "platform/text/NumberFormat.h"
#include "sector/CustomRotate.h"
#include "sector/SectorKeys.h"

namespace scenes {
namespace {

using Orvenna::choicegrid::ChoiceCellViews;
using Orvenna::SectorScene::S3::CharacterGridAdapter;
using Orvenna::SectorScene::S3::CharacterGridItemViewsHolder;

constexpr std::string_view kCloneMark = "(Clone)";

// The plain label wins whenever its own object is active, even if its text is empty. Otherwise the
// rich label's text is used without checking that it is active, and a cell without a rich label
// gives an empty string.
std::string CellName(const ChoiceCellViews& views) {
    const ui::Text* plain = views.LabelText.get();
    const ui::RichText* rich = views.LabelTMPText.get();
    if (plain != nullptr && plain->gameObject()->activeSelf()) {
        return plain->text;
    }
    return rich != nullptr ? rich->text() : std::string();
}

// Reads the background's own flag, not its parents', so a chosen cell still counts as chosen while
// the menu around it is hidden.
bool Chosen(const ChoiceCellViews& views) {
    const engine::GameObject* green = views.BGImageGreen.get();
    return green != nullptr && green->activeSelf();
}

// Instantiated copies carry this mark after the template's name. Everything from the first mark on
// is cut, so "Scout(Clone)(Clone)" becomes "Scout"; a name without the mark is unchanged.
std::string WithoutCloneMark(std::string name) {
    if (const std::size_t mark = name.find(kCloneMark); mark != std::string::npos) {
        name.erase(mark);
    }
    return name;
}

// Asks about the whole hierarchy, so a button that is active under a hidden parent counts as
// hidden, and so does a missing one.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// An empty result tells the callers to leave out the download line; it comes from a missing label,
// a hidden panel or an empty text. Line breaks become spaces so that the progress stays on one
// line of the summary.
std::string Progress(const ui::RichText* progress) {
    if (progress == nullptr || !progress->gameObject()->activeInHierarchy()) {
        return {};
    }
    std::string shown = progress->text();
    for (char& letter : shown) {
        letter = letter == '\n' ? ' ' : letter;
    }
    return shown;
}

// The fallback covers only a key that was never saved; a key saved with an empty string prints as
// empty.
std::string SavedText(const char* key, const char* otherwise) {
    return save::KeyExists(key) ? save::Load<std::string>(key) : std::string(otherwise);
}

void PrintCells(std::ostream& out, const CharacterGridAdapter& grid) {
    out << "Cells:";
    // Starts as a space and becomes a comma after the first cell, which gives "Cells: A, B
    // (chosen)" with no trailing comma.
    const char* separator = " ";
    for (lists::BaseItemViewsHolder* holder : grid.VisibleHolders()) {
        // The cast is unchecked, so it relies on the character grid creating no other kind of
        // holder.
        const auto& cell = static_cast<const CharacterGridItemViewsHolder&>(*holder);
        out << separator << CellName(cell.views) << (Chosen(cell.views) ? " (chosen)" : "");
        separator = ", ";
    }
    out << "\n";
}

void PrintPreview(std::ostream& out, const CharacterGridAdapter& grid) {
    const engine::GameObject* preview = grid.InstantiatedMaleSoldier.get();
    if (preview == nullptr) {
        out << "Preview: none on the stand\n";
        return;
    }
    const engine::Transform* transform = preview->transform();
    out << "Preview: " << WithoutCloneMark(preview->name) << ", scale "
        << text::Format(transform->localScale.x) << ", yaw "
        << text::Format(transform->localEulerAngles().y, "0.#") << "°";
    // The turning speed is added only when the preview has a CustomRotate; a preview without one
    // ends its line at the yaw.
    if (const auto* spin = preview->GetComponent<CustomRotate>()) {
        out << ", turning " << text::Format(spin->AngularVelocity().y) << "° a second";
    }
    out << "\n";
}

}  // namespace

std::string CharacterMenuSummary(const CharacterGridAdapter& grid) {
    std::ostringstream out;
    PrintCells(out, grid);
    PrintPreview(out, grid);
    out << "Saved character: " << SavedText(sectorkeys::Character, "none (the default character)")
        << "\n";
    // The next button stands for the pair here; the previous button is not looked at.
    out << "Paging buttons: " << (Shown(grid.NextButton) ? "shown" : "hidden") << "\n";
    if (const std::string shown = Progress(grid.TMPProgressText.get()); !shown.empty()) {
        out << "Download: " << shown << "\n";
    }
    return out.str();
}

std::string ShipMenuSummary(const Orvenna::SpaceshipGridAdapter& grid) {
    std::ostringstream out;
    out << "List: " << grid.gridMode << "\n";
    for (lists::BaseItemViewsHolder* holder : grid.VisibleHolders()) {
        const auto& cell = static_cast<const Orvenna::SpaceshipGridItemViewsHolder&>(*holder);
        std::string shown = CellName(cell.views);
        const ui::Image* icon = cell.views.TypeImage.get();
        // Cells without a label text are told apart by the name of their sprite, and a missing
        // image or sprite gives "[icon none]".
        if (shown.empty()) {
            shown =
                "[icon " + (icon != nullptr && icon->sprite ? icon->sprite->name : "none") + "]";
        }
        out << "  " << shown << (Chosen(cell.views) ? " (chosen)" : "") << "\n";
    }
    const engine::GameObject* ship = grid.ShipOnStand();
    out << "On the stand: "
        << (ship != nullptr ? WithoutCloneMark(ship->name) : std::string("no ship")) << "\n";
    // The four keys are read independently, so a saved skin, shield or thruster is printed even
    // when no ship has been saved.
    out << "Saved ship: " << SavedText(shipkeys::ChosenShip, "none (the Explorer)")
        << "; skin: " << SavedText(shipkeys::ChooseShipSkin, "none")
        << "; shield: " << SavedText(shipkeys::UnlockableShield, "the ship's own")
        << "; thrusters: " << SavedText(shipkeys::UnlockableThruster, "the ship's own") << "\n";
    if (const std::string shown = Progress(grid.TMPProgressText.get()); !shown.empty()) {
        out << "Download: " << shown << "\n";
    }
    return out.str();
}

}  // namespace scenes
