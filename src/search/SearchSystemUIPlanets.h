#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "search/ChoiceRows.h"
#include "search/SearchSystemUIFilters.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ui {
class Button;
class Slider;
class Text;
class ToggleGroup;
}  // namespace ui

namespace Orvenna::SearchSystem {

// The planet filter panel: spectral types of the host, system types, planet classes, the
// planet-type buttons, temperature zones, status, tidal lock, planet count and eccentricity.
class SearchSystemUIPlanets : public BodyFacetChoices {
public:
    // Scene data.
    engine::Ref<engine::GameObject> HorizontalItemTemplate, StarTypeItemTemplate;
    engine::Ref<engine::Transform> SpectralTypeContent, SystemTypeContent, PlanetClassContent;
    engine::Ref<ui::ToggleGroup> planetTypeToggleGroup;
    engine::Ref<ui::Slider> EccMinSlider, EccMaxSlider;
    engine::Ref<ui::Text> EccentricityMinText, EccentricityMaxText, PlanetCounterText;
    // The clear buttons a planet-type change presses.
    std::vector<engine::Ref<ui::Button>> buttons;
    engine::Ref<engine::GameObject> PlanetTypeClearFilters;

    std::vector<engine::Ref<engine::GameObject>> instantiatedSpectralTypesForPlanet;
    ChoiceSection systemTypes, planetClasses;

    // The planet-type buttons: each starts from a reset, then chooses its type and sub-types.
    static const std::vector<std::string_view>& PlanetTypeOperations();

    void Start() override;

    void ResetPlanetTypeParameters();
    // The planet-type button of that operation name ("SetHotJupiterParameters", ...).
    void SetPlanetTypeParameters(std::string_view operation);
    void SetRoguePlanetParameters(const std::string& value);
    void SetPulsarPlanetParameters();
    void CheckPlanetClearFilters();

    void SetTidalLock(const std::string& value);
    void ClearTidalLockFlag();
    void SetNumberOfPlanets(float value);
    void ClearPlanetNo();

    void SetEccentricityMin(float value);
    void SetEccentricityMax(float value);
    void SyncEccentricityMinSlider();
    void SyncEccentricityMaxSlider();
    void ClearEccentricity();

    void ClearSystemTypes();
    void ClearPlanetClasses();
    void ClearSpectralTypes();
};

}  // namespace Orvenna::SearchSystem
