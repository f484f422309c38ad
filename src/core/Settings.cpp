/*
 * Keeps each display choice as a small number in CommonGlobals and shows it through two lookups:
 * the number picks an entry index, and that index picks a string in CommonStrings. Start loads the
 * saved numbers and relabels the options that had one. A button press goes through Cycle, which
 * advances and saves the number, and then through Sync, which reads it back for the label, so the
 * order of the two matters. The search result count takes a shorter path from the slider to a
 * plain counter.
 */
#include "core/Settings.h"

#include <string>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"

namespace {

constexpr const char* DistanceTypeKey = "DistanceType";
constexpr const char* TemperatureTypeKey = "TemperatureType";
constexpr const char* UnitSystemKey = "UnitSystem";
constexpr const char* AllStarNamesKey = "AllStarNames";
constexpr const char* ResultCountKey = "ResultCountSettings";

}  // namespace

void Settings::Start() {
    if (CommonGlobals::scene == 0) {
        // The label's parent is hidden rather than the label, which takes everything else under
        // that parent out of view too.
        if (ui::Text* label = StarNamesLabel.get()) {
            if (engine::Transform* parent = label->transform()->parent()) {
                parent->gameObject()->SetActive(false);
            }
        }
        if (engine::GameObject* content = SearchResultsContent.get()) {
            content->SetActive(false);
        }
    }
    // The result is not needed here: without a saved count the slider and the counter show the
    // value CommonGlobals already holds.
    LoadSaved(ResultCountKey, CommonGlobals::searchResultsShown);
    if (ui::Slider* slider = SearchResultsCountSlider.get()) {
        slider->SetValue(static_cast<float>(CommonGlobals::searchResultsShown));
    }
    ShowResultsCount();

    // Without a readable saved value the label is not touched and keeps the text it has in the
    // scene.
    if (LoadSaved(DistanceTypeKey, CommonGlobals::DistanceType)) {
        SyncDistanceTypeLabel();
    }
    if (LoadSaved(TemperatureTypeKey, CommonGlobals::TemperatureType)) {
        SyncTemperatureTypeLabel();
    }
    if (LoadSaved(UnitSystemKey, CommonGlobals::UnitSystem)) {
        SyncUnitSystemLabel();
    }
    // The scene is tested first, so in scene 0 the saved choice is not even loaded and the global
    // keeps its value.
    if (CommonGlobals::scene != 0 && LoadSaved(AllStarNamesKey, CommonGlobals::showAllStarNames)) {
        SyncStarNameLabel();
    }
}

void Settings::SaveDistanceType() {
    // The number of steps comes from the size of the label list, so a new option needs only a new
    // entry there to be part of the cycle.
    Cycle<DistanceTypeEntries.size()>(CommonGlobals::DistanceType, DistanceTypeKey);
    SyncDistanceTypeLabel();
}

void Settings::SaveTemperatureType() {
    Cycle<TemperatureTypeEntries.size()>(CommonGlobals::TemperatureType, TemperatureTypeKey);
    SyncTemperatureTypeLabel();
}

void Settings::SaveUnitSystem() {
    Cycle<UnitSystemEntries.size()>(CommonGlobals::UnitSystem, UnitSystemKey);
    SyncUnitSystemLabel();
}

void Settings::SaveAllStarNames() {
    Cycle<StarNameEntries.size()>(CommonGlobals::showAllStarNames, AllStarNamesKey);
    SyncStarNameLabel();
}

void Settings::SetSearchResultsCount(float value) {
    // The cast drops the fraction, so 24.9 counts as 24.
    CommonGlobals::searchResultsShown = static_cast<int>(value);
    ShowResultsCount();
    save::Save(ResultCountKey, CommonGlobals::searchResultsShown);
}

void Settings::CheckTutorial() {
    if (save::KeyExists("tutorial")) {
        return;
    }
    if (engine::GameObject* button = ReplayTutorial.get()) {
        button->SetActive(false);
    }
}

void Settings::SyncDistanceTypeLabel() {
    Sync(CommonGlobals::DistanceType, DistanceTypeEntries, DistanceTypeLabel.get(),
         DistanceTypeRichLabel.get());
}

void Settings::SyncTemperatureTypeLabel() {
    Sync(CommonGlobals::TemperatureType, TemperatureTypeEntries, TemperatureTypeLabel.get(),
         TemperatureTypeRichLabel.get());
}

void Settings::SyncUnitSystemLabel() {
    Sync(CommonGlobals::UnitSystem, UnitSystemEntries, UnitSystemLabel.get(),
         UnitSystemRichLabel.get());
}

void Settings::SyncStarNameLabel() {
    Sync(CommonGlobals::showAllStarNames, StarNameEntries, StarNamesLabel.get(),
         StarNamesRichLabel.get());
}

template <std::size_t N>
void Settings::Cycle(int& value, const char* key) {
    // Wraps after the last option: with three options 2 goes to 0, and a stray saved 7 becomes 2.
    value = (value + 1) % static_cast<int>(N);
    save::Save(key, value);
}

template <std::size_t N>
void Settings::Sync(int value, const std::array<int, N>& entries, ui::Text* plain,
                    ui::RichText* rich) {
    // The plain label is required even when only the rich one is seen, because the rich text is
    // copied from it.
    if (plain == nullptr) {
        return;
    }
    const std::vector<std::string>& strings = CommonGlobals::Instance()->CommonStrings;
    // Saved numbers are not range-checked on loading, so it is done here. Star name value 0 picks
    // entry 59, which needs at least 60 common strings; if either check fails, the plain label
    // keeps its old text and the rich one still receives it.
    if (value >= 0 && value < static_cast<int>(N)) {
        const auto entry = static_cast<std::size_t>(entries[static_cast<std::size_t>(value)]);
        if (entry < strings.size()) {
            plain->text = strings[entry];
        }
    }
    if (rich == nullptr) {
        return;
    }
    rich->SetText(plain->text);
    CommonGlobals::Instance()->RTLFix(rich);
    // Set after RTLFix, so the label ends up centred whatever the fix does to its alignment.
    rich->alignment = ui::TextAlignment::MiddleCenter;
}

bool Settings::LoadSaved(const char* key, int& value) {
    const std::optional<int> saved = LoadSavedSetting<int>(key);
    if (saved) {
        value = *saved;
    }
    return saved.has_value();
}

void Settings::ShowResultsCount() {
    if (ui::Text* counter = ResultsCounter.get()) {
        counter->text = std::to_string(CommonGlobals::searchResultsShown);
    }
}
