/*
 * Turns the search screen's state into plain text, both for a page of results and for the
 * suggestions under the name input. SearchResultsSummary works from the SearchScreen it is handed
 * and has Line build a row, with Kinds and Spectral supplying the parts that may be absent.
 * SuggestionsSummary reads the live labels and their slots instead, so it tells what is shown at
 * the moment of the call.
 */
#include "scenes/SearchResultsSummary.h"

#include <sstream>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "search/SearchSystem.h"

namespace scenes {
namespace {

// A negative count means the total is not known yet, so the text names the page but no number of
// pages.
std::string Total(const SearchScreen& screen) {
    if (screen.count < 0) {
        return "Results: still being counted, page " + std::to_string(screen.page);
    }
    // The division rounds up: 21 results at 10 a page give (21 + 9) / 10 = 3 pages. A page size of
    // zero or less counts as one page, which avoids dividing by zero.
    const int pages =
        screen.pageSize > 0 ? (screen.count + screen.pageSize - 1) / screen.pageSize : 1;
    // A count of 0 works out to 0 pages, so the minimum of 1 makes it read "page 1 of 1".
    return "Results: " + std::to_string(screen.count) +
           (screen.count == 1 ? " system" : " systems") + ", page " + std::to_string(screen.page) +
           " of " + std::to_string(std::max(pages, 1));
}

std::string Kinds(const SearchResults& result) {
    std::string kinds;
    if (result.SYSTEMSUMMARY) {
        for (const auto& [kind, number] : *result.SYSTEMSUMMARY) {
            kinds += (kinds.empty() ? "" : ", ") + kind + " " + std::to_string(number);
        }
    }
    return kinds;
}

std::string Spectral(const SearchResults& result) {
    std::string codes;
    for (const std::string& code : result.SPTYPES.value_or(std::vector<std::string>{})) {
        codes += (codes.empty() ? "" : " ") + code;
    }
    return codes;
}

std::string Line(const SearchResults& result, int number) {
    const std::string system = result.SYSTEMNAME.value_or("(unnamed system)");
    std::string line = std::to_string(number) + ". ";
    // A result whose name is missing or equals its system's name is told by the system name alone,
    // not as "X in X".
    line += result.NAME && *result.NAME != system ? *result.NAME + " in " + system : system;
    line += "  " + text::Format(result.DISTANCE_PC) + " pc";
    line += "  sector (" + std::to_string(result.SECX) + ", " + std::to_string(result.SECY) + ", " +
            std::to_string(result.SECZ) + ")";
    if (const std::string kinds = Kinds(result); !kinds.empty()) {
        line += "  " + kinds;
    }
    if (const std::string codes = Spectral(result); !codes.empty()) {
        line += "  spectral " + codes;
    }
    return line;
}

// Slots are hidden by switching off the button around the label, so the parent's own flag is
// tested and not the label's.
bool SlotShown(const ui::Text& label) {
    const engine::Transform* slot = label.transform()->parent();
    return slot != nullptr && slot->gameObject()->activeSelf();
}

}  // namespace

std::string SuggestionsSummary(const Orvenna::SearchSystem::SearchSystem& search) {
    using Orvenna::SearchSystem::SearchSystem;
    const std::string typed = search.NameInputField ? search.NameInputField->text() : "";
    std::ostringstream out;
    std::size_t shown = 0;
    // The slot index keeps counting over hidden slots because labels and AutocompleteStrings are
    // paired by position. The separate shown counter puts the heading before the first printed
    // suggestion, whichever slot that is.
    for (std::size_t slot = 0; slot < search.AutocompleteText.size(); ++slot) {
        const ui::Text* label = search.AutocompleteText[slot].get();
        if (label == nullptr || !SlotShown(*label)) {
            continue;
        }
        out << (shown++ == 0 ? "Suggestions for \"" + typed + "\":\n" : "") << "  " << label->text;
        if (slot < search.AutocompleteStrings.size() && search.AutocompleteStrings[slot].second) {
            out << "  (in " << search.AutocompleteStrings[slot].first << ")";
        }
        out << '\n';
    }
    if (shown > 0) {
        return out.str();
    }
    if (SearchSystem::TypedCharacters(typed) < SearchSystem::FewestAutocompleteCharacters) {
        return "No suggestions: type at least " +
               std::to_string(SearchSystem::FewestAutocompleteCharacters) + " characters\n";
    }
    return "No suggestions for \"" + typed + "\"\n";
}

std::string SearchResultsSummary(const SearchScreen& screen) {
    std::ostringstream out;
    if (!screen.results.empty()) {
        out << screen.heading.value_or(Total(screen)) << '\n';
        // Rows are numbered across pages: on page 3 with 10 a page, first is 20 and the top row is
        // number 21.
        const int first = (screen.page - 1) * screen.pageSize;
        for (std::size_t i = 0; i < screen.results.size(); ++i) {
            out << "  " << Line(screen.results[i], first + static_cast<int>(i) + 1) << '\n';
        }
    }
    if (screen.jumpTarget) {
        out << "Opens: " << *screen.jumpTarget << '\n';
    }
    return out.str();
}

}  // namespace scenes
