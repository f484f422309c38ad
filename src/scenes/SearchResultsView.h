#pragma once

namespace engine {
class Transform;
}
namespace Orvenna::SearchSystem {
class SearchResult;
}

namespace scenes {

// The view "Results" of the search scene: the results list with its row template, paging
// buttons, heading and travel button. It shows on "UI"/"Results" and rebuilds on
// "UI"/"RefreshResults".
Orvenna::SearchSystem::SearchResult* BuildSearchResultsView(engine::Transform* canvas);

// The view's name.
inline constexpr const char* ResultsView = "Results";

}  // namespace scenes
