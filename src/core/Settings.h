#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// The display settings panel: each button cycles one display setting of CommonGlobals,
// saves it at once and relabels its option; a slider sets the search page size.
class Settings : public engine::Component {
public:
    // --- Set in scene data
    engine::Ref<ui::Text> DistanceTypeLabel;
    engine::Ref<ui::Text> TemperatureTypeLabel;
    engine::Ref<ui::Text> UnitSystemLabel;
    engine::Ref<ui::Text> StarNamesLabel;
    engine::Ref<ui::Text> ResultsCounter;
    engine::Ref<ui::RichText> DistanceTypeRichLabel;
    engine::Ref<ui::RichText> TemperatureTypeRichLabel;
    engine::Ref<ui::RichText> UnitSystemRichLabel;
    engine::Ref<ui::RichText> StarNamesRichLabel;
    engine::Ref<engine::GameObject> ReplayTutorial;
    engine::Ref<engine::GameObject> SearchResultsContent;
    engine::Ref<ui::Slider> SearchResultsCountSlider;

    // The common-table entry that labels each value.
    static constexpr std::array<int, 2> DistanceTypeEntries = {50, 51};
    static constexpr std::array<int, 3> TemperatureTypeEntries = {52, 53, 54};
    static constexpr std::array<int, 2> UnitSystemEntries = {55, 56};
    static constexpr std::array<int, 3> StarNameEntries = {59, 57, 58};

    void Start() override;

    void SaveDistanceType();
    void SaveTemperatureType();
    void SaveUnitSystem();
    void SaveAllStarNames();
    void SetSearchResultsCount(float value);
    // Hides the replay button until the tutorial has been finished once.
    void CheckTutorial();

    void SyncDistanceTypeLabel();
    void SyncTemperatureTypeLabel();
    void SyncUnitSystemLabel();
    void SyncStarNameLabel();

private:
    template <std::size_t N>
    static void Cycle(int& value, const char* key);
    template <std::size_t N>
    static void Sync(int value, const std::array<int, N>& entries, ui::Text* plain,
                     ui::RichText* rich);
    // Loads a saved setting into value; false when it is not saved or cannot be read.
    static bool LoadSaved(const char* key, int& value);
    void ShowResultsCount();
};
