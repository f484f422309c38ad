#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/SearchResults.h"

namespace Orvenna::SearchSystem {
class SearchSystem;
}

namespace scenes {

// What the search screen shows after a search: a page of results, or a jump target.
struct SearchScreen {
    std::vector<SearchResults> results;
    // The total of the search; -1 while the server still counts.
    int count = 0;
    // 1 for the first page.
    int page = 1;
    int pageSize = 10;
    std::optional<std::string> jumpTarget;
    // The results view's heading, in the UI language; without it the total is told in English.
    std::optional<std::string> heading;
};

// The screen as lines of text: the total and page, then one line per result with its
// distance, sector cell, kinds and spectral types, then the system a tap would open.
std::string SearchResultsSummary(const SearchScreen& screen);

// The suggestions the search screen shows under its name input, in slot order; a body's
// suggestion says which system it opens.
std::string SuggestionsSummary(const Orvenna::SearchSystem::SearchSystem& search);

}  // namespace scenes
