/*
 * Drives the planet panel: ready-made planet types, counts, tidal lock, eccentricity and the row
 * sections. A planet-type operation is looked up in a fixed table, the earlier choices are reset,
 * and the table's values are then added to the static SearchSystem lists. That order matters, as
 * the reset empties the same lists. Eccentricity is kept as a pair of optional texts, with the
 * sync methods keeping the two sliders from crossing. The rows built by Start are what the section
 * clear methods later turn off.
 */
#include "search/SearchSystemUIPlanets.h"

#include <algorithm>
#include <cmath>

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "search/SearchSystem.h"
#include "search/SearchSystemUIFilters.h"
#include "search/SelectStarType.h"

namespace Orvenna::SearchSystem {
namespace {

enum class SubTypes { None, Giant, Terrestrial };

struct PlanetTypeChoice {
    std::string_view operation;
    const char* planetType;
    SubTypes list;
    std::vector<std::string> values;
};

constexpr const char* kGiant = "Giant planet";
constexpr const char* kTerrestrial = "Terrestrial";

// The operation name is the lookup key. planetType goes into planettype, and values go into the
// list that the third column picks; with SubTypes::None the values are not read.
const std::vector<PlanetTypeChoice>& PlanetTypeChoices() {
    static const std::vector<PlanetTypeChoice> choices = {
        {"SetGiantPlanetParameters", kGiant, SubTypes::None, {}},
        {"SetTerrestrialPlanetParameters", kTerrestrial, SubTypes::None, {}},
        {"SetHotJupiterParameters", kGiant, SubTypes::Giant, {"Hot Jupiter", "Ultra hot Jupiter"}},
        {"SetHotNeptuneParameters", kGiant, SubTypes::Giant, {"Hot Neptune", "Ultra hot Neptune"}},
        {"SetJupiterLikeParameters", kGiant, SubTypes::Giant, {"Jupiter-like"}},
        {"SetNeptuneLikeParameters", kGiant, SubTypes::Giant, {"Neptune-like"}},
        {"SetSuperpuffParameters", kGiant, SubTypes::Giant, {"Super-puff"}},
        {"SetGasGiantParameters", kGiant, SubTypes::Giant, {"Gas giant"}},
        {"SetIceGiantParameters", kGiant, SubTypes::Giant, {"Ice giant"}},
        {"SetWaterWorldParameters", kTerrestrial, SubTypes::Terrestrial, {"Water world"}},
        {"SetChthonianPlanetParameters", kTerrestrial, SubTypes::Terrestrial, {"Chthonian planet"}},
        {"SetFrozenWorldParameters", kTerrestrial, SubTypes::Terrestrial, {"Frozen world"}},
        {"SetVenusianParameters", kTerrestrial, SubTypes::Terrestrial, {"Venusian"}},
        {"SetLavaWorldParameters", kTerrestrial, SubTypes::Terrestrial, {"Lava world"}},
        {"SetBarrenParameters", kTerrestrial, SubTypes::Terrestrial, {"Barren"}},
        {"SetEarthlikeParameters", kTerrestrial, SubTypes::Terrestrial, {"Earthlike"}},
        {"SetUnknownParameters", "Unknown", SubTypes::None, {}},
    };
    return choices;
}

constexpr const char* kRogueSystemType = "Single Planet";
constexpr float kSliderGap = 0.01f;

// Whatever is not Giant ends up in the terrestrial list, None included, so callers must rule out
// None first.
std::vector<std::string>& SubTypeList(SubTypes list) {
    return list == SubTypes::Giant ? SearchSystem::gianttype : SearchSystem::terrestrialtype;
}

void SetText(const engine::Ref<ui::Text>& label, const std::string& text) {
    if (ui::Text* live = label.get()) {
        live->text = text;
    }
}

}  // namespace

const std::vector<std::string_view>& SearchSystemUIPlanets::PlanetTypeOperations() {
    // Built once, on the first call, in table order. The views stay valid because they point at
    // the table's string literals.
    static const std::vector<std::string_view> operations = [] {
        std::vector<std::string_view> names;
        for (const PlanetTypeChoice& choice : PlanetTypeChoices()) {
            names.push_back(choice.operation);
        }
        return names;
    }();
    return operations;
}

void SearchSystemUIPlanets::Start() {
    CommonGlobals::LogAnalyticsEvent("SearchSystemUIPlanets", "StartFunction", "ok");
    SearchSystem::Instance()->setSystemSummary("Planet");
    CreateSpectralTypeContent(StarTypeItemTemplate.get(), SpectralTypeContent.get(),
                              instantiatedSpectralTypesForPlanet);
    BuildSystemTypeRows(HorizontalItemTemplate.get(), SystemTypeContent.get(), systemTypes);
    BuildPlanetClassRows(HorizontalItemTemplate.get(), PlanetClassContent.get(), planetClasses,
                         CommonGlobals::planetClasses);
}

void SearchSystemUIPlanets::ResetPlanetTypeParameters() {
    // Their click behaviour, whether or not they are showing.
    for (const engine::Ref<ui::Button>& clear : buttons) {
        if (ui::Button* live = clear.get()) {
            live->onClick.Invoke();
        }
    }
    SearchSystem::tidalLockFlag = "N";
    EmptyBodyFacets();
    // As with the body facets, the arrays and the lists of similar name are separate fields, and
    // both are emptied.
    SearchSystem::planetType = std::vector<std::string>{};
    SearchSystem::giantType = std::vector<std::string>{};
    SearchSystem::terrestrialType = std::vector<std::string>{};
    SearchSystem::planettype.clear();
    SearchSystem::gianttype.clear();
    SearchSystem::terrestrialtype.clear();
    SearchSystem::systemtype.clear();
    SearchSystem::Instance()->setSystemSummary("Planet");
}

void SearchSystemUIPlanets::SetPlanetTypeParameters(std::string_view operation) {
    const auto& choices = PlanetTypeChoices();
    const auto choice = std::find_if(choices.begin(), choices.end(), [&](const auto& entry) {
        return entry.operation == operation;
    });
    // An unknown operation returns before the reset, so the filter in use stays as it was.
    if (choice == choices.end()) {
        return;
    }
    // "SetHotJupiterParameters" ends with planettype {"Giant planet"} and gianttype {"Hot
    // Jupiter", "Ultra hot Jupiter"}; without the reset these would be added to the previous
    // choice.
    ResetPlanetTypeParameters();
    SearchSystem::planettype.emplace_back(choice->planetType);
    if (choice->list != SubTypes::None) {
        std::vector<std::string>& list = SubTypeList(choice->list);
        list.insert(list.end(), choice->values.begin(), choice->values.end());
    }
}

void SearchSystemUIPlanets::SetRoguePlanetParameters(const std::string& value) {
    ResetPlanetTypeParameters();
    // Another value adds no planet type, and the search then goes by the system type "Single
    // Planet" alone.
    if (value == kTerrestrial || value == kGiant) {
        SearchSystem::planettype.push_back(value);
    }
    SearchSystem::systemtype.emplace_back(kRogueSystemType);
}

void SearchSystemUIPlanets::SetPulsarPlanetParameters() {
    ResetPlanetTypeParameters();
    SearchSystem::planettype.emplace_back(kTerrestrial);
    // Must follow the reset, which sets the kind to "Planet". The pair of kinds asks for a neutron
    // star together with a planet.
    SearchSystem::systemSummary = std::vector<std::string>{"NS", "Planet"};
}

void SearchSystemUIPlanets::CheckPlanetClearFilters() {
    ui::ToggleGroup* group = planetTypeToggleGroup.get();
    // A missing group counts as having no toggle on. The button is only hidden here, never shown
    // again.
    if (group == nullptr || !group->AnyTogglesOn()) {
        SetShown(PlanetTypeClearFilters, false);
    }
}

void SearchSystemUIPlanets::SetTidalLock(const std::string& value) {
    SearchSystem::tidalLockFlag = "Y";
    SearchSystem::tidalLock = value;
}

void SearchSystemUIPlanets::ClearTidalLockFlag() {
    // The chosen value stays in tidalLock; just the flag goes back to "N".
    SearchSystem::tidalLockFlag = "N";
}

void SearchSystemUIPlanets::SetNumberOfPlanets(float value) {
    // Rounds toward zero: 4.7 becomes 4, and 0.5 becomes 0, for which the label reads "1".
    SearchSystem::planetCount = static_cast<int>(std::trunc(value));
    SetText(PlanetCounterText, CounterText(SearchSystem::planetCount));
}

void SearchSystemUIPlanets::ClearPlanetNo() {
    SearchSystem::planetCount = 0;
}

// The bounds go into the request as they are, so they use the point whatever the device's
// number format.
void SearchSystemUIPlanets::SetEccentricityMin(float value) {
    SearchSystem::eccMin = SearchSystem::DecimalText(value);
    SetText(EccentricityMinText, ">= " + *SearchSystem::eccMin);
    // A lower bound alone is completed with the top of the range, so choosing 0.2 searches from
    // 0.2 to 1. An upper bound set earlier is kept.
    if (!SearchSystem::eccMax) {
        SearchSystem::eccMax = "1";
    }
}

void SearchSystemUIPlanets::SetEccentricityMax(float value) {
    SearchSystem::eccMax = SearchSystem::DecimalText(value);
    SetText(EccentricityMaxText, "<= " + *SearchSystem::eccMax);
    // The mirror case: an upper bound of 0.3 alone searches from 0 to 0.3.
    if (!SearchSystem::eccMin) {
        SearchSystem::eccMin = "0";
    }
}

void SearchSystemUIPlanets::SyncEccentricityMinSlider() {
    ui::Slider* low = EccMinSlider.get();
    ui::Slider* high = EccMaxSlider.get();
    // Equal values are allowed and left alone; the sliders are moved only once the lower one has
    // passed the upper.
    if (low == nullptr || high == nullptr || low->value() <= high->value()) {
        return;
    }
    // The lower slider wins here and pushes the upper one ahead: with 0.6 and 0.4, the upper moves
    // to 0.61.
    high->SetValue(low->value() + kSliderGap);
    // Both bounds are read from the sliders after the move, so the filter matches the positions
    // they ended up with.
    SearchSystem::eccMin = SearchSystem::DecimalText(low->value());
    SearchSystem::eccMax = SearchSystem::DecimalText(high->value());
}

void SearchSystemUIPlanets::SyncEccentricityMaxSlider() {
    ui::Slider* low = EccMinSlider.get();
    ui::Slider* high = EccMaxSlider.get();
    if (low == nullptr || high == nullptr || low->value() <= high->value()) {
        return;
    }
    // Here the upper slider wins and pushes the lower one down: with 0.5 and 0.3, the lower moves
    // to 0.29.
    low->SetValue(high->value() - kSliderGap);
    SearchSystem::eccMin = SearchSystem::DecimalText(low->value());
    SearchSystem::eccMax = SearchSystem::DecimalText(high->value());
}

void SearchSystemUIPlanets::ClearEccentricity() {
    // Both bounds go together, since the setters treat a missing one as unset and fill it in.
    SearchSystem::eccMin.reset();
    SearchSystem::eccMax.reset();
}

void SearchSystemUIPlanets::ClearSystemTypes() {
    ClearSystemTypeSection(systemTypes);
}

void SearchSystemUIPlanets::ClearPlanetClasses() {
    ClearSection(planetClasses);
}

void SearchSystemUIPlanets::ClearSpectralTypes() {
    ClearSpectralRows(instantiatedSpectralTypesForPlanet);
}

}  // namespace Orvenna::SearchSystem
