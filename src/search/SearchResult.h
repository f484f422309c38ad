#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/SearchResults.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ui {
class Button;
class RichText;
class Text;
class Toggle;
class ToggleGroup;
class View;
}  // namespace ui

namespace Orvenna::SearchSystem {

// The results view: the saved page as one row per system with its kind badges, a system's
// bodies as rows under it, the range and total, paging by searching again, and the travel to
// the chosen system or body. It shows only what the search saved, so it rebuilds from the save
// file after every search or page.
class SearchResult : public engine::Component {
public:
    // Scene data. The row template's children: 0 and 1 decoration, 2 the plain name label, 3
    // its rich copy, 4 the badge container; the row itself is a toggle.
    engine::Ref<engine::GameObject> ResultsToggleTemplate;
    engine::Ref<engine::GameObject> LoadingCircle;
    engine::Ref<engine::GameObject> CloseButton;
    engine::Ref<engine::GameObject> ResultsBackButton;
    engine::Ref<engine::GameObject> ChooseFirstTooltip;
    engine::Ref<engine::GameObject> ClickSearchTooltip;
    engine::Ref<engine::Transform> ResultsContent;
    engine::Ref<ui::ToggleGroup> ResultsToggleGroup;
    engine::Ref<ui::ToggleGroup> SubResultsToggleGroup;
    engine::Ref<ui::Button> PreviousButton;
    engine::Ref<ui::Button> NextButton;
    engine::Ref<ui::Text> CountText;
    engine::Ref<ui::RichText> CountRichText;
    engine::Ref<ui::View> uiView;
    // The heading's English format, for a translation whose placeholders are broken.
    std::string EnglishCountFormat;
    // The heading's entry of the string table.
    static constexpr std::size_t CountHeadingEntry = 16;

    std::vector<engine::Ref<engine::GameObject>> Results;
    std::vector<engine::Ref<engine::GameObject>> savedResultInfo;
    std::vector<SearchResults> searchRes;
    std::vector<engine::Ref<ui::Toggle>> SubToggles;
    // The total; -1 while the server still counts.
    int count = 0;

    void Awake() override;
    void Start() override;

    // Builds the rows of the saved page and the heading.
    void ShowResults();
    // Destroys the rows and builds them again: the refresh after a search from this screen.
    void ResetResults();
    // The view was shown again: a view that has started rebuilds from the save file.
    void OnShown();
    void Previous();
    void Next();
    // Opens the chosen system (and body) in the sector scene.
    void GoThereAction();
    void TutorialGoToAlphaCentauri();

    // The icon name of a body row for the body's kind text.
    static std::string IconNameFor(const std::string& typeText);
    // The heading: format {0} the total ("?" while unknown), {1} the range shown. A format
    // that cannot be filled falls back to english.
    static std::string CountHeading(const std::string& format, const std::string& english,
                                    int total, int skip, int pageSize, int shown);

private:
    engine::GameObject* MakeRow(const std::string& label);
    void AddSystemRow(const SearchResults& result, int index);
    void OnRowClick(int index);
    void AddObjectRow(engine::GameObject* systemRow, const std::string& name,
                      const std::string& typeText);
    void ClearObjectRows();
    void WriteCount();
    void OnCount(bool received);
    void SetPaging(bool interactable);
    void PageTo(int skip);
    void SetLoading(bool shown);

    // The badges of each body row, kept apart from the system badges.
    std::vector<engine::Ref<engine::GameObject>> objectBadges_;
    bool hasStarted_ = false;
};

}  // namespace Orvenna::SearchSystem
