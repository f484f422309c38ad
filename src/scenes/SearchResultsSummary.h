#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/SearchResults.h"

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
};

// The screen as lines of text: the total and page, then one line per result with its
// distance, sector cell, kinds and spectral types, then the system a tap would open.
std::string SearchResultsSummary(const SearchScreen& screen);

}  // namespace scenes
